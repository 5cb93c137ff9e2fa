#pragma once
// Moving the selected boards by dragging them within the list. A left press on a board makes
// ready; a move beyond the system's drag distance starts the drag, which shows where the boards
// would go as a bar between two slots and scrolls the list a row at a time while the pointer is
// near the window's top or bottom edge (or past it). Releasing the button drops the boards
// there; Escape gives the drag up, and the release then does nothing.
//
// The drag stays inside the list, so it needs no drag-and-drop from the system: the canvas keeps
// the mouse while the button is held.

#include <QObject>
#include <QPoint>
#include <QTimer>

class BoardListCanvas;
class ListScrollBar;
class PackageDocument;

class ListDragMove : public QObject {
    Q_OBJECT
public:
    // The scroll bar moves the canvas; both, like the document, must outlive the drag.
    ListDragMove(BoardListCanvas& canvas, ListScrollBar& scrollBar, const PackageDocument& document, QObject* parent);
    ~ListDragMove() override;

    // Where the pointer must stay within of an edge of the window for the list to scroll, and
    // how often it scrolls a row.
    static constexpr int AutoScrollMargin = 20;
    static constexpr int AutoScrollIntervalMs = 120;

    // A left press on a board at `listPoint`.
    void Prepare(QPoint listPoint);
    // The pointer at `listPoint` with the button held: true once it is dragging.
    bool Follow(QPoint listPoint);
    // The left button released: true when that ended a drag, dropped or given up.
    bool Finish();
    bool IsDragging() const { return state_ == State::Dragging; }

signals:
    // The selected boards are to go in front of board `before` of the list as it is now (the
    // board count: after the last).
    void dropped(int before);

protected:
    // Escape, from wherever it comes, while dragging.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Idle, Ready, Dragging, GivenUp };

    void Start();
    void Stop(State next);
    // The pointer where it last was, in the canvas, with the list where it is now.
    QPoint ListPoint() const;
    void PlaceMarker();
    void ScrollStep();
    // -1 near the top, 1 near the bottom, 0 elsewhere and while the list cannot scroll.
    int ScrollDirection() const;

    BoardListCanvas& canvas_;
    ListScrollBar& scrollBar_;
    const PackageDocument& document_;
    State state_ = State::Idle;
    QPoint pressedAt_;  // in the canvas
    QPoint pointer_;  // in the canvas
    QTimer scrollTimer_;
};
