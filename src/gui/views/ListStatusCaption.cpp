/*
 * Draws the position text and, when a count of rule-breaking boards is given, a rule mark sized to
 * the widget's height followed by that count. SetTexts repaints only on a real change.
 * ContentWidth measures with the same font and gaps as paintEvent, so callers can size the widget
 * to what it shows.
 */
#include "gui/views/ListStatusCaption.h"

#include <QPainter>

#include "gui/views/RuleMark.h"

namespace {

// Between the position and the mark, and between the mark and its count.
constexpr int MarkGap = 12;
constexpr int CountGap = 3;

}  // namespace

ListStatusCaption::ListStatusCaption(QWidget* parent, const QString& objectName) : QWidget(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
    // Presses go through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ListStatusCaption::SetTexts(const QString& position, const QString& ruleBreaking)
{
    if (position == position_ && ruleBreaking == ruleBreaking_)
        return;
    position_ = position;
    ruleBreaking_ = ruleBreaking;
    update();
}

int ListStatusCaption::ContentWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    int width = metrics.horizontalAdvance(position_);
    if (!ruleBreaking_.isEmpty())
        width += MarkGap + height() + CountGap + metrics.horizontalAdvance(ruleBreaking_);
    return width;
}

// The mark is as tall as the line, a pixel short so its outline is not cut.
QRect ListStatusCaption::MarkRect() const
{
    if (ruleBreaking_.isEmpty())
        return {};
    const int side = height() - 1;
    return {fontMetrics().horizontalAdvance(position_) + MarkGap, 0, side, side};
}

void ListStatusCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, position_);
    if (ruleBreaking_.isEmpty())
        return;
    const QRect mark = MarkRect();
    PaintRuleMark(painter, mark.topLeft(), mark.width());
    painter.setPen(Qt::black);
    // The count begins CountGap pixels after the mark's last column.
    painter.drawText(rect().adjusted(mark.right() + 1 + CountGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, ruleBreaking_);
}
