#include "pack/TileColours.h"

#include <array>

#include "skin/SkinResourcesLayout.h"

namespace {

// The names go with the skin's tile colours, code 1 first.
constexpr std::array<const char*, EmptyCell> TileNames = {
    "orange", "dark green", "dark red", "olive yellow", "dark blue", "red", "teal", "violet", "light green", "black", "empty",
};

std::array<TileColour, EmptyCell> MakeTiles()
{
    std::array<TileColour, EmptyCell> tiles{};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const skin_layout::Rgb rgb = skin_layout::TileTopLeft[i];
        tiles[i] = {TileNames[i], static_cast<std::uint8_t>(rgb.r), static_cast<std::uint8_t>(rgb.g),
                    static_cast<std::uint8_t>(rgb.b)};
    }
    return tiles;
}

}  // namespace

const TileColour& TileColourOf(CellCode code)
{
    static const std::array<TileColour, EmptyCell> tiles = MakeTiles();
    if (!IsValidCellCode(code))
        code = EmptyCell;
    return tiles[static_cast<std::size_t>(code - 1)];
}
