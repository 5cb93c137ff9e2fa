#pragma once
// The board and package records. Both are plain values: copying one copies everything.

#include <string>
#include <vector>

#include "model/CellCode.h"

struct Plansza {
    std::string name;  // 8-bit text, code page 1250
    BoardCells cells = EmptyBoardCells();

    CellCode cell(int x, int y) const { return cells[CellIndex(x, y)]; }
    bool operator==(const Plansza&) const = default;
};

struct Zestaw {
    std::string author;
    std::string name;
    std::vector<Plansza> boards;

    bool operator==(const Zestaw&) const = default;
};
