// check: every board tested as the editor tests a board before accepting it.

#include <nlohmann/json.hpp>

#include <ostream>

#include "core/model/BoardVerdict.h"
#include "pack/Commands.h"
#include "pack/LoadWarningText.h"
#include "pack/NameText.h"
#include "pack/PackageFiles.h"
#include "pack/VerdictText.h"

using Json = nlohmann::ordered_json;

namespace {

// A board's verdict, without its index and name, which WriteJsonEntry writes.
Json VerdictToJson(const BoardVerdict& verdict)
{
    Json entry{{"ok", verdict.Ok()}};
    if (verdict.Ok())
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

// A warning in the JSON report; a long value is cut, with its whole length beside it.
Json WarningToJson(const LoadWarning& warning)
{
    constexpr std::size_t MaxValueBytes = 64;
    static_assert(MaxValueBytes <= MaxWarningValueBytes, "the reader keeps that much of a value");
    Json entry{{"element", NameToUtf8(warning.element)}};
    if (warning.value) {
        entry["value"] = NameToUtf8(std::string_view(*warning.value).substr(0, MaxValueBytes));
        if (warning.valueBytes > MaxValueBytes)
            entry["valueBytes"] = warning.valueBytes;
    }
    entry["problem"] = warning.problem;
    return entry;
}

// The warnings about each board of the package, in the order they were found; sorted out in one
// pass, so a report stays linear however many boards carry warnings.
std::vector<std::vector<const LoadWarning*>> WarningsByBoard(const LoadWarnings& warnings, std::size_t boards)
{
    std::vector<std::vector<const LoadWarning*>> byBoard(boards);
    for (const LoadWarning& warning : warnings.kept)
        if (warning.board >= 0 && static_cast<std::size_t>(warning.board) < boards)
            byBoard[static_cast<std::size_t>(warning.board)].push_back(&warning);
    return byBoard;
}

struct Report {
    const Package& package;
    const std::vector<BoardVerdict>& verdicts;
    const LoadWarnings& warnings;
    std::vector<std::vector<const LoadWarning*>> byBoard = WarningsByBoard(warnings, verdicts.size());
};

// {"index": 0, "name": "...", then the rest of `entry`. The name is written as it is
// converted, as it may have millions of characters.
void WriteJsonEntry(int index, const Board& board, const Json& entry, std::ostream& out)
{
    out << "{\"index\":" << index << ",\"name\":";
    WriteJsonName(out, board.name);
    const std::string rest = entry.dump();
    out << ',';
    out.write(rest.data() + 1, static_cast<std::streamsize>(rest.size() - 1));
}

// One board per line, so the array reads (and diffs) well and still parses as JSON. What
// concerns no board of the package goes to err, as the array holds only boards; so does the
// number of warnings not kept, which may concern any.
void WriteJsonReport(const Report& report, ToolStreams& streams)
{
    for (const LoadWarning& warning : report.warnings.kept)
        if (!IsBoardWarning(warning, report.package))
            streams.err << "brikko-pack check: warning: " << DescribeWarning(warning, report.package) << '\n';
    if (report.warnings.notKept != 0)
        streams.err << "brikko-pack check: warning: " << DescribeWarningsNotKept(report.warnings) << '\n';
    std::ostream& out = streams.out;
    out << '[';
    for (std::size_t i = 0; i < report.verdicts.size(); ++i) {
        Json entry = VerdictToJson(report.verdicts[i]);
        const std::vector<const LoadWarning*>& warnings = report.byBoard[i];
        if (!warnings.empty()) {
            Json list = Json::array();
            for (const LoadWarning* warning : warnings)
                list.push_back(WarningToJson(*warning));
            entry["warnings"] = std::move(list);
        }
        out << (i ? ",\n " : "\n ");
        WriteJsonEntry(static_cast<int>(i), report.package.boards[i], entry, out);
    }
    out << (report.verdicts.empty() ? "]\n" : "\n]\n");
}

// The package's own warnings first, then each board with the warnings about it, then how
// many more warnings there were than were kept.
void WriteTextReport(const Report& report, std::ostream& out)
{
    for (const LoadWarning& warning : report.warnings.kept)
        if (!IsBoardWarning(warning, report.package))
            out << "warning: " << DescribeWarning(warning, report.package) << '\n';
    for (std::size_t i = 0; i < report.verdicts.size(); ++i) {
        out << i << " \"";
        WritePrintableName(out, report.package.boards[i].name);
        out << "\": " << DescribeVerdict(report.verdicts[i]) << '\n';
        for (const LoadWarning* warning : report.byBoard[i])
            out << "warning: " << DescribeWarning(*warning, report.package) << '\n';
    }
    if (report.warnings.notKept != 0)
        out << "warning: " << DescribeWarningsNotKept(report.warnings) << '\n';
}

int RunCheck(const ParsedArguments& args, ToolStreams& streams)
{
    LoadWarnings warnings;
    const std::optional<Package> package = ReadPackageFile(args.operands[0], streams.err, &warnings);
    if (!package)
        return ExitFailure;
    std::vector<BoardVerdict> verdicts;
    bool allOk = true;
    for (const Board& board : package->boards) {
        verdicts.push_back(CheckBoard(board.cells));
        allOk = allOk && verdicts.back().Ok();
    }
    const Report report{*package, verdicts, warnings};
    if (args.Has("--json"))
        WriteJsonReport(report, streams);
    else
        WriteTextReport(report, streams.out);
    if (args.Has("--strict") && !warnings.Empty())
        allOk = false;
    return allOk ? ExitOk : ExitNotOk;
}

}  // namespace

Command CheckCommand()
{
    return {{"check",
             {"FILE.dat"},
             {{"", "--json", "", "print the results as a JSON array"},
              {"", "--strict", "", "fail (status 1) also when the file is not clean"}},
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
             "\n"
             "It also reports, as warnings, what the editor forgives when it reads a file that\n"
             "another program wrote, naming the board and the value: a row of more or fewer\n"
             "than ten letters or with letters other than a to k (read as empty cells), a value\n"
             "that is not plain Base64, a name that is missing or cannot be deciphered (read as\n"
             "empty), boards past the board count and repeated elements (not read). With --json\n"
             "a board's warnings are in its entry: \"warnings\": [{\"element\": \"W3\", \"value\":\n"
             "\"abc\", \"problem\": \"...\"}]; those about the package itself go to standard error.\n"
             "Only the first "
                 + std::to_string(MaxKeptWarnings)
                 + " warnings are listed, then how many more there were (with\n"
                   "--json, on standard error).\n"
                   "Exit status 0 when every board is ok, 1 when one is not, or with --strict when\n"
                   "there is any warning.\n"},
            RunCheck};
}
