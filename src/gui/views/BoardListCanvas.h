#pragma once
// The drawn list of boards ("ImLista"): three boards to a row, each a 120 x 120 framed picture
// of 12-pixel tiles with its number and name beneath (shortened together with an ellipsis when
// wider than the slot), and a line under every row. Selected boards lie on a light blue card,
// boards that break the colour rules carry the rule mark in their picture's corner, and while
// boards are dragged a bar shows where they would go.
//
// The list is as tall as its rows need, for any number of boards, but it is never drawn whole:
// the canvas is only as large as the window onto it and paints the rows that fall inside that
// window, straight from the package, offset by the scroll position. List coordinates (X, Y) are
// those of the whole list, with Y = the canvas's y + the scroll offset.

#include <QFont>
#include <QImage>
#include <QWidget>

#include "core/text/Texts.h"
#include "gui/views/ListGeometry.h"

class PackageDocument;
struct Board;

class BoardListCanvas : public QWidget {
    Q_OBJECT
public:
    // `language` is read at every paint, for the way numbers are written.
    BoardListCanvas(QWidget* parent, const PackageDocument& document, const LanguageCode& language, QRect geometry);

    int ScrollOffset() const { return scrollOffset_; }
    void SetScrollOffset(int pixels);

    // Repaints what a board's slot shows: its card, picture and name line.
    void UpdateSlot(int index);
    void UpdateName(int index);

    // The bar in front of `place.board` or after it; none while hidden.
    void ShowDropMarker(list_geometry::DropPlace place);
    void HideDropMarker();
    bool IsDropMarkerShown() const { return markerShown_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

signals:
    // `listPoint` in list coordinates.
    void pressed(QPoint listPoint, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The mouse moved while a button is held.
    void moved(QPoint listPoint);
    void released(QPoint listPoint, Qt::MouseButton button);
    void doubleClicked(QPoint listPoint);
    // The wheel turned by `angle` eighths of a degree (positive away from the user).
    void wheeled(int angle);

private:
    void PaintRow(QPainter& painter, const QRegion& area, int row, int top, int boards, int current) const;
    void PaintPicture(QPainter& painter, const Board& board, QPoint origin, bool breaksRules) const;
    int RowTop(int row) const { return row * list_geometry::RowHeight - scrollOffset_; }
    // The board whose slot holds the list point, or -1.
    int SlotAt(QPoint listPoint) const;
    // The number and name of a board as its name line reads in full, and the length of the
    // number with its space.
    QString NameLine(int index, qsizetype* numberLength) const;
    QRect DropMarkerRect() const;

    const PackageDocument& document_;
    const LanguageCode& language_;
    QImage tiles12_;
    QFont nameFont_;
    int scrollOffset_ = 0;
    bool markerShown_ = false;
    list_geometry::DropPlace marker_;
};
