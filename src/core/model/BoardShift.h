#pragma once
// Moving every cell of a board one step at once.

#include <optional>

#include "core/model/CellCode.h"

enum class ShiftDirection { Up, Down, Left, Right };

// The cells after a one-step shift, or nothing when a colour lies on the edge the board
// moves towards: a shift never wraps and never drops a colour.
std::optional<BoardCells> ShiftedCells(const BoardCells& cells, ShiftDirection direction);
