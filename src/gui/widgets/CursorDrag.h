#pragma once
// Moving a borderless window by a strip of it while the mouse button is held. The window follows
// the cursor's screen position, not the event's, which is relative to a strip that moves with it;
// so the window keeps up with the cursor even when the cursor leaves the strip.

#include <QPoint>

class QWidget;

class CursorDrag {
public:
    void Start();
    // Moves `window` by the cursor's movement since the last step: left first, then top.
    void Follow(QWidget& window);
    void End() { active_ = false; }
    bool IsActive() const { return active_; }

private:
    bool active_ = false;
    QPoint last_;
};
