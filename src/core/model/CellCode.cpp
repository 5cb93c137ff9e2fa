/*
 * Builds and tests boards of empty cells and maps the letters "a" .. "j" to colour codes 1 .. 10
 * and back.
 */
#include "core/model/CellCode.h"

#include <algorithm>

BoardCells EmptyBoardCells()
{
    BoardCells cells;
    cells.fill(EmptyCell);
    return cells;
}

bool IsEmptyBoard(const BoardCells& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](CellCode c) { return c == EmptyCell; });
}

CellCode LetterToCellCode(char letter)
{
    // For example, 'c' gives 'c' - 'a' + 1 = 3.
    if (letter >= 'a' && letter <= 'j')
        return letter - 'a' + 1;
    return EmptyCell;
}

char CellCodeToLetter(CellCode code)
{
    if (code >= FirstColour && code <= LastColour)
        return static_cast<char>('a' + code - 1);
    // The empty code and any code outside 1 .. 10 both become 'k'.
    return 'k';
}
