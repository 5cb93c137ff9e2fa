#include "gui/widgets/ListScrollBar.h"

#include <QWheelEvent>

namespace {

// The skin's list viewport: a light track with a hairline on its left, a slate slider.
constexpr const char* SkinStyleSheet = R"(
QScrollBar:vertical {
    background: #f0f2f5;
    border: none;
    border-left: 1px solid #d5dce4;
    width: 16px;
    margin: 0;
}
QScrollBar::handle:vertical {
    background: #c4cdd8;
    border-radius: 4px;
    min-height: 24px;
    margin: 2px 3px 2px 3px;
}
QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed {
    background: #8a97a9;
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 0;
    border: none;
    background: none;
}
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {
    background: none;
}
)";

constexpr int WheelStep = 120;

}  // namespace

ListScrollBar::ListScrollBar(QWidget* parent, const QString& objectName, QRect geometry) : QScrollBar(Qt::Vertical, parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setRange(0, 0);
    setSingleStep(1);
    setPageStep(1);
    // The arrow keys belong to the list's selection, never to the scroll bar.
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(SkinStyleSheet);
}

void ListScrollBar::ScrollByWheel(int angle)
{
    wheelRemainder_ += angle;
    const int steps = wheelRemainder_ / WheelStep;
    wheelRemainder_ -= steps * WheelStep;
    if (steps != 0)
        setValue(value() - steps);  // a turn away from the user (positive) scrolls up
}

void ListScrollBar::wheelEvent(QWheelEvent* event)
{
    ScrollByWheel(event->angleDelta().y());
    event->accept();
}
