// check: every board tested as the editor tests a board before accepting it.

#include <nlohmann/json.hpp>

#include <ostream>

#include "pack/BoardCheck.h"
#include "pack/Commands.h"
#include "pack/NameText.h"
#include "pack/PackageFiles.h"

using Json = nlohmann::ordered_json;

namespace {

Json VerdictToJson(int index, const Board& board, const BoardVerdict& verdict)
{
    Json entry{{"index", index}, {"name", NameToUtf8(board.name)}, {"ok", verdict.ok()}};
    if (verdict.ok())
        return entry;
    entry["rule"] = VerdictRuleName(verdict);
    if (verdict.diagnosis) {
        entry["colour"] = verdict.diagnosis->colour;
        Json cells = Json::array();
        for (const CellPos& cell : verdict.diagnosis->cells)
            cells.push_back({cell.x, cell.y});
        entry["cells"] = std::move(cells);
    }
    return entry;
}

// One board per line, so the array reads (and diffs) well and still parses as JSON.
void WriteJsonReport(const Package& package, const std::vector<BoardVerdict>& verdicts, std::ostream& out)
{
    out << '[';
    for (std::size_t i = 0; i < verdicts.size(); ++i)
        out << (i ? ",\n " : "\n ") << VerdictToJson(static_cast<int>(i), package.boards[i], verdicts[i]).dump();
    out << (verdicts.empty() ? "]\n" : "\n]\n");
}

void WriteTextReport(const Package& package, const std::vector<BoardVerdict>& verdicts, std::ostream& out)
{
    for (std::size_t i = 0; i < verdicts.size(); ++i)
        out << i << " \"" << PrintableName(package.boards[i].name) << "\": " << DescribeVerdict(verdicts[i]) << '\n';
}

int RunCheck(const ParsedArguments& args, ToolStreams& streams)
{
    const std::optional<Package> package = ReadPackageFile(args.operands[0], streams.err);
    if (!package)
        return ExitFailure;
    std::vector<BoardVerdict> verdicts;
    bool allOk = true;
    for (const Board& board : package->boards) {
        verdicts.push_back(CheckBoard(board.cells));
        allOk = allOk && verdicts.back().ok();
    }
    if (args.has("--json"))
        WriteJsonReport(*package, verdicts, streams.out);
    else
        WriteTextReport(*package, verdicts, streams.out);
    return allOk ? ExitOk : ExitNotOk;
}

}  // namespace

Command CheckCommand()
{
    return {{"check",
             {"FILE.dat"},
             {{"", "--json", "", "print the results as a JSON array"}},
             "every board tested against the colour rules",
             "Tests every board as the editor does before it accepts one and prints, for each,\n"
             "\"ok\" or the reason: an empty board, or the first rule broken with the colour\n"
             "(number and name) and the cells (x = column, y = row, 1 ... 10) that show it:\n"
             "  neighbour rule     a cell without a side neighbour of its colour;\n"
             "  diagonal rule      two cells touching at a corner with no cell of their colour\n"
             "                     in the angle between them;\n"
             "  span rule on the columns (rows)\n"
             "                     the colour's cells on either side of a column (row) gap.\n"
             "With --json: [{\"index\": 0, \"name\": \"...\", \"ok\": true}, {\"index\": 1, \"name\": \"...\",\n"
             "\"ok\": false, \"rule\": \"empty\" | \"neighbour\" | \"diagonal\" | \"span-columns\" |\n"
             "\"span-rows\", \"colour\": 2, \"cells\": [[x, y], ...]}] (an empty board has no colour\n"
             "and no cells).\n"
             "Exit status 0 when every board is ok, 1 when one is not.\n"},
            RunCheck};
}
