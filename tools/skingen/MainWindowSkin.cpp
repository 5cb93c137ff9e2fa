// The main window's background with its chrome and empty state, the English menu-title
// overlay, the two drop-down backgrounds and the application icon.

#include <QPainterPath>

#include "SkinGroups.h"
#include "Tiles.h"

using namespace style;
namespace L = skin_layout;

namespace {

constexpr int TitleHeight = 25;
constexpr int MenuBarTop = TitleHeight;
constexpr int MenuBarBottom = 55;

// Menu titles share one baseline inside the English overlay's rows, so the overlay hides the
// Polish words completely.
QRect MenuWordBox(L::Rect hotspot)
{
    return {hotspot.x, 33, hotspot.w, 15};
}

void DrawMenuBar(QPainter& painter, Lang lang)
{
    const QRect bar(0, MenuBarTop, 850, MenuBarBottom - MenuBarTop);
    FillVertical(painter, bar, QColor(0xf7, 0xf9, 0xfb), QColor(0xe8, 0xec, 0xf1));
    painter.fillRect(QRect(0, MenuBarBottom - 1, 850, 1), CardBorder);
    const QFont font = Font(12);
    if (lang == Lang::Polish) {
        DrawText(painter, MenuWordBox(L::MenuPlikTitle), QStringLiteral("Plik"), font, Ink, Qt::AlignCenter);
        DrawText(painter, MenuWordBox(L::MenuPomocTitle), QStringLiteral("Pomoc"), font, Ink, Qt::AlignCenter);
    } else {
        const L::Rect file{L::MenuOverlay.x + L::MenuFileTitle.x, 0, L::MenuFileTitle.w, 0};
        const L::Rect help{L::MenuOverlay.x + L::MenuHelpTitle.x, 0, L::MenuHelpTitle.w, 0};
        DrawText(painter, MenuWordBox(file), QStringLiteral("File"), font, Ink, Qt::AlignCenter);
        DrawText(painter, MenuWordBox(help), QStringLiteral("Help"), font, Ink, Qt::AlignCenter);
    }
}

void DrawChrome(QPainter& painter)
{
    DrawTitleStrip(painter, QRect(0, 0, 850, TitleHeight), QStringLiteral("Brikko v - Edytor"), 14);
    DrawMark(painter, ToQRect(L::HelpMark), Mark::Help);
    DrawMark(painter, ToQRect(L::MinimiseMark), Mark::Minimise);
    DrawMark(painter, ToQRect(L::CloseMark), Mark::Close);
}

// A small board in the welcome card: a few colours, arranged as the rules allow.
void DrawWelcomeBoard(QPainter& painter, QPoint origin)
{
    static const char* rows[] = {"1177", "1.75", "2255", "2.35"};
    constexpr int side = 22;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRectF cell(origin.x() + x * (side + 3), origin.y() + y * (side + 3), side, side);
            const char c = rows[y][x];
            DrawRoundTile(painter, cell, c == '.' ? EmptyCell : c - '0');
        }
}

void DrawWelcomeLine(QPainter& painter, int left, int top, int right, const QString& keys, const QString& polish,
                     const QString& english)
{
    // A key chip ("Plik › Nowy zestaw"), then what it does, in Polish and under it in English.
    const QFont chipFont = Font(11, true);
    const int chipWidth = QFontMetrics(chipFont).horizontalAdvance(keys) + 16;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AccentDark.lighter(120), 1));
    painter.setBrush(AccentSoft);
    painter.drawRoundedRect(QRectF(left + 0.5, top + 0.5, chipWidth, 19), 9.5, 9.5);
    painter.restore();
    DrawText(painter, QRect(left, top, chipWidth, 20), keys, chipFont, AccentDark.darker(130), Qt::AlignCenter);
    const int textLeft = left + chipWidth + 12;
    DrawText(painter, QRect(textLeft, top - 2, right - textLeft, 14), polish, Font(12), Ink);
    DrawText(painter, QRect(textLeft, top + 12, right - textLeft, 12), english, Font(10), MutedInk);
}

void DrawEmptyState(QPainter& painter)
{
    const QRect card(L::ViewArea.x + 135, L::ViewArea.y + 78, 530, 330);
    DrawCard(painter, card, Card, 10);
    painter.fillRect(QRect(card.left() + 1, card.top() + 10, 4, card.height() - 20), Accent);
    DrawWelcomeBoard(painter, QPoint(card.left() + 36, card.top() + 36));
    const int textLeft = card.left() + 160;
    DrawText(painter, QRect(textLeft, card.top() + 38, 360, 26), QString::fromUtf8("Witaj w edytorze plansz"), Font(20, true),
             Ink);
    DrawText(painter, QRect(textLeft, card.top() + 66, 360, 16), QStringLiteral("Welcome to the board package editor"), Font(12),
             MutedInk);
    DrawText(painter, QRect(textLeft, card.top() + 92, 350, 36),
             QString::fromUtf8("Zestaw to lista plansz 10 x 10. Zacznij od menu Plik:"), Font(12), Ink,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    DrawText(painter, QRect(textLeft, card.top() + 110, 350, 14),
             QStringLiteral("A package is a list of 10 x 10 boards. Start from the File menu:"), Font(10), MutedInk);
    DrawSeparator(painter, card.left() + 36, card.right() - 36, card.top() + 150);
    const int left = card.left() + 40;
    const int right = card.right() - 24;
    DrawWelcomeLine(painter, left, card.top() + 172, right, QString::fromUtf8("Plik \u203a Nowy zestaw"),
                    QString::fromUtf8("utwórz nowy zestaw i narysuj pierwszą planszę"),
                    QStringLiteral("File \u203a New package: create a package and draw its first board"));
    DrawWelcomeLine(painter, left, card.top() + 216, right, QString::fromUtf8("Plik \u203a Otwórz zestaw"),
                    QString::fromUtf8("otwórz zapisany zestaw (plik *.dat)"),
                    QStringLiteral("File \u203a Open package: open a saved package (*.dat file)"));
    DrawWelcomeLine(painter, left, card.top() + 260, right, QStringLiteral("F1"),
                    QString::fromUtf8("pomoc: polecenia, klawisze i zasady kolorów"),
                    QStringLiteral("help: commands, keys and the colour rules"));
}

QImage RenderDropDown(bool help, int scale)
{
    QImage image = NewCanvas(152, 121, scale, Card);
    QPainter painter(&image);
    FillVertical(painter, Bounds(image), QColor(0xff, 0xff, 0xff), QColor(0xf1, 0xf4, 0xf7));
    painter.fillRect(QRect(0, 0, 152, 3), Accent);
    DrawOutline(painter, Bounds(image), CardBorder.darker(112));
    if (help) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int top : L::MenuLanguageTops) {
            painter.setBrush(Accent);
            painter.drawEllipse(QPointF(L::MenuLanguageLeft - 7.5, top + 7), 2.5, 2.5);
        }
    }
    return image;
}

QImage RenderIcon(int scale)
{
    QImage icon = NewTransparentCanvas(256, 256, scale);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath back;
    back.addRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    QLinearGradient chrome(0, 8, 0, 248);
    chrome.setColorAt(0, ChromeTop.lighter(112));
    chrome.setColorAt(1, ChromeBottom);
    painter.fillPath(back, chrome);
    const int codes[9] = {1, 1, 7, 3, 12, 7, 3, 5, 5};
    for (int i = 0; i < 9; ++i) {
        if (codes[i] == 12)
            continue;
        DrawRoundTile(painter, QRectF(40 + (i % 3) * 62, 40 + (i / 3) * 62, 54, 54), codes[i]);
    }
    return icon;
}

}  // namespace

QImage RenderMainBackground(Lang lang, int scale)
{
    QImage image = NewCanvas(850, 600, scale);
    QPainter painter(&image);
    DrawChrome(painter);
    DrawMenuBar(painter, lang);
    DrawEmptyState(painter);
    DrawOutline(painter, Bounds(image), CardBorder);
    return image;
}

void WriteMainWindowPictures(const SkinWriter& out)
{
    const int scale = out.Scale();
    out.Jpeg(QStringLiteral("skin/layout/tlo.jpg"), RenderMainBackground(Lang::Polish, scale));
    out.Jpeg(QStringLiteral("skin/layout/menu.jpg"), Cut(RenderMainBackground(Lang::English, scale), ToQRect(L::MenuOverlay)),
             95);
    out.Jpeg(QStringLiteral("skin/layout/menuplik.jpg"), RenderDropDown(false, scale));
    out.Jpeg(QStringLiteral("skin/layout/menupomoc.jpg"), RenderDropDown(true, scale));
    out.Png(QStringLiteral("skin/icon/brikko.png"), RenderIcon(scale));
}
