#include "core/model/CellLine.h"

#include <cstdlib>

std::vector<CellPos> CellLine(CellPos from, CellPos to)
{
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const int sx = to.x < from.x ? -1 : 1;
    const int sy = to.y < from.y ? -1 : 1;
    std::vector<CellPos> cells;
    cells.reserve(static_cast<std::size_t>(dx + dy + 1));
    cells.push_back(from);
    CellPos at = from;
    // The line leaves a cell through the side it reaches first: the next column boundary lies
    // (ix + 1/2) / dx of the way along it, the next row boundary (iy + 1/2) / dy; compared
    // cross-multiplied to stay in integers.
    for (int ix = 0, iy = 0; ix < dx || iy < dy;) {
        if (iy == dy || (ix < dx && (1 + 2 * ix) * dy <= (1 + 2 * iy) * dx)) {
            at.x += sx;
            ++ix;
        } else {
            at.y += sy;
            ++iy;
        }
        cells.push_back(at);
    }
    return cells;
}
