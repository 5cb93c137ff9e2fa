#pragma once
// The colour-arrangement check a board must pass before it enters a package.
//
// For every colour with two or more cells, in this order over all colours:
//   neighbour — every cell has a side neighbour of its colour;
//   diagonal  — two cells touching at a corner have a third cell of their colour in the angle;
//   span      — the columns holding the colour form one unbroken run, and so do the rows.
// Colours never constrain one another; empty cells and other colours count alike.

#include <optional>
#include <vector>

#include "core/model/CellCode.h"

enum class BoardRule { Neighbour, Diagonal, SpanColumns, SpanRows };

struct CellPos {
    int x = 0;
    int y = 0;
    bool operator==(const CellPos&) const = default;
};

// The first failure found: which rule, which colour (1 .. 10), and the cells that show it —
// the cell without a neighbour; the two cells touching at a corner; or the cells of the
// colour in the two columns (rows) on either side of the gap.
struct BoardDiagnosis {
    BoardRule rule = BoardRule::Neighbour;
    CellCode colour = 0;
    std::vector<CellPos> cells;
};

bool ValidateBoard(const BoardCells& cells);
std::optional<BoardDiagnosis> DiagnoseBoard(const BoardCells& cells);
// Every cell that some failure of any rule and any colour shows (as DiagnoseBoard shows the
// first), each once, row by row from the top; empty exactly when ValidateBoard passes.
std::vector<CellPos> OffendingCells(const BoardCells& cells);

// Stable machine-readable rule names: "neighbour", "diagonal", "span-columns", "span-rows".
const char* BoardRuleName(BoardRule rule);
