#pragma once
// Cell codes, board coordinates and the letters the package file uses for them.

#include <array>
#include <cstdint>

using CellCode = std::int32_t;

inline constexpr CellCode FirstColour = 1;
inline constexpr CellCode LastColour = 10;
inline constexpr CellCode EmptyCell = 11;
inline constexpr int BoardSide = 10;
inline constexpr int CellCount = BoardSide * BoardSide;

// The 100 cells of a board, column-major: the ten cells of column 1 (rows 1 .. 10),
// then column 2, and so on. Use CellIndex to address them.
// Stored a byte each: every valid code fits, and a package of 100,000 boards then takes a
// quarter of the memory that full-width codes would.
using StoredCell = std::int8_t;
using BoardCells = std::array<StoredCell, CellCount>;

// Index of cell (x, y), x = column 1 .. 10 from the left, y = row 1 .. 10 from the top.
constexpr int CellIndex(int x, int y)
{
    return (x - 1) * BoardSide + (y - 1);
}

constexpr bool IsOnBoard(int x, int y)
{
    return x >= 1 && x <= BoardSide && y >= 1 && y <= BoardSide;
}
constexpr bool IsValidCellCode(CellCode code)
{
    return code >= FirstColour && code <= EmptyCell;
}

BoardCells EmptyBoardCells();
// True when every cell is empty (11).
bool IsEmptyBoard(const BoardCells& cells);

// "a" .. "j" -> 1 .. 10, "k" -> 11; every other character (capitals included) -> 11.
CellCode LetterToCellCode(char letter);
// Inverse of LetterToCellCode on valid codes; anything else gives "k".
char CellCodeToLetter(CellCode code);
