#include "gui/views/RuleMark.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor MarkRed(214, 32, 32);
const QColor MarkOutline(150, 0, 0);

}  // namespace

void PaintRuleMark(QPainter& painter, QPointF topLeft, qreal side)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(topLeft);
    // Drawn in a square of 14 units, the size it has on a picture, and scaled to `side`.
    painter.scale(side / 14.0, side / 14.0);
    QPainterPath triangle;
    triangle.moveTo(7.0, 0.5);
    triangle.lineTo(13.5, 13.0);
    triangle.lineTo(0.5, 13.0);
    triangle.closeSubpath();
    painter.setPen(QPen(MarkOutline, 1.0));
    painter.setBrush(MarkRed);
    painter.drawPath(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.1, 4.0, 1.8, 5.2));
    painter.drawRect(QRectF(6.1, 10.2, 1.8, 1.6));
    painter.restore();
}
