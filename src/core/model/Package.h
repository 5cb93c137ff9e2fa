#pragma once
// The board and package records. Both are plain values: copying one copies everything.

#include <string>
#include <vector>

#include "core/model/CellCode.h"

struct Board {
    std::string name;  // 8-bit text, code page 1250
    BoardCells cells = EmptyBoardCells();

    CellCode cell(int x, int y) const { return cells[CellIndex(x, y)]; }
    bool operator==(const Board&) const = default;
};

struct Package {
    std::string author;
    std::string name;
    std::vector<Board> boards;

    bool operator==(const Package&) const = default;
};
