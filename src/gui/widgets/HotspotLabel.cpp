/*
 * Paints an optional colour band and a caption over a transparent background, and turns mouse
 * events into signals that carry only the position and the button. A click is a left press
 * followed by a left release inside the label.
 */
#include "gui/widgets/HotspotLabel.h"

#include <QMouseEvent>
#include <QPainter>

HotspotLabel::HotspotLabel(QWidget* parent, const QString& objectName, QRect geometry, bool handCursor) : QWidget(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    // Transparent, so the skin picture beneath shows wherever the label paints nothing.
    setAttribute(Qt::WA_TranslucentBackground);
    // Tracking delivers moves with no button held, which the group's hover highlight relies on.
    setMouseTracking(true);
    if (handCursor)
        setCursor(Qt::PointingHandCursor);
}

void HotspotLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void HotspotLabel::SetTextColour(const QColor& colour)
{
    // An unchanged colour is skipped, so moving the mouse over the group does not repaint every
    // label each time.
    if (colour == textColour_)
        return;
    textColour_ = colour;
    update();
}

void HotspotLabel::SetBandColour(const QColor& colour)
{
    if (colour == bandColour_)
        return;
    bandColour_ = colour;
    update();
}

void HotspotLabel::paintEvent(QPaintEvent*)
{
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    if (bandColour_.isValid())
        painter.fillRect(rect(), bandColour_);
    painter.setPen(textColour_);
    painter.setFont(font());
    // Qt::TextShowMnemonic draws "&x" as an underlined x, as accelerators are shown.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption_);
}

void HotspotLabel::mousePressEvent(QMouseEvent* event)
{
    pressedInside_ = event->button() == Qt::LeftButton;
    emit pressed(event->position().toPoint(), event->button());
}

void HotspotLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position().toPoint(), event->buttons());
}

void HotspotLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit released(at, event->button());
    // A release after dragging out of the label is not a click, and pressedInside_ is cleared
    // either way so a later stray release cannot click.
    const bool click = pressedInside_ && event->button() == Qt::LeftButton && rect().contains(at);
    pressedInside_ = false;
    if (click)
        emit clicked();
}
