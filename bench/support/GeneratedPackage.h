#pragma once
// A package of `boards` boards for the benchmarks: every cell set (all ten colours and the empty
// cell appear), each board's cells differing from its neighbours', names growing with the index.

#include <string>

#include "core/model/Package.h"

inline Package GeneratedPackage(int boards)
{
    Package package{"Autor pakietu", "Pakiet testowy", {}};
    package.boards.resize(static_cast<std::size_t>(boards));
    for (int i = 0; i < boards; ++i) {
        Board& board = package.boards[static_cast<std::size_t>(i)];
        board.name = "Plansza " + std::to_string(i);
        for (int c = 0; c < CellCount; ++c)
            board.cells[static_cast<std::size_t>(c)] = static_cast<CellCode>((c * 7 + i * 3) % 11 + 1);
    }
    return package;
}
