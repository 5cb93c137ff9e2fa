/*
 * Draws the board tile look, a one-pixel frame around a diagonal gradient from the code's colour
 * to near white, and builds pictures from it: a strip of every tile, the empty grid with its tray,
 * and a board of given cells. TileGradient is shared by the square and rounded tiles. DevicePixel
 * reads the painter's pixel ratio so that gradients line up at any scale.
 */
#include "Tiles.h"

#include <QLinearGradient>

#include "SkinStyle.h"

namespace {

const QColor TileFrame{0x98, 0xa1, 0xae};
const QColor GridLine{0xbc, 0xc5, 0xd0};
const QColor GridEdge{0x8e, 0x99, 0xa8};

QColor TileColour(int code)
{
    // Codes start at 1, so code 1 reads entry 0.
    return style::ToQColor(skin_layout::TileTopLeft.at(static_cast<size_t>(code - 1)));
}

QColor TowardsWhite(const QColor& colour, qreal amount)
{
    // Each channel moves the fraction `amount` of its distance to 1: red 0.5 with amount 0.22
    // gives 0.5 + 0.5 × 0.22 = 0.61.
    return QColor::fromRgbF(colour.redF() + (1 - colour.redF()) * amount, colour.greenF() + (1 - colour.greenF()) * amount,
                            colour.blueF() + (1 - colour.blueF()) * amount);
}

QLinearGradient TileGradient(const QRectF& inside, int code, qreal devicePixel)
{
    // Pixel centres lie half a device pixel in; starting there keeps the corner pixel the exact
    // colour.
    const QPointF centre(devicePixel / 2, devicePixel / 2);
    QLinearGradient gradient(inside.topLeft() + centre, inside.bottomRight() - centre);
    const QColor colour = TileColour(code);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(0.45, TowardsWhite(colour, 0.22));
    gradient.setColorAt(1, TowardsWhite(colour, 0.84));
    return gradient;
}

qreal DevicePixel(const QPainter& painter)
{
    // At scale 2 the ratio is 2, giving 0.5, so the gradient starts 0.25 in.
    return 1.0 / painter.device()->devicePixelRatio();
}

}  // namespace

void DrawTile(QPainter& painter, const QRect& box, int code)
{
    painter.fillRect(box, TileFrame);
    // The frame keeps one pixel on each side: an 18-pixel tile leaves a 16 × 16 gradient.
    const QRect inside = box.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, TileGradient(inside, code, DevicePixel(painter)));
}

void DrawRoundTile(QPainter& painter, const QRectF& box, int code)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(TileColour(code).darker(135), 0.8));
    painter.setBrush(TileGradient(box, code, DevicePixel(painter)));
    // An 18-wide tile gets a radius of 3.
    const qreal radius = box.width() / 6.0;
    // The inset is half the 0.8 pen width, which keeps the stroke inside `box`.
    painter.drawRoundedRect(box.adjusted(0.4, 0.4, -0.4, -0.4), radius, radius);
    painter.restore();
}

QImage MakeTileStrip(int tileSide, int scale)
{
    QImage strip = style::NewCanvas(tileSide * skin_layout::TileCount, tileSide, scale);
    QPainter painter(&strip);
    for (int code = 1; code <= skin_layout::TileCount; ++code)
        DrawTile(painter, QRect((code - 1) * tileSide, 0, tileSide, tileSide), code);
    return strip;
}

QImage MakeGrid(int scale)
{
    // The cells sit at 19 x - 17 (x = 1 .. 10) with one pixel of line between them; pixels 0 .. 191
    // are the board, the rest of the 200 x 200 picture is the tray it lies in on the editor page.
    QImage grid = style::NewCanvas(200, 200, scale, style::Tray);
    QPainter painter(&grid);
    painter.fillRect(QRect(0, 0, 192, 192), GridEdge);
    // Filling the inner rectangle leaves a one-pixel GridEdge border, and the tiles leave GridLine
    // between them.
    painter.fillRect(QRect(1, 1, 190, 190), GridLine);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            DrawTile(painter, ToQRect(skin_layout::GridCell(x, y)), EmptyCell);
    return grid;
}

QImage MakeBoardPicture(const BoardCells& cells, int columns, int rows, int side, int scale)
{
    const int pitch = side + 1;
    // The extra pixel closes the last line: 10 columns of side 18 give 10 × 19 + 1 = 191.
    QImage picture = style::NewCanvas(columns * pitch + 1, rows * pitch + 1, scale, GridLine);
    QPainter painter(&picture);
    style::DrawOutline(painter, style::Bounds(picture), GridEdge);
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y)
            DrawTile(painter, QRect(1 + (x - 1) * pitch, 1 + (y - 1) * pitch, side, side),
                     cells[static_cast<size_t>(CellIndex(x, y))]);
    return picture;
}
