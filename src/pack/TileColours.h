#pragma once
// The look of each cell code: the tile's top-left colour and the colour's name.

#include <cstdint>

#include "core/model/CellCode.h"

struct TileColour {
    const char* name;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// For codes 1 .. 11 (11 is the empty cell, white); any other code looks empty.
const TileColour& TileColourOf(CellCode code);
