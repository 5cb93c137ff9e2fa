/*
 * Puts a board's verdict into one line of English for the tool's reports.
 */
#include "pack/VerdictText.h"

#include "core/text/RuleFindingText.h"
#include "pack/TileColours.h"

std::string DescribeVerdict(const BoardVerdict& verdict)
{
    if (verdict.empty)
        return "empty board";
    if (!verdict.diagnosis)
        return "ok";
    const BoardDiagnosis& d = *verdict.diagnosis;
    // The rule's name, the colour's number and name, then each cell as (x,y) in the diagnosis's
    // order.
    std::string text = std::string(EnglishRuleName(d.rule)) + ", colour " + std::to_string(d.colour) + " ("
        + TileColourOf(d.colour).name + "), cells";
    for (const CellPos& cell : d.cells)
        text += " (" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
    return text;
}
