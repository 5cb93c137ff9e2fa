#pragma once
// The drawn list of boards ("ImLista"): three boards to a row, each a 120 x 120 picture of
// 12-pixel tiles with its name beneath (shortened with an ellipsis when it is wider than its
// slot), and a line under every row.
//
// The list is as tall as its rows need, for any number of boards, but it is never drawn whole:
// the canvas is only as large as the window onto it and paints the rows that fall inside that
// window, straight from the package, offset by the scroll position. List coordinates (X, Y) are
// those of the whole list, with Y = the canvas's y + the scroll offset.

#include <QFont>
#include <QImage>
#include <QWidget>

#include "gui/views/ListGeometry.h"

class PackageDocument;

class BoardListCanvas : public QWidget {
    Q_OBJECT
public:
    BoardListCanvas(QWidget* parent, const PackageDocument& document, QRect geometry);

    int ScrollOffset() const { return scrollOffset_; }
    void SetScrollOffset(int pixels);

    // Repaints what a board's slot shows: its picture and its name.
    void UpdateSlot(int index);
    void UpdateName(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

signals:
    // `listPoint` in list coordinates.
    void pressed(QPoint listPoint, Qt::MouseButton button);
    void doubleClicked(QPoint listPoint);
    // The wheel turned by `angle` eighths of a degree (positive away from the user).
    void wheeled(int angle);

private:
    void PaintRow(QPainter& painter, const QRegion& area, int row, int top, int boards, int current) const;
    int RowTop(int row) const { return row * list_geometry::RowHeight - scrollOffset_; }

    const PackageDocument& document_;
    QImage tiles12_;
    QFont nameFont_;
    int scrollOffset_ = 0;
};
