// The main window's background with its chrome, the start screens of both languages, the
// English menu-title overlay, the two drop-down backgrounds and the application icon.

#include <QFontMetrics>
#include <QPainterPath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/text/Texts.h"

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

// A menu entry as the drop-down of `lang` shows it, taken from the program's own caption table
// so that the start screen can never name an entry the menu does not have; the key that the
// caption lines up after a run of blanks ("Pomoc      F1") is left out.
QString MenuEntry(Lang lang, std::string_view control)
{
    const CaptionColumn column = lang == Lang::Polish ? CaptionColumn::Polish : CaptionColumn::English;
    for (const CaptionEntry& entry : CaptionTable())
        if (entry.form == CaptionForm::DropDownMenu && entry.control == control) {
            const std::u16string_view text = entry.Value(column).text;
            QString caption = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).remove(u'&');
            const qsizetype keyGap = caption.indexOf(QLatin1String("  "));
            return (keyGap < 0 ? caption : caption.left(keyGap)).trimmed();
        }
    throw std::runtime_error("the caption table has no menu entry " + std::string(control));
}

// The menu titles as the menu bar of `lang` shows them.
QString MenuTitle(Lang lang, bool help)
{
    return help ? Word(lang, "Pomoc", "Help") : Word(lang, "Plik", "File");
}

// One line of the start screen: a button that runs a command, named as its menu names it, and
// beside it what the command does. The button is drawn as every other button of the program,
// and the main window lays a hotspot over it.
void DrawStartLine(QPainter& painter, L::Rect button, int right, const QString& label, const QString& what)
{
    const QFont font = Font(11);
    if (QFontMetrics(font).horizontalAdvance(label) > button.w - 12)
        throw std::runtime_error("start-screen button too narrow for \"" + label.toStdString() + "\"");
    DrawButton(painter, ToQRect(button), label, false, -1, 11);
    const int textLeft = button.x + button.w + 14;
    const QRect textBox(textLeft, button.y, right - textLeft, button.h);
    if (QFontMetrics(Font(12)).horizontalAdvance(what) > textBox.width())
        throw std::runtime_error("start-screen text too long: \"" + what.toStdString() + "\"");
    DrawText(painter, textBox, what, Font(12), Ink);
}

// What the view area shows while no package is open, all in one language. It is a picture of
// its own, not part of the background, so that it never shows behind a dialog that a command
// opens over an open package.
QImage RenderStartScreen(Lang lang, int scale)
{
    QImage image = NewCanvas(L::ViewArea.w, L::ViewArea.h, scale);
    QPainter painter(&image);
    const QRect card(135, 78, 530, 330);
    DrawCard(painter, card, Card, 10);
    painter.fillRect(QRect(card.left() + 1, card.top() + 10, 4, card.height() - 20), Accent);
    DrawWelcomeBoard(painter, QPoint(card.left() + 36, card.top() + 36));
    const int textLeft = card.left() + 160;
    const QString arrow = QString::fromUtf8(" \u203a ");
    DrawText(painter, QRect(textLeft, card.top() + 40, 350, 26),
             Word(lang, "Witaj w edytorze plansz", "Welcome to the board editor"), Font(20, true), Ink);
    DrawText(painter, QRect(textLeft, card.top() + 74, 340, 48),
             Word(lang, "Zestaw to lista plansz 10 x 10. Zacznij nowy zestaw albo otwórz zapisany:",
                  "A package is a list of 10 x 10 boards. Start a new package or open a saved one:"),
             Font(12), MutedInk, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    DrawSeparator(painter, card.left() + 36, card.right() - 36, card.top() + 150);
    const int right = card.right() - 20;
    DrawStartLine(painter, L::StartButtons[0], right, MenuTitle(lang, false) + arrow + MenuEntry(lang, "LNowyZestaw"),
                  Word(lang, "nowy zestaw i jego pierwsza plansza", "a new package and its first board"));
    DrawStartLine(painter, L::StartButtons[1], right, MenuTitle(lang, false) + arrow + MenuEntry(lang, "LOpenZestaw"),
                  Word(lang, "zapisany zestaw (plik *.dat)", "a saved package (*.dat file)"));
    DrawStartLine(painter, L::StartButtons[2], right, MenuTitle(lang, true) + arrow + MenuEntry(lang, "LPomoc"),
                  Word(lang, "polecenia, klawisze, zasady (F1)", "commands, keys, rules (F1)"));
    return image;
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
    DrawOutline(painter, Bounds(image), CardBorder);
    return image;
}

void WriteMainWindowPictures(const SkinWriter& out)
{
    const int scale = out.Scale();
    out.Jpeg(QStringLiteral("skin/layout/tlo.jpg"), RenderMainBackground(Lang::Polish, scale));
    out.Jpeg(QStringLiteral("skin/layout/menu.jpg"), Cut(RenderMainBackground(Lang::English, scale), ToQRect(L::MenuOverlay)),
             95);
    out.Jpeg(QStringLiteral("skin/layout/startpol.jpg"), RenderStartScreen(Lang::Polish, scale));
    out.Jpeg(QStringLiteral("skin/layout/startang.jpg"), RenderStartScreen(Lang::English, scale));
    out.Jpeg(QStringLiteral("skin/layout/menuplik.jpg"), RenderDropDown(false, scale));
    out.Jpeg(QStringLiteral("skin/layout/menupomoc.jpg"), RenderDropDown(true, scale));
    out.Png(QStringLiteral("skin/icon/brikko.png"), RenderIcon(scale));
}
