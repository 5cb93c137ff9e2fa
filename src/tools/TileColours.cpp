/*
 * Holds the name and RGB colour of each cell code and looks them up. Any code IsValidCellCode
 * rejects gets the empty-cell entry, so callers get a reference into the table instead of an
 * out-of-range read.
 */
#include "tools/TileColours.h"

#include <array>

namespace {

constexpr std::array<TileColour, EmptyCell> Tiles = {{
    {"orange", 246, 154, 43},
    {"dark green", 88, 115, 82},
    {"dark red", 138, 41, 60},
    {"olive yellow", 189, 181, 48},
    {"dark blue", 40, 40, 152},
    {"red", 255, 33, 30},
    {"teal", 51, 170, 166},
    {"violet", 151, 84, 252},
    {"light green", 137, 245, 126},
    {"black", 32, 32, 32},
    {"empty", 254, 254, 254},
}};

}  // namespace

const TileColour& TileColourOf(CellCode code)
{
    if (!IsValidCellCode(code))
        code = EmptyCell;
    return Tiles[static_cast<std::size_t>(code - 1)];
}
