/*
 * Builds once a table with an entry for each cell code from 1 to EmptyCell, with the colour from
 * the skin's tile table and the name from ColourNameOf, and maps invalid codes to the empty cell.
 */
#include "pack/TileColours.h"

#include <array>

#include "core/text/RuleFindingText.h"
#include "skin/SkinResourcesLayout.h"

namespace {

std::array<TileColour, EmptyCell> MakeTiles()
{
    std::array<TileColour, EmptyCell> tiles{};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const skin_layout::Rgb rgb = skin_layout::TileTopLeft[i];
        // Entry i is for code i + 1.
        tiles[i] = {ColourNameOf(static_cast<CellCode>(i + 1)).english, static_cast<std::uint8_t>(rgb.r),
                    static_cast<std::uint8_t>(rgb.g), static_cast<std::uint8_t>(rgb.b)};
    }
    return tiles;
}

}  // namespace

const TileColour& TileColourOf(CellCode code)
{
    static const std::array<TileColour, EmptyCell> tiles = MakeTiles();
    // Any invalid code looks like an empty cell.
    if (!IsValidCellCode(code))
        code = EmptyCell;
    // Codes start at 1: code 3 reads tiles[2].
    return tiles[static_cast<std::size_t>(code - 1)];
}
