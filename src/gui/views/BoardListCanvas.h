#pragma once
// The drawn list of boards ("ImLista"): three boards to a row, each a 120 x 120 picture of
// 12-pixel tiles with its name beneath, and a line under every row.
//
// The list is as tall as its rows need, for any number of boards, but it is never drawn whole:
// the canvas is only as large as the window onto it and paints the rows that fall inside that
// window, straight from the package, offset by the scroll position. List coordinates (X, Y) are
// those of the whole list, with Y = the canvas's y + the scroll offset.

#include <QFont>
#include <QImage>
#include <QWidget>

class PackageStore;

namespace list_geometry {
inline constexpr int RowHeight = 160;      // one row of three boards
inline constexpr int ColumnPitch = 140;
inline constexpr int BoardsPerRow = 3;
inline constexpr int PictureLeft = 2;      // the picture's left within its column
inline constexpr int TileSide = 12;
inline constexpr int SlotWidth = 140;      // the white slot cleared under a picture and its name
inline constexpr int SlotHeight = 150;
inline constexpr int NameTop = 130;        // the name's top within its row
inline constexpr int NameLeft = 5;         // plus half of what the name leaves of the column pitch
inline constexpr int NameBandHeight = 18;  // the strip a rename clears
inline constexpr int SeparatorY = 150;     // the line under a row, from x 20 up to 389
inline constexpr int SeparatorLeft = 20;
inline constexpr int SeparatorRight = 390;
inline constexpr int Width = 433;          // the list's width inside the viewport
inline constexpr int Left = 11;            // its left inside the viewport

constexpr int Row(int index) { return index / BoardsPerRow; }
constexpr int Column(int index) { return index % BoardsPerRow; }
// Rows needed for n boards.
constexpr int RowCount(int boards) { return boards / BoardsPerRow + (boards % BoardsPerRow != 0 ? 1 : 0); }
} // namespace list_geometry

class BoardListCanvas : public QWidget {
    Q_OBJECT
public:
    BoardListCanvas(QWidget* parent, const PackageStore& store, QRect geometry);

    int scrollOffset() const { return scrollOffset_; }
    void setScrollOffset(int pixels);

    // Repaints what a board's slot shows: its picture and its name, also where the name runs
    // past the slot.
    void UpdateSlot(int index);
    void UpdateName(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

signals:
    // `listPoint` in list coordinates.
    void pressed(QPoint listPoint, Qt::MouseButton button);
    void doubleClicked(QPoint listPoint);
    void clicked();
    void wheeled(QWheelEvent* event);

private:
    void PaintRow(QPainter& painter, const QRegion& area, int row, int top, int boards, int current) const;
    int RowTop(int row) const { return row * list_geometry::RowHeight - scrollOffset_; }

    const PackageStore& store_;
    QImage tiles12_;
    QFont nameFont_;
    int scrollOffset_ = 0;
};
