#pragma once
// The board and package records. Both are plain values: copying one copies everything.

#include <cstddef>
#include <string>
#include <vector>

#include "core/model/CellCode.h"

// The longest name (of a package, its author or a board) the program takes in, in bytes of
// code page 1250, which are characters. Far beyond any real name (the editor's fields show
// about 30 characters), yet small enough that names never decide whether a file can be
// written and read back: a board whose name has 4096 characters takes about 6 KB of a package
// file, so even then 40,000 boards fit the 256 MiB an input may hold. Longer names are refused
// where they enter: brikko-pack's JSON, the clipboard text of a board, the editor's fields.
inline constexpr std::size_t MaxNameLength = 4096;

struct Board {
    std::string name;  // 8-bit text, code page 1250
    BoardCells cells = EmptyBoardCells();

    CellCode Cell(int x, int y) const { return cells[CellIndex(x, y)]; }
    bool operator==(const Board&) const = default;
};

struct Package {
    std::string author;
    std::string name;
    std::vector<Board> boards;

    bool operator==(const Package&) const = default;
};
