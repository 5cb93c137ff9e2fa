/*
 * Runs the drag as a state machine driven by the canvas. Prepare records the press, Follow starts
 * the drag once the pointer passes the system drag distance, then moves the drop marker and starts
 * or stops the scroll timer, and Finish emits dropped only if a drag was live. Pointer positions
 * are stored relative to the visible canvas by subtracting the scroll offset, and mapped back with
 * the current offset. Because of that, auto-scrolling moves the drop place under a pointer that
 * holds still. While dragging, an application-wide event filter catches Escape and sets the state
 * to GivenUp, so the following release drops nothing.
 */
#include "gui/views/ListDragMove.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/document/PackageDocument.h"
#include "gui/views/BoardListCanvas.h"
#include "gui/widgets/ListScrollBar.h"

namespace G = list_geometry;

ListDragMove::ListDragMove(BoardListCanvas& canvas, ListScrollBar& scrollBar, const PackageDocument& document, QObject* parent)
    : QObject(parent), canvas_(canvas), scrollBar_(scrollBar), document_(document)
{
    scrollTimer_.setInterval(AutoScrollIntervalMs);
    connect(&scrollTimer_, &QTimer::timeout, this, &ListDragMove::ScrollStep);
}

ListDragMove::~ListDragMove()
{
    if (state_ == State::Dragging)
        qApp->removeEventFilter(this);
}

void ListDragMove::Prepare(QPoint listPoint)
{
    Stop(State::Ready);
    // Both points are canvas-relative, so scrolling between the press and a move does not count
    // toward the drag distance.
    pressedAt_ = pointer_ = listPoint - QPoint(0, canvas_.ScrollOffset());
}

bool ListDragMove::Follow(QPoint listPoint)
{
    if (state_ != State::Ready && state_ != State::Dragging)
        return false;
    pointer_ = listPoint - QPoint(0, canvas_.ScrollOffset());
    if (state_ == State::Ready) {
        if ((pointer_ - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return false;
        Start();
    }
    PlaceMarker();
    if (ScrollDirection() == 0)
        scrollTimer_.stop();
    else if (!scrollTimer_.isActive())
        scrollTimer_.start();
    return true;
}

bool ListDragMove::Finish()
{
    const State ended = state_;
    Stop(State::Idle);
    if (ended == State::Dragging)
        emit dropped(G::DropPlaceAt(ListPoint().x(), ListPoint().y(), document_.BoardCount()).Before());
    // GivenUp counts as well, so the release after Escape is still reported as ending a drag.
    return ended == State::Dragging || ended == State::GivenUp;
}

void ListDragMove::Start()
{
    state_ = State::Dragging;
    // The list has no keyboard focus of its own: Escape is caught on its way to whatever has it.
    qApp->installEventFilter(this);
}

void ListDragMove::Stop(State next)
{
    // Only the Dragging state installed the filter, so only leaving it removes the filter.
    if (state_ == State::Dragging)
        qApp->removeEventFilter(this);
    state_ = next;
    scrollTimer_.stop();
    canvas_.HideDropMarker();
}

QPoint ListDragMove::ListPoint() const
{
    return pointer_ + QPoint(0, canvas_.ScrollOffset());
}

void ListDragMove::PlaceMarker()
{
    if (document_.BoardCount() == 0) {
        canvas_.HideDropMarker();
        return;
    }
    const QPoint at = ListPoint();
    canvas_.ShowDropMarker(G::DropPlaceAt(at.x(), at.y(), document_.BoardCount()));
}

void ListDragMove::ScrollStep()
{
    const int direction = ScrollDirection();
    if (direction == 0) {
        scrollTimer_.stop();
        return;
    }
    // The bar clamps the position to its range.
    scrollBar_.SetPosition(scrollBar_.Position() + direction);
    PlaceMarker();
}

int ListDragMove::ScrollDirection() const
{
    if (scrollBar_.isHidden())
        return 0;
    if (pointer_.y() < AutoScrollMargin)
        return -1;
    if (pointer_.y() >= canvas_.height() - AutoScrollMargin)
        return 1;
    return 0;
}

// The shortcut check comes first: taking it keeps Escape from any command bound to it.
bool ListDragMove::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    // ShortcutOverride is also accepted and consumed, so a shortcut bound to Escape cannot fire,
    // but only the KeyPress ends the drag.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        Stop(State::GivenUp);
    return true;
}
