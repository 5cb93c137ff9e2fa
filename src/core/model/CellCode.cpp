#include "core/model/CellCode.h"

BoardCells EmptyBoardCells()
{
    BoardCells cells;
    cells.fill(EmptyCell);
    return cells;
}

CellCode LetterToCellCode(char letter)
{
    if (letter >= 'a' && letter <= 'j')
        return letter - 'a' + 1;
    return EmptyCell;
}

char CellCodeToLetter(CellCode code)
{
    if (code >= FirstColour && code <= LastColour)
        return static_cast<char>('a' + code - 1);
    return 'k';
}
