/*
 * Start records the cursor's screen position, and each Follow moves the window by the change since
 * then and records the new position.
 */
#include "gui/widgets/CursorDrag.h"

#include <QCursor>
#include <QWidget>

void CursorDrag::Start()
{
    active_ = true;
    last_ = QCursor::pos();
}

void CursorDrag::Follow(QWidget& window)
{
    if (!active_)
        return;
    const QPoint now = QCursor::pos();
    window.move(window.x() + now.x() - last_.x(), window.y());
    window.move(window.x(), window.y() + now.y() - last_.y());
    last_ = now;
}
