/*
 * Moves every coloured cell one step into a fresh empty board, so the cells a colour leaves behind
 * become empty; the first colour that would cross the edge ends the shift with nothing returned.
 */
#include "core/model/BoardShift.h"

std::optional<BoardCells> ShiftedCells(const BoardCells& cells, ShiftDirection direction)
{
    int dx = 0;
    int dy = 0;
    switch (direction) {
    case ShiftDirection::Up: dy = -1; break;
    case ShiftDirection::Down: dy = 1; break;
    case ShiftDirection::Left: dx = -1; break;
    case ShiftDirection::Right: dx = 1; break;
    }
    BoardCells shifted = EmptyBoardCells();
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y) {
            const CellCode code = cells[CellIndex(x, y)];
            if (code == EmptyCell)
                continue;
            // For example, a Right shift of a colour at x = 10 would land it at x = 11, so the
            // whole shift is refused.
            if (!IsOnBoard(x + dx, y + dy))
                return std::nullopt;
            shifted[CellIndex(x + dx, y + dy)] = code;
        }
    return shifted;
}
