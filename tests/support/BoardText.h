#pragma once
// Test helper: boards written as ten rows of letters ("a" .. "j" colours, "." or "k" empty).

#include <initializer_list>
#include <string>
#include <utility>

#include "core/model/CellCode.h"

inline BoardCells CellsFromList(std::initializer_list<std::pair<int, int>> cells, CellCode colour = 1)
{
    BoardCells board = EmptyBoardCells();
    for (auto [x, y] : cells)
        board[static_cast<std::size_t>(CellIndex(x, y))] = colour;
    return board;
}

inline void PutCells(BoardCells& board, std::initializer_list<std::pair<int, int>> cells, CellCode colour)
{
    for (auto [x, y] : cells)
        board[static_cast<std::size_t>(CellIndex(x, y))] = colour;
}
