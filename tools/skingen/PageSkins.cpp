// The two pages of the main window (board list, board editor) with their English overlays,
// and the empty grid "kratka", cut from the editor page so that it sits on it seamlessly.

#include <QPainterPath>

#include "SkinGroups.h"
#include "Tiles.h"

using namespace style;
namespace L = skin_layout;

namespace {

constexpr int PageWidth = 800;
constexpr int PageHeight = 513;

QImage NewPage(int scale)
{
    return NewCanvas(PageWidth, PageHeight, scale, Body);
}

void DrawHeading(QPainter& painter, L::Rect where, const QString& text)
{
    painter.fillRect(QRect(where.x - 8, where.y + 3, 4, where.h - 6), Accent);
    // Words keep clear of the overlay's edges, so the English picture meets the page seamlessly.
    DrawText(painter, ToQRect(where).adjusted(3, 1, -3, -1), text, Font(14, true), Ink);
}

// A small coloured tile in front of each command line of the command card.
void DrawCommandBullet(QPainter& painter, L::Rect label, int code)
{
    const qreal middle = label.y + label.h / 2.0;
    DrawRoundTile(painter, QRectF(34, middle - 3.5, 7, 7), code);
}

void DrawArrowPad(QPainter& painter, L::Rect up, L::Rect left, L::Rect right, L::Rect down, qreal diameter)
{
    auto centred = [](L::Rect r) { return QRectF(r.x, r.y, r.w, r.h); };
    DrawArrowButton(painter, centred(up), 0, -1, diameter);
    DrawArrowButton(painter, centred(left), -1, 0, diameter);
    DrawArrowButton(painter, centred(right), 1, 0, diameter);
    DrawArrowButton(painter, centred(down), 0, 1, diameter);
    // Between the arrows: what they move, a board of four tiles.
    const QPointF middle((up.x + up.w / 2.0 + down.x + down.w / 2.0) / 2.0,
                         (left.y + left.h / 2.0 + right.y + right.h / 2.0) / 2.0);
    DrawLogo(painter, QRectF(middle.x() - 6.5, middle.y() - 6.5, 13, 13));
}

// ---- board list page

void DrawListCommands(QPainter& painter)
{
    DrawCard(painter, QRect(28, 70, 152, 364));
    const int codes[6] = {1, 7, 6, 4, 5, 8};
    for (size_t i = 0; i < L::ListCommandLabels.size(); ++i)
        DrawCommandBullet(painter, L::ListCommandLabels[i], codes[i]);
    DrawSeparator(painter, 36, 172, 161);
    DrawSeparator(painter, 36, 172, 190);
    DrawArrowPad(painter, L::MoveUp, L::MoveLeft, L::MoveRight, L::MoveDown, 15);
    DrawSeparator(painter, 36, 172, 279);
    DrawCommandBullet(painter, L::CopyLabel, 2);
    DrawCommandBullet(painter, L::PasteLabel, 9);
    DrawSeparator(painter, 36, 172, 333);
}

void DrawListViewport(QPainter& painter)
{
    const QRect card(222, 66, 506, 396);
    DrawCard(painter, card);
    const QRect viewport = ToQRect(L::ListViewport);
    painter.fillRect(viewport.adjusted(-1, -1, 1, 1), CardBorder);
    painter.fillRect(viewport, Qt::white);
    // The scroll bar's track. In the program the white list panel and its scroll bar lie over
    // the whole viewport; the track shows in pictures of the page (the help file).
    const QRect track = ToQRect(L::ListScrollBar);
    painter.fillRect(track, QColor(0xf0, 0xf2, 0xf5));
    painter.fillRect(QRect(track.left(), track.top(), 1, track.height()), Line);
}

// ---- board editor page

void DrawEditorCommands(QPainter& painter)
{
    DrawCard(painter, QRect(28, 74, 152, 396));
    DrawCommandBullet(painter, L::SaveBoardLabel, 7);
    DrawCommandBullet(painter, L::EndEditLabel, 6);
    DrawSeparator(painter, 36, 172, 142);
    DrawArrowPad(painter, L::ShiftUp, L::ShiftLeft, L::ShiftRight, L::ShiftDown, 13);
    DrawSeparator(painter, 36, 172, 309);
}

// Beside the palette, without words: the left mouse button paints with the current colour,
// the right one clears the cell.
void DrawMouseHint(QPainter& painter, QPointF at)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(at.x(), at.y(), 24, 34);
    QPainterPath outline;
    outline.addRoundedRect(body, 12, 12);
    const QRectF left(body.left(), body.top(), body.width() / 2, 14);
    const QRectF right(body.center().x(), body.top(), body.width() / 2, 14);
    painter.setClipPath(outline);
    painter.fillRect(body, QColor(0xf0, 0xf2, 0xf5));
    QLinearGradient paint(left.topLeft(), left.bottomRight());
    paint.setColorAt(0, style::ToQColor(L::TileTopLeft[0]));
    paint.setColorAt(1, style::ToQColor(L::TileTopLeft[0]).lighter(130));
    painter.fillRect(left, paint);
    painter.fillRect(right, Qt::white);
    painter.setClipping(false);
    painter.setPen(QPen(ArrowFill, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.drawLine(QPointF(body.left(), body.top() + 14), QPointF(body.right(), body.top() + 14));
    painter.drawLine(QPointF(body.center().x(), body.top()), QPointF(body.center().x(), body.top() + 14));
    painter.restore();
}

void DrawColourPanel(QPainter& painter, Lang lang)
{
    DrawText(painter, ToQRect(L::ColourCaption).adjusted(3, 1, -3, -1), Word(lang, "Kolor", "Colour"), Font(12, true), Ink);
    // The frame of the current-colour swatch; the swatch itself is drawn by the editor.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF swatch = QRectF(ToQRect(L::CurrentColour));
    painter.setPen(QPen(Accent, 2));
    painter.setBrush(Tray);
    painter.drawRoundedRect(swatch.adjusted(-4, -4, 4, 4), 4, 4);
    // The palette's plate.
    painter.setPen(QPen(Line, 1));
    painter.drawRoundedRect(QRectF(92.5, 391.5, 83, 70), 5, 5);
    painter.restore();
    DrawTile(painter, ToQRect(L::CurrentColour), 1);
    // Swatches of 16 x 16 on an 18-pixel pitch, each inside the press area that picks its colour.
    const int lefts[4] = {99, 117, 135, 153};
    const int tops[3] = {398, 415, 433};
    for (int code = 1; code <= 10; ++code)
        DrawTile(painter, QRect(lefts[(code - 1) % 4], tops[(code - 1) / 4], 16, 16), code);
    DrawTile(painter, ToQRect(L::PaletteArea(EmptyCell)), EmptyCell);
    DrawMouseHint(painter, QPointF(52.5, 405.5));
}

void DrawBoardArea(QPainter& painter, int scale)
{
    DrawCard(painter, QRect(222, 74, 518, 306));
    DrawSeparator(painter, 232, 730, 128);
    // The tray the grid lies in: eight pixels around the board's 192 x 192 pixels.
    const QRect board(L::Grid.x, L::Grid.y, 192, 192);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Line, 1));
    painter.setBrush(Tray);
    painter.drawRoundedRect(QRectF(board.adjusted(-8, -8, 8, 8)).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.restore();
    DrawPart(painter, board.topLeft(), MakeGrid(scale), QRect(0, 0, 192, 192));
    // Column and row numbers, as the help and the clipboard text count them.
    for (int i = 1; i <= 10; ++i) {
        const L::Rect cell = L::GridCell(i, i);
        DrawText(painter, QRect(L::Grid.x + cell.x, L::Grid.y - 26, cell.w, 13), QString::number(i), Font(10), MutedInk,
                 Qt::AlignCenter);
        DrawText(painter, QRect(L::Grid.x - 34, L::Grid.y + cell.y, 20, cell.h), QString::number(i), Font(10), MutedInk,
                 Qt::AlignRight | Qt::AlignVCenter);
    }
}

}  // namespace

QImage RenderListPage(Lang lang, int scale)
{
    QImage page = NewPage(scale);
    QPainter painter(&page);
    DrawHeading(painter, L::ListTitle, Word(lang, "Zestaw", "Package"));
    DrawListCommands(painter);
    DrawListViewport(painter);
    return page;
}

QImage RenderEditorPage(Lang lang, int scale)
{
    QImage page = NewPage(scale);
    QPainter painter(&page);
    DrawHeading(painter, L::EditorTitle, Word(lang, "Edycja planszy", "Board editing"));
    DrawEditorCommands(painter);
    DrawColourPanel(painter, lang);
    DrawBoardArea(painter, scale);
    return page;
}

void WritePagePictures(const SkinWriter& out)
{
    const int scale = out.Scale();
    const QImage list = RenderListPage(Lang::Polish, scale);
    const QImage editor = RenderEditorPage(Lang::Polish, scale);
    out.Jpeg(QStringLiteral("skin/layout/listaplansz.jpg"), list);
    out.Jpeg(QStringLiteral("skin/layout/edycjabrikka.jpg"), editor);
    out.Jpeg(QStringLiteral("skin/layout/package.jpg"), Cut(RenderListPage(Lang::English, scale), ToQRect(L::ListTitle)), 95);
    const QImage englishEditor = RenderEditorPage(Lang::English, scale);
    out.Jpeg(QStringLiteral("skin/layout/edycjaplanszy.jpg"), Cut(englishEditor, ToQRect(L::EditorTitle)), 95);
    out.Jpeg(QStringLiteral("skin/layout/klocki.jpg"), Cut(englishEditor, ToQRect(L::ColourCaption)), 95);
    out.Jpeg(QStringLiteral("skin/kratka.jpg"), Cut(editor, ToQRect(L::Grid)), 97);
}
