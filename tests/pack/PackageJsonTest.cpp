/*
 * Tests the JSON form of a package. PackageToJson must write a fixed layout, and PackageFromJson
 * must read it back into an equal package. Names are converted between code page 1250 and UTF-8. A
 * malformed document gives an error that starts with where the problem is, either a parser line
 * and column or a path such as boards[0].rows[0], followed by what is wrong. The sample sources
 * are checked for content and for being exactly what the writer produces.
 */
#include <gtest/gtest.h>

#include <set>

#include "ToolTestSupport.h"
#include "support/BoardText.h"
#include "pack/VerdictText.h"
#include "pack/PackageJson.h"

namespace {

// The first aggregate field is the author: the JSON test expects name "Tiny" and author "Ann".
// Board "One" has colour 3 in cells (1,1) and (2,1), written as "cc", and colour 10 in the
// bottom-right cell, written as "j". The second board is unnamed and empty, so every cell is "k".
Package TwoBoardPackage()
{
    Package package{"Ann", "Tiny", {}};
    Board first{"One", CellsFromList({{1, 1}, {2, 1}}, 3)};
    first.cells[static_cast<std::size_t>(CellIndex(10, 10))] = 10;
    package.boards = {first, Board{"", EmptyBoardCells()}};
    return package;
}

// Expects two-space indentation, the keys in the order name, author, boards, one quoted row per
// line, and a final newline.
TEST(PackageJson, WritesTheCanonicalLayoutRowByRow)
{
    const std::string json = PackageToJson(TwoBoardPackage());
    const std::string firstBoard = R"({
      "name": "One",
      "rows": [
        "cckkkkkkkk",
        "kkkkkkkkkk",)";
    EXPECT_EQ(json.rfind("{\n  \"name\": \"Tiny\",\n  \"author\": \"Ann\",\n  \"boards\": [\n", 0), 0u) << json;
    EXPECT_NE(json.find(firstBoard), std::string::npos) << json;
    EXPECT_NE(json.find("\"kkkkkkkkkj\"\n      ]"), std::string::npos) << json;
    EXPECT_EQ(json.back(), '\n');
}

// Requires Package equality to cover names and every cell, so any field the writer drops would
// show up here.
TEST(PackageJson, ReadsBackWhatItWrites)
{
    const Package package = TwoBoardPackage();
    const JsonPackage read = PackageFromJson(PackageToJson(package));
    ASSERT_TRUE(read.package) << read.error;
    EXPECT_EQ(*read.package, package);
}

// Each accented letter in the UTF-8 input is stored as one byte, and writing the package converts
// it back to the same UTF-8 text.
TEST(PackageJson, NamesAreCodePage1250InThePackageAndUtf8InJson)
{
    const JsonPackage read = PackageFromJson(R"({"name": "Zażółć", "author": "Łukasz", "boards": []})");
    ASSERT_TRUE(read.package) << read.error;
    EXPECT_EQ(read.package->name, "Za\xBF\xF3\xB3\xE6");
    EXPECT_EQ(read.package->author, "\xA3ukasz");
    EXPECT_NE(PackageToJson(*read.package).find("\"name\": \"Zażółć\""), std::string::npos);
}

// One malformed document. what names the test instance, and error is the expected beginning of the
// reader's message.
struct BrokenJson {
    const char* what;
    std::string text;
    std::string error;
};

// gtest uses this to print the parameter, so a failure shows the short label instead of the whole
// document.
void PrintTo(const BrokenJson& c, std::ostream* os)
{
    *os << c.what;
}

// Only the first row is replaced with the given text. The other nine rows are also too short, so
// these cases rely on the reader stopping at the first bad row.
std::string WithFirstRow(const std::string& row)
{
    return R"({"name": "P", "author": "A", "boards": [{"name": "B", "rows": [")" + row
        + R"(", "k", "k", "k", "k", "k", "k", "k", "k", "k"]}]})";
}

class BrokenJsonCases : public ::testing::TestWithParam<BrokenJson> { };

// Only the prefix is compared, so text the reader appends after it does not fail the test.
TEST_P(BrokenJsonCases, AreRefusedWithWhereAndWhat)
{
    const JsonPackage read = PackageFromJson(GetParam().text);
    EXPECT_FALSE(read.package);
    EXPECT_EQ(read.error.substr(0, GetParam().error.size()), GetParam().error) << read.error;
}

// Character positions count from 1. In "abcdexghij" the x is character 6, and in "Abcdefghij" the
// capital A is character 1. A row with nine rows of letters is reported at boards[0].rows, but a
// row of nine characters is reported at rows[0].
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenJsonCases,
    ::testing::Values(BrokenJson{"syntax", "{\n  \"name\": \"P\",\n  \"author\" \"A\"\n}",
                                 "parse error at line 3, column 14: syntax error while parsing object separator"},
                      BrokenJson{"truncated", "{\"name\": \"P\", \"author\": \"A\", \"boards\": [",
                                 "parse error at line 1, column 41: syntax error while parsing value - unexpected end of input"},
                      BrokenJson{"empty input", "", "parse error at line 1, column 1"},
                      BrokenJson{"not UTF-8", "{\"name\": \"a\xFF\"}",
                                 "parse error at line 1, column 12: syntax error while parsing value - invalid string: "
                                 "ill-formed UTF-8 byte; last read: '\"a\\xFF'"},
                      BrokenJson{"not an object", "[]", "the document: expected an object"},
                      BrokenJson{"missing key", R"({"name": "P", "boards": []})", "the document: \"author\" is missing"},
                      BrokenJson{"unknown key", R"({"name": "P", "author": "A", "boards": [], "extra": 1})",
                                 "the document: unknown key \"extra\""},
                      BrokenJson{"name not text", R"({"name": 5, "author": "A", "boards": []})", "name: expected a string"},
                      BrokenJson{"boards not list", R"({"name": "P", "author": "A", "boards": {}})", "boards: expected an array"},
                      BrokenJson{"board key", R"({"name": "P", "author": "A", "boards": [{"name": "B", "row": []}]})",
                                 "boards[0]: \"rows\" is missing"},
                      BrokenJson{"nine rows",
                                 R"({"name": "P", "author": "A", "boards": [{"name": "B", "rows": ["kkkkkkkkkk"]}]})",
                                 "boards[0].rows: expected an array of ten rows"},
                      BrokenJson{"nine letters", WithFirstRow("abcdefghi"),
                                 "boards[0].rows[0]: a row needs ten letters \"a\" … \"k\", this one has 9 characters"},
                      BrokenJson{"unknown letter", WithFirstRow("abcdexghij"),
                                 "boards[0].rows[0]: character 6 of \"abcdexghij\" is not a cell letter"},
                      BrokenJson{"capital letter", WithFirstRow("Abcdefghij"),
                                 "boards[0].rows[0]: character 1 of \"Abcdefghij\" is not a cell letter"},
                      BrokenJson{"not code page 1250", R"({"name": "\u4e2d", "author": "A", "boards": []})",
                                 "name: code page 1250 cannot hold this text"}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in instance names, so "not UTF-8"
        // becomes "not_UTF_8".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The sample sources: each a package of 12 to 15 boards that the editor accepts, showing
// every colour, and already in the layout export writes.
class SampleSources : public ::testing::TestWithParam<const char*> { };

// Each source must hold 12 to 15 boards, and every board must pass CheckBoard. Together the boards
// must use all ten colours. Writing the read package back must give the source byte for byte, so
// the sources stay in the canonical layout.
TEST_P(SampleSources, HoldTwelveToFifteenAcceptedBoardsInEveryColour)
{
    const std::string source = ReadFileBytes(SampleSource(GetParam()));
    const JsonPackage read = PackageFromJson(source);
    ASSERT_TRUE(read.package) << read.error;
    EXPECT_GE(read.package->boards.size(), 12u);
    EXPECT_LE(read.package->boards.size(), 15u);
    // The set collects each distinct cell code across all boards, so a colour counts once however
    // often it appears.
    std::set<CellCode> colours;
    for (const Board& board : read.package->boards) {
        EXPECT_EQ(DescribeVerdict(CheckBoard(board.cells)), "ok") << board.name;
        colours.insert(board.cells.begin(), board.cells.end());
    }
    // Without the empty cell, the count is only the colours, and all ten must be present.
    colours.erase(EmptyCell);
    EXPECT_EQ(colours.size(), 10u);
    EXPECT_EQ(PackageToJson(*read.package), source);
}

// Both sample sources are checked the same way.
INSTANTIATE_TEST_SUITE_P(Samples, SampleSources, ::testing::Values("Przyklady.json", "Samples.json"));

}  // namespace
