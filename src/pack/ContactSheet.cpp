/*
 * Draws every board of a package onto one image, in a grid of slots. Each slot holds the board,
 * drawn from the editor's grid picture and cell tiles, with a caption of its index and name below
 * it. DrawContactSheet sizes the sheet from the board count and the column count, and refuses a
 * sheet over MaxContactSheetPixels. It then loads BoardPictures once and draws each board and
 * caption at its slot's origin.
 */
#include "pack/ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <new>

#include "pack/NameText.h"
#include "skin/SkinResources.h"
#include "skin/SkinResourcesLayout.h"

namespace {

constexpr int TileSize = 18;
// Each slot is a board plus the margin after it. With the values in ContactSheet.h a slot is 216
// by 236 pixels, and the sheet adds one more margin before the first slot.
constexpr int SlotWidth = ContactSheetLayout::BoardPixels + ContactSheetLayout::Margin;
constexpr int SlotHeight = ContactSheetLayout::BoardPixels + ContactSheetLayout::CaptionHeight + ContactSheetLayout::Margin;

// The editor's pictures: the empty grid and one tile per cell code, cut from the strip.
struct BoardPictures {
    QImage grid = ReadResourceImage(u"kratka");
    std::vector<QImage> tiles;

    BoardPictures()
    {
        const QImage strip = ReadResourceImage(u"but18");
        // The tile for code c is cut at x = (c − 1) × 18 in the strip, and DrawBoard looks it up
        // at the same index, c − 1.
        for (CellCode code = FirstColour; code <= EmptyCell; ++code)
            tiles.push_back(strip.copy((code - 1) * TileSize, 0, TileSize, TileSize));
    }
};

// The board as the editor draws it: the grid, then every cell's tile in its square.
void DrawBoard(QPainter& painter, QPoint origin, const Board& board, const BoardPictures& pictures)
{
    painter.drawImage(origin, pictures.grid);
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y) {
            // A code that is not valid is drawn as an empty cell, which also keeps the tile index
            // in range.
            const CellCode code = IsValidCellCode(board.Cell(x, y)) ? board.Cell(x, y) : EmptyCell;
            const skin_layout::Rect square = skin_layout::GridCell(x, y);
            painter.drawImage(origin + QPoint(square.x, square.y), pictures.tiles[static_cast<std::size_t>(code - 1)]);
        }
}

void DrawCaption(QPainter& painter, QPoint origin, int index, const Board& board)
{
    const QRect box(origin.x(), origin.y() + ContactSheetLayout::BoardPixels, ContactSheetLayout::BoardPixels,
                    ContactSheetLayout::CaptionHeight);
    const QString text = QString::number(index) + "  " + QString::fromStdString(NameToUtf8(board.name));
    painter.setPen(Qt::black);
    // A caption wider than the board is cut short with an ellipsis, so it never runs into the next
    // slot.
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
}

}  // namespace

QImage DrawContactSheet(const Package& package, int columns)
{
    const int count = static_cast<int>(package.boards.size());
    // Columns are kept between 1 and the board count. For example, 5 boards in 3 columns give 2
    // rows and a sheet of 3 × 216 + 16 = 664 by 2 × 236 + 16 = 488 pixels. An empty package still
    // gets a sheet one slot in size.
    columns = std::clamp(columns, 1, std::max(count, 1));
    const int rows = (count + columns - 1) / columns;
    // Computed in 64 bits, so a large column or row count cannot overflow before the size check.
    const qint64 width = qint64{columns} * SlotWidth + ContactSheetLayout::Margin;
    const qint64 height = qint64{std::max(rows, 1)} * SlotHeight + ContactSheetLayout::Margin;
    if (width * height > MaxContactSheetPixels)
        return {};

    // A sheet of an allowed size that cannot be had is out of memory, not too large.
    QImage sheet(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (sheet.isNull())
        throw std::bad_alloc();
    sheet.fill(QColor(232, 232, 232));
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    const BoardPictures pictures;
    for (int i = 0; i < count; ++i) {
        const QPoint origin(ContactSheetLayout::Margin + (i % columns) * SlotWidth,
                            ContactSheetLayout::Margin + (i / columns) * SlotHeight);
        const Board& board = package.boards[static_cast<std::size_t>(i)];
        DrawBoard(painter, origin, board, pictures);
        DrawCaption(painter, origin, i, board);
    }
    return sheet;
}
