/*
 * Renders every board of a package into one image, as a grid of slots that each hold the board
 * drawn from tiles with a caption below it. DrawContactSheet sizes the sheet from the board and
 * column counts and refuses sizes past a pixel cap. It draws the tile images once with LoadTiles
 * and hands them to DrawBoard for each slot, then DrawCaption writes the slot's number and board
 * name. A package with no boards still yields a sheet the size of one empty slot.
 */
#include "tools/ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "tools/NameText.h"
#include "tools/TileColours.h"

namespace {

constexpr int TileSize = 18;
// Tiles sit one pixel apart, so tile x starts at BoardMargin + (x - 1) * 19: tile 1 at 2 and tile
// 10 at 173.
constexpr int TilePitch = TileSize + 1;
constexpr int BoardMargin = 2;
constexpr int SlotWidth = ContactSheetLayout::BoardPixels + ContactSheetLayout::Margin;
constexpr int SlotHeight = ContactSheetLayout::BoardPixels + ContactSheetLayout::CaptionHeight + ContactSheetLayout::Margin;
// QImage keeps a picture below 2 GiB; stay well inside it.
constexpr qint64 MaxSheetPixels = qint64{256} * 1024 * 1024;

// The tile look: a one-pixel grey frame around a diagonal gradient from the colour at the
// top-left corner to nearly white at the bottom-right.
QImage DrawTile(CellCode code)
{
    const TileColour& colour = TileColourOf(code);
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    QPainter painter(&tile);
    QLinearGradient gradient(0, 0, TileSize, TileSize);
    gradient.setColorAt(0, QColor(colour.red, colour.green, colour.blue));
    gradient.setColorAt(1, QColor(250, 250, 250));
    painter.fillRect(tile.rect(), gradient);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, TileSize - 1, TileSize - 1);
    return tile;
}

std::vector<QImage> LoadTiles()
{
    std::vector<QImage> tiles;
    for (CellCode code = FirstColour; code <= EmptyCell; ++code)
        tiles.push_back(DrawTile(code));
    return tiles;
}

void DrawBoard(QPainter& painter, QPoint origin, const Plansza& board, const std::vector<QImage>& tiles)
{
    const QRect frame(origin, QSize(ContactSheetLayout::BoardPixels, ContactSheetLayout::BoardPixels));
    painter.fillRect(frame, Qt::white);
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y) {
            // A cell holding a code IsValidCellCode rejects is drawn as empty, which also keeps
            // the index code - 1 inside tiles.
            const CellCode code = IsValidCellCode(board.cell(x, y)) ? board.cell(x, y) : EmptyCell;
            const QPoint at = origin + QPoint(BoardMargin + (x - 1) * TilePitch, BoardMargin + (y - 1) * TilePitch);
            painter.drawImage(at, tiles[static_cast<std::size_t>(code - 1)]);
        }
    painter.setPen(QColor(96, 96, 96));
    // The rectangle is shrunk by one because drawRect with a one-pixel pen covers one column and
    // one row past it. The frame therefore stays inside the board's square.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void DrawCaption(QPainter& painter, QPoint origin, int index, const Plansza& board)
{
    const QRect box(origin.x(), origin.y() + ContactSheetLayout::BoardPixels, ContactSheetLayout::BoardPixels,
                    ContactSheetLayout::CaptionHeight);
    // The index is zero-based, so the first board reads "0  name". elidedText then cuts a caption
    // too long for the board's width and ends it with an ellipsis.
    const QString text = QString::number(index) + "  " + QString::fromStdString(NameToUtf8(board.name));
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
}

}  // namespace

QImage DrawContactSheet(const Zestaw& package, int columns)
{
    const int count = static_cast<int>(package.boards.size());
    // Columns are clamped to 1 .. count, so 5 columns for 3 boards gives a sheet three slots wide.
    // With no boards, the upper bound is 1.
    columns = std::clamp(columns, 1, std::max(count, 1));
    // Rounds up: 7 boards over 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const qint64 width = qint64{columns} * SlotWidth + ContactSheetLayout::Margin;
    const qint64 height = qint64{std::max(rows, 1)} * SlotHeight + ContactSheetLayout::Margin;
    // Sizes are computed in qint64 so the product cannot overflow before this check. Past the cap,
    // an empty QImage is returned.
    if (width * height > MaxSheetPixels)
        return {};

    QImage sheet(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    // Allocation can still fail below the cap, and a null image is returned then too.
    if (sheet.isNull())
        return {};
    sheet.fill(QColor(232, 232, 232));
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    const std::vector<QImage> tiles = LoadTiles();
    for (int i = 0; i < count; ++i) {
        const QPoint origin(ContactSheetLayout::Margin + (i % columns) * SlotWidth,
                            ContactSheetLayout::Margin + (i / columns) * SlotHeight);
        const Plansza& board = package.boards[static_cast<std::size_t>(i)];
        DrawBoard(painter, origin, board, tiles);
        DrawCaption(painter, origin, i, board);
    }
    return sheet;
}
