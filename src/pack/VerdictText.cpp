#include "pack/VerdictText.h"

#include "pack/TileColours.h"

namespace {

const char* RuleText(BoardRule rule)
{
    switch (rule) {
    case BoardRule::Neighbour: return "neighbour rule";
    case BoardRule::Diagonal: return "diagonal rule";
    case BoardRule::SpanColumns: return "span rule on the columns";
    case BoardRule::SpanRows: return "span rule on the rows";
    }
    return "rule";
}

}  // namespace

std::string DescribeVerdict(const BoardVerdict& verdict)
{
    if (verdict.empty)
        return "empty board";
    if (!verdict.diagnosis)
        return "ok";
    const BoardDiagnosis& d = *verdict.diagnosis;
    std::string text =
        std::string(RuleText(d.rule)) + ", colour " + std::to_string(d.colour) + " (" + TileColourOf(d.colour).name + "), cells";
    for (const CellPos& cell : d.cells)
        text += " (" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
    return text;
}
