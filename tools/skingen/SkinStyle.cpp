/*
 * Implements the shared drawing helpers: fonts, text with an underlined accelerator letter,
 * gradients, cards, title strips, buttons, window marks, arrow buttons, field wells, separators
 * and canvases. DrawText, DrawCard, DrawButton, DrawMark, DrawArrowButton and DrawFieldWell wrap
 * their pen, brush and hint changes in save and restore, so the caller's painter state is
 * unchanged afterwards. Callers draw in the program's pixels. The canvases carry a device pixel
 * ratio equal to the scale, so a QPainter scales that drawing itself. Cut and DrawPart convert
 * rectangles to device pixels through InDevicePixels.
 */
#include "SkinStyle.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Tiles.h"

namespace style {

QColor ToQColor(skin_layout::Rgb rgb)
{
    // Alpha is left at its default of 255, so the colour is opaque.
    return {rgb.r, rgb.g, rgb.b};
}

QFont Font(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void DrawText(QPainter& painter, const QRect& box, const QString& text, const QFont& font, const QColor& colour, int flags,
              int accelerator)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    QRect used;
    // `used` receives the rectangle the text actually occupies after alignment, so the underline
    // below follows centred or right-aligned text as well as left-aligned.
    painter.drawText(box, flags, text, &used);
    // An accelerator of -1 or one past the end of the text draws no underline.
    if (accelerator >= 0 && accelerator < text.size()) {
        const QFontMetrics metrics(font);
        // The underline starts at the advance of the text before the letter; for accelerator 2 in
        // "Save" it begins after the width of "Sa" and spans the width of "v".
        const int left = used.left() + metrics.horizontalAdvance(text.left(accelerator));
        const int width = metrics.horizontalAdvance(text.mid(accelerator, 1));
        // The baseline is top plus ascent, so the one-pixel underline sits two pixels below it.
        const int y = used.top() + metrics.ascent() + 2;
        painter.fillRect(QRect(left, y, width, 1), colour);
    }
    painter.restore();
}

void FillVertical(QPainter& painter, const QRectF& box, const QColor& top, const QColor& bottom)
{
    // The gradient runs from the top-left to the bottom-left corner, so colour changes only
    // vertically.
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(box, gradient);
}

void DrawCard(QPainter& painter, const QRect& box, const QColor& fill, int radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The shadow is three translucent rounded rectangles, drawn from the largest to the smallest
    // so their alpha piles up near the card. i=3 grows the box by 2 at each side, 1 above and 4
    // below with alpha 10; i=1 adds only 1 above and 2 below with alpha 18. The shadow therefore
    // falls downward.
    for (int i = 3; i >= 1; --i) {
        painter.setBrush(QColor(30, 42, 60, 10 + 4 * (3 - i)));
        painter.drawRoundedRect(QRectF(box).adjusted(-i + 1, -i + 2, i - 1, i + 1), radius + i, radius + i);
    }
    painter.setBrush(fill);
    painter.setPen(QPen(CardBorder, 1));
    // Insetting by half a pixel centres the one-pixel border stroke on the outermost pixel row and
    // column, so antialiasing does not smear it over two pixels.
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

void DrawTitleStrip(QPainter& painter, const QRect& box, const QString& title, int titleLeft)
{
    FillVertical(painter, box, ChromeTop, ChromeBottom);
    // A lighter line along the top row and a darker line along the bottom row (QRect::bottom is
    // top+height-1) give the strip a bevel.
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), ChromeTop.lighter(118));
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), ChromeBottom.darker(125));
    if (!title.isEmpty()) {
        // The logo is at most 14 pixels and shrinks on low strips: a strip 18 high gets a 12-pixel
        // logo, centred vertically.
        const int logoSide = qMin(14, box.height() - 6);
        const QRectF logo(box.left() + titleLeft, box.top() + (box.height() - logoSide) / 2.0, logoSide, logoSide);
        DrawLogo(painter, logo);
        // The title starts 8 pixels right of the logo and uses DrawText's default left, vertically
        // centred alignment.
        DrawText(painter, QRect(box.left() + titleLeft + logoSide + 8, box.top(), box.width() - titleLeft, box.height()), title,
                 Font(12, true), ChromeInk);
    }
}

void DrawLogo(QPainter& painter, const QRectF& box)
{
    // A tenth of the width is the gap, and two cells share the rest: a 14-pixel box gives a gap of
    // 1.4 and cells of 6.3.
    const qreal gap = box.width() / 10.0;
    const qreal side = (box.width() - gap) / 2.0;
    const int codes[4] = {1, 7, 7, 1};
    for (int i = 0; i < 4; ++i) {
        // i%2 picks the column and i/2 the row, so codes {1, 7, 7, 1} place tile 1 on the main
        // diagonal and tile 7 on the other.
        const QRectF cell(box.left() + (i % 2) * (side + gap), box.top() + (i / 2) * (side + gap), side, side);
        DrawRoundTile(painter, cell, codes[i]);
    }
}

void DrawButton(QPainter& painter, const QRect& box, const QString& label, bool highlighted, int accelerator, int pixelSize)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius is at most 6 but never more than half the height less one: a button 12 high gets
    // 5.
    const qreal radius = qMin(6.0, box.height() / 2.0 - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 42, 60, 22));
    // The shadow is the outline moved one pixel down. The face below is drawn one pixel shorter,
    // so the shadow shows as a one-pixel band under the button.
    painter.drawRoundedRect(outline.translated(0, 1), radius, radius);
    QLinearGradient fill(outline.topLeft(), outline.bottomLeft());
    if (highlighted) {
        fill.setColorAt(0, Accent.lighter(108));
        fill.setColorAt(1, AccentDark.lighter(104));
        painter.setPen(QPen(AccentDark, 1));
    } else {
        fill.setColorAt(0, QColor(0xff, 0xff, 0xff));
        fill.setColorAt(1, QColor(0xea, 0xee, 0xf2));
        painter.setPen(QPen(FieldBorder, 1));
    }
    painter.setBrush(fill);
    painter.drawRoundedRect(outline.adjusted(0, 0, 0, -1), radius, radius);
    painter.restore();
    // The label box is raised one pixel to match the shortened face. Highlighted labels are bold
    // and white.
    DrawText(painter, box.adjusted(0, -1, 0, -1), label, Font(pixelSize, highlighted), highlighted ? QColor(Qt::white) : Ink,
             Qt::AlignCenter, accelerator);
}

void DrawMark(QPainter& painter, const QRect& box, Mark mark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5);
    const QPointF centre = face.center();
    painter.setPen(Qt::NoPen);
    // Close gets a red face; the other marks get a faint white wash over the dark strip.
    painter.setBrush(mark == Mark::Close ? QColor(0xd9, 0x5b, 0x4a) : QColor(255, 255, 255, 34));
    painter.drawRoundedRect(face, 4, 4);
    QPen pen(ChromeInk, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    switch (mark) {
    case Mark::Close: {
        const qreal r = 3.6;
        painter.drawLine(centre + QPointF(-r, -r), centre + QPointF(r, r));
        painter.drawLine(centre + QPointF(-r, r), centre + QPointF(r, -r));
        break;
    }
    case Mark::Minimise: painter.drawLine(centre + QPointF(-4, 3.5), centre + QPointF(4, 3.5)); break;
    // The help mark is a "?" glyph, not pen strokes. The state is restored here, before DrawText,
    // so that each save is paired with exactly one restore before the early return.
    case Mark::Help:
        painter.restore();
        DrawText(painter, box.adjusted(0, 0, 0, 0), QStringLiteral("?"), Font(12, true), ChromeInk, Qt::AlignCenter);
        return;
    }
    painter.restore();
}

void DrawArrowButton(QPainter& painter, const QRectF& box, int dx, int dy, qreal diameter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = box.center();
    const QRectF disc(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    // The gradient's centre is moved up and left by a fifth of the diameter, so the highlight sits
    // toward the top-left of the disc.
    QRadialGradient glow(centre - QPointF(diameter / 5, diameter / 5), diameter * 0.75);
    glow.setColorAt(0, ArrowFill.lighter(135));
    glow.setColorAt(1, ArrowFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    // The triangle points along (dx, dy); `across` is the perpendicular.
    const QPointF along(dx, dy);
    const QPointF across(-dy, dx);
    // The tip lies 0.30 diameters ahead of the centre and the base 0.21 diameters behind it, with
    // 0.26 either side. For a diameter of 20 that is 6 ahead, 4.2 behind and 5.2 across.
    const qreal length = diameter * 0.30;
    const qreal half = diameter * 0.26;
    QPainterPath head;
    head.moveTo(centre + along * length);
    head.lineTo(centre - along * (length * 0.7) + across * half);
    head.lineTo(centre - along * (length * 0.7) - across * half);
    head.closeSubpath();
    painter.setBrush(QColor(Qt::white));
    painter.drawPath(head);
    painter.restore();
}

void DrawFieldWell(QPainter& painter, const QRect& field)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The well reaches 4.5 pixels beyond the field on each side and 3.5 above and below. The
    // half-pixel fractions put its one-pixel border on pixel centres of an integer field
    // rectangle.
    const QRectF well = QRectF(field).adjusted(-4.5, -3.5, 4.5, 3.5);
    painter.setPen(QPen(FieldBorder, 1));
    painter.setBrush(QColor(Qt::white));
    painter.drawRoundedRect(well, 3, 3);
    painter.setPen(QPen(QColor(30, 42, 60, 28), 1));
    // A faint inner shadow one pixel below the top edge, inset 3 pixels at each end to clear the
    // rounded corners.
    painter.drawLine(well.topLeft() + QPointF(3, 1), well.topRight() + QPointF(-3, 1));
    painter.restore();
}

void DrawSeparator(QPainter& painter, int left, int right, int y)
{
    // The right end is inclusive, hence the +1. The white line below gives an etched look.
    painter.fillRect(QRect(left, y, right - left + 1, 1), Line);
    painter.fillRect(QRect(left, y + 1, right - left + 1, 1), QColor(Qt::white));
}

QImage NewCanvas(int width, int height, int scale, const QColor& fill)
{
    // Each side is multiplied by the scale, so a 60×45 picture at scale 2 is a 120×90 image. The
    // ratio set next keeps painter coordinates at 60×45.
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

QImage NewTransparentCanvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

QRect Bounds(const QImage& canvas)
{
    // deviceIndependentSize divides the pixel size by the ratio: a 120×90 image at ratio 2 gives a
    // 60×45 rectangle.
    return {QPoint(0, 0), canvas.deviceIndependentSize().toSize()};
}

namespace {

QRect InDevicePixels(const QImage& canvas, const QRect& part)
{
    // Each coordinate is multiplied by the rounded ratio: part (3, 4, 10, 5) at scale 2 becomes
    // (6, 8, 20, 10).
    const int scale = qRound(canvas.devicePixelRatio());
    return {part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale};
}

}  // namespace

QImage Cut(const QImage& canvas, const QRect& part)
{
    return canvas.copy(InDevicePixels(canvas, part));  // the copy keeps the scale
}

void DrawPart(QPainter& painter, const QPointF& at, const QImage& source, const QRect& part)
{
    // The source rectangle is in device pixels. The painter draws the source image by its own
    // device pixel ratio, so `at` stays in the program's pixels.
    painter.drawImage(at, source, InDevicePixels(source, part));
}

void DrawPart(QPainter& painter, const QRectF& target, const QImage& source, const QRect& part)
{
    painter.drawImage(target, source, InDevicePixels(source, part));
}

void DrawOutline(QPainter& painter, const QRect& box, const QColor& colour)
{
    // Four filled one-pixel rectangles along the box's own edges, using right() and bottom(), keep
    // the frame inside the box instead of straddling it as a pen stroke would.
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}

}  // namespace style
