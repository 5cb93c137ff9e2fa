#pragma once
// The cells a straight stroke crosses between two cells of the board, for painting by
// dragging: the mouse reports positions far apart on a fast drag, and the cells between them
// must be painted too.

#include <vector>

#include "core/model/BoardRules.h"

// The cells from `from` to `to`, both included, along the line between their centres. Each
// cell is a side neighbour of the one before it, so that a stroke of one colour is joined by
// sides: where the line passes exactly through a corner, the cell beside it in the direction
// of x is taken first.
std::vector<CellPos> CellLine(CellPos from, CellPos to);
