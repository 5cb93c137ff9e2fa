/*
 * Combines the empty-board test with the colour rules: CheckBoard keeps the first broken rule from
 * DiagnoseBoard, while PassesCheck asks only the faster ValidateBoard.
 */
#include "core/model/BoardVerdict.h"

BoardVerdict CheckBoard(const BoardCells& cells)
{
    BoardVerdict verdict;
    verdict.empty = IsEmptyBoard(cells);
    // An empty board is refused for its emptiness alone, so the rules never run and diagnosis
    // stays unset.
    if (!verdict.empty)
        verdict.diagnosis = DiagnoseBoard(cells);
    return verdict;
}

bool PassesCheck(const BoardCells& cells)
{
    return !IsEmptyBoard(cells) && ValidateBoard(cells);
}

std::string VerdictRuleName(const BoardVerdict& verdict)
{
    if (verdict.empty)
        return "empty";
    return verdict.diagnosis ? BoardRuleName(verdict.diagnosis->rule) : "";
}
