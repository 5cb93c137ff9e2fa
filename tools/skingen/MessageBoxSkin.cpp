// The message box: its background, the four icons and the sixteen buttons. Icons and buttons
// are cut from the background with the badge or button drawn on it, so they sit on it seamlessly.

#include <QPainterPath>

#include "SkinGroups.h"

using namespace style;
namespace L = skin_layout;

namespace {

// The title strip takes the top 32 pixels. The button band runs from row 107 to the box's bottom
// at 150, with a one-pixel line along its top.
constexpr int StripHeight = 32;
constexpr int ButtonBandTop = 107;

// Layers are painted in order: the gradient, the button band and its line, the title strip with
// its text and close mark, and last the outline so that it lies over everything.
QImage RenderBox(int scale)
{
    QImage box = NewCanvas(350, 150, scale, Card);
    QPainter painter(&box);
    FillVertical(painter, Bounds(box), QColor(0xfc, 0xfd, 0xfe), QColor(0xf3, 0xf5, 0xf8));
    painter.fillRect(QRect(0, ButtonBandTop, 350, 150 - ButtonBandTop), QColor(0xec, 0xf0, 0xf4));
    painter.fillRect(QRect(0, ButtonBandTop, 350, 1), Line);
    DrawTitleStrip(painter, QRect(0, 0, 350, StripHeight));
    DrawText(painter, QRect(64, 0, 200, StripHeight), QStringLiteral("Brikko"), Font(12, true), ChromeInk);
    DrawMark(painter, ToQRect(L::BoxCloseMark), Mark::Close);
    DrawOutline(painter, Bounds(box), ChromeBottom);
    return box;
}

enum class Icon { Info, Question, Warning, Error };

// save() is always paired with a restore() before returning, and DrawText is called only after the
// restore. The warning triangle is stroked twice: first with a 5-pixel white pen, then with a
// 3-pixel dark pen and the accent fill, which leaves a white rim.
void DrawBadge(QPainter& painter, Icon icon)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(ToQRect(L::BoxIcon));
    const QPointF centre = area.center();
    if (icon == Icon::Warning) {
        QPainterPath triangle;
        triangle.moveTo(centre.x(), area.top() + 4);
        triangle.lineTo(area.right() - 3, area.bottom() - 6);
        triangle.lineTo(area.left() + 3, area.bottom() - 6);
        triangle.closeSubpath();
        painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(triangle);
        painter.setPen(QPen(AccentDark, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Accent);
        painter.drawPath(triangle);
        painter.restore();
        DrawText(painter, QRect(int(area.left()), int(area.top()) + 12, int(area.width()), 22), QStringLiteral("!"),
                 Font(19, true), QColor(0x3a, 0x24, 0x08), Qt::AlignCenter);
        return;
    }
    if (icon == Icon::Error) {
        // A red disc with a white cross: the work asked for did not happen.
        const qreal radius = 17;
        painter.setPen(QPen(Qt::white, 2.5));
        QRadialGradient shade(centre - QPointF(6, 6), radius * 1.6);
        shade.setColorAt(0, QColor(0xe0, 0x4a, 0x3c));
        shade.setColorAt(1, QColor(0xa8, 0x22, 0x1a));
        painter.setBrush(shade);
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        const qreal arm = 7;
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
        painter.restore();
        return;
    }
    // Info and Question share the disc drawing and differ only in fill colour and letter.
    const QColor fill = icon == Icon::Info ? QColor(0x3c, 0x7c, 0xd2) : QColor(0x2f, 0x9c, 0x98);
    const qreal radius = 17;
    painter.setPen(QPen(Qt::white, 2.5));
    QRadialGradient shade(centre - QPointF(6, 6), radius * 1.6);
    shade.setColorAt(0, fill.lighter(125));
    shade.setColorAt(1, fill.darker(110));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
    // A 35 by 34 box around the disc's centre, so the letter is centred on the disc.
    DrawText(painter, QRect(int(centre.x()) - 17, int(centre.y()) - 17, 35, 34),
             icon == Icon::Info ? QStringLiteral("i") : QStringLiteral("?"), Font(22, true), Qt::white, Qt::AlignCenter);
}

// Works on a copy, so the badge lies on the box's own background and the box passed in stays clean
// for the next icon.
QImage CutIcon(const QImage& box, Icon icon)
{
    QImage withBadge = box;
    QPainter painter(&withBadge);
    DrawBadge(painter, icon);
    return Cut(withBadge, ToQRect(L::BoxIcon));
}

// Every button is cut from the BoxYes rectangle. The button is drawn inset by 1 pixel on the left,
// top and right and by 2 at the bottom, so the band shows around it in the cut picture.
QImage CutButton(const QImage& box, const QString& label, bool highlighted)
{
    QImage withButton = box;
    QPainter painter(&withButton);
    const QRect place = ToQRect(L::BoxYes);  // every button lies on the same band
    DrawButton(painter, place.adjusted(1, 1, -1, -2), label, highlighted, 0, 12);
    return Cut(withButton, place);
}

// resource is the stem of the output file name; label is the text drawn on the button.
struct ButtonName {
    const char* resource;
    const char* label;
};

}  // namespace

// The box is written with the default quality and the cut pieces with 95. Each of the eight
// buttons is written twice, plain and highlighted, with "akt" appended to the name: sixteen files
// in all.
void WriteMessageBoxPictures(const SkinWriter& out)
{
    const QImage box = RenderBox(out.Scale());
    out.Jpeg(QStringLiteral("skin/oknowarning.jpg"), box);
    out.Jpeg(QStringLiteral("skin/ikoinfo.jpg"), CutIcon(box, Icon::Info), 95);
    out.Jpeg(QStringLiteral("skin/ikopytanie.jpg"), CutIcon(box, Icon::Question), 95);
    out.Jpeg(QStringLiteral("skin/ikouwaga.jpg"), CutIcon(box, Icon::Warning), 95);
    out.Jpeg(QStringLiteral("skin/ikoblad.jpg"), CutIcon(box, Icon::Error), 95);
    // The underlined letter is the key that answers with the button.
    const ButtonName buttons[] = {
        {"buttak", "Tak"}, {"butnie", "Nie"}, {"butanuluj", "Anuluj"}, {"butzamknij", "Zamknij"},
        {"butyes", "Yes"}, {"butno", "No"},   {"butcancel", "Cancel"}, {"butclose", "Close"},
    };
    for (const ButtonName& button : buttons) {
        const QString name = QString::fromLatin1(button.resource);
        const QString label = QString::fromUtf8(button.label);
        out.Jpeg(QStringLiteral("skin/%1.jpg").arg(name), CutButton(box, label, false), 95);
        out.Jpeg(QStringLiteral("skin/%1akt.jpg").arg(name), CutButton(box, label, true), 95);
    }
}
