/*
 * Tests the brikko-pack command line end to end by running it in-process through RunTool. The
 * first tests cover --help, --version and bad usage. CheckCommandTest imports one package of seven
 * boards, one for each check outcome, and checks the verdicts in three places: the import
 * warnings, check's text output and check --json. The SamplePackages tests run check on the
 * packages the build ships. Cells in the expected messages are (column, row), both counted from 1;
 * boards are counted from 0.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ToolTestSupport.h"
#include "pack/PackageFiles.h"

namespace {

// Drives the help test, so adding a command here also requires it to appear in --help and to have
// its own usage text.
const std::vector<std::string> CommandNames = {"show", "export", "import", "check", "render", "field"};

// The top-level help must list each command, and each command's own --help must succeed and start
// with its usage line.
TEST(PackTool, HelpListsEveryCommandAndEachCommandHasItsOwn)
{
    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const std::string& name : CommandNames) {
        // A newline, two spaces, the name and a trailing space anchor each entry, so a name that
        // is only part of a longer word does not count.
        EXPECT_NE(help.out.find("\n  " + name + " "), std::string::npos) << name;
        const ToolRun own = RunTool({name, "--help"});
        EXPECT_EQ(own.status, 0) << name;
        // Because rfind starts searching at offset 0, it can only match there, so this is a
        // starts-with test.
        EXPECT_EQ(own.out.rfind("Usage: brikko-pack " + name + " ", 0), 0u) << own.out;
    }
}

TEST(PackTool, PrintsItsVersion)
{
    const ToolRun run = RunTool({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("brikko-pack ", 0), 0u);
}

// Covers no arguments, an unknown command, show without a file, an unknown option, a column count
// of 0, and field with an argument it rejects. Each must exit with status 2, print nothing to
// standard output, and point to --help on standard error.
TEST(PackTool, BadUsageIsStatusTwoWithAPointerToHelp)
{
    for (const auto& args : {std::vector<std::string>{},
                             {"unpack", "a.dat"},
                             {"show"},
                             {"check", "a.dat", "--colour"},
                             {"render", "a.dat", "-o", "s.png", "--columns", "0"},
                             {"field", "rot13"}}) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

// One board for each outcome of check, in the JSON that import takes.
const char* const OutcomesJson = R"({
  "name": "Outcomes",
  "author": "Tests",
  "boards": [
    {"name": "fine pair", "rows": ["aakkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk",
                                   "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk"]},
    {"name": "nothing", "rows": ["kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk",
                                 "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk"]},
    {"name": "alone", "rows": ["bkkkkkkkkk", "kkkkkkkkkk", "bkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk",
                               "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk"]},
    {"name": "corner", "rows": ["cckkkkkkkk", "kkcckkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk",
                                "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk"]},
    {"name": "column gap", "rows": ["ddkkddkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk",
                                    "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk"]},
    {"name": "row gap", "rows": ["eekkkkkkkk", "kkkkkkkkkk", "kkeekkkkkk", "kkkkkkkkkk", "kkkkkkkkkk",
                                 "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk"]},
    {"name": "both gaps", "rows": ["ffkkkkkkkk", "kkkkkkkkkk", "kkkffkkkkk", "kkkkkkkkkk", "kkkkkkkkkk",
                                   "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk"]}
  ]
})";

// Each test starts with outcomes.dat already imported from OutcomesJson. The import result is kept
// so that a test can check the warnings import printed.
class CheckCommandTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        WriteFileBytes(Path("outcomes.json"), OutcomesJson);
        // The status is not asserted here: ImportWritesBrokenBoardsButWarnsAboutEach checks it and
        // its warnings.
        imported_ = RunTool({"import", Path("outcomes.json"), "-o", Path("outcomes.dat")});
    }
    ToolRun imported_;
};

// Import still writes the file and exits 0 when boards break the rules. It prints one warning per
// bad board and nothing for board 0, which is fine. For example, "corner" has colour 3 at columns
// 1-2 of row 1 and columns 3-4 of row 2, so the two cells that touch diagonally are (2,1) and
// (3,2).
TEST_F(CheckCommandTest, ImportWritesBrokenBoardsButWarnsAboutEach)
{
    EXPECT_EQ(imported_.status, 0) << imported_.err;
    EXPECT_EQ(imported_.err,
              "brikko-pack import: warning: board 1 \"nothing\": empty board\n"
              "brikko-pack import: warning: board 2 \"alone\": neighbour rule, colour 2 (dark green), cells (1,1)\n"
              "brikko-pack import: warning: board 3 \"corner\": diagonal rule, colour 3 (dark red), cells (2,1) (3,2)\n"
              "brikko-pack import: warning: board 4 \"column gap\": span rule on the columns, colour 4 (olive yellow), "
              "cells (2,1) (5,1)\n"
              "brikko-pack import: warning: board 5 \"row gap\": span rule on the rows, colour 5 (dark blue), "
              "cells (1,1) (2,1) (3,3) (4,3)\n"
              "brikko-pack import: warning: board 6 \"both gaps\": span rule on the columns, colour 6 (red), "
              "cells (2,1) (4,3)\n");
}

// Check exits with 1 when any board fails. Unlike the import warnings, it lists every board,
// including the ones that are ok.
TEST_F(CheckCommandTest, NamesTheRuleColourAndCellsOfEachBoard)
{
    const ToolRun run = RunTool({"check", Path("outcomes.dat")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "0 \"fine pair\": ok\n"
              "1 \"nothing\": empty board\n"
              "2 \"alone\": neighbour rule, colour 2 (dark green), cells (1,1)\n"
              "3 \"corner\": diagonal rule, colour 3 (dark red), cells (2,1) (3,2)\n"
              "4 \"column gap\": span rule on the columns, colour 4 (olive yellow), cells (2,1) (5,1)\n"
              "5 \"row gap\": span rule on the rows, colour 5 (dark blue), cells (1,1) (2,1) (3,3) (4,3)\n"
              // A colour broken both ways is reported by its columns, which are checked first.
              "6 \"both gaps\": span rule on the columns, colour 6 (red), cells (2,1) (4,3)\n");
}

// The output is parsed before comparing, so spacing and key order do not matter. The rule texts
// become keys: "span rule on the columns" becomes "span-columns", and each cell becomes a [column,
// row] pair.
TEST_F(CheckCommandTest, SaysTheSameAsJson)
{
    const ToolRun run = RunTool({"check", Path("outcomes.dat"), "--json"});
    EXPECT_EQ(run.status, 1);
    const auto expected = nlohmann::json::parse(R"([
        {"index": 0, "name": "fine pair", "ok": true},
        {"index": 1, "name": "nothing", "ok": false, "rule": "empty"},
        {"index": 2, "name": "alone", "ok": false, "rule": "neighbour", "colour": 2, "cells": [[1, 1]]},
        {"index": 3, "name": "corner", "ok": false, "rule": "diagonal", "colour": 3, "cells": [[2, 1], [3, 2]]},
        {"index": 4, "name": "column gap", "ok": false, "rule": "span-columns", "colour": 4,
         "cells": [[2, 1], [5, 1]]},
        {"index": 5, "name": "row gap", "ok": false, "rule": "span-rows", "colour": 5,
         "cells": [[1, 1], [2, 1], [3, 3], [4, 3]]},
        {"index": 6, "name": "both gaps", "ok": false, "rule": "span-columns", "colour": 6,
         "cells": [[2, 1], [4, 3]]}])");
    EXPECT_EQ(nlohmann::json::parse(run.out), expected) << run.out;
}

// Every sample package that the build placed in the program folder passes check.
class SamplePackages : public ::testing::TestWithParam<const char*> { };

// A sample package must pass with status 0, and its output must hold at least board 0's line.
TEST_P(SamplePackages, PassCheck)
{
    // SamplePackage resolves the name in the program folder that the build fills, not in the
    // scratch folder.
    const ToolRun run = RunTool({"check", SamplePackage(GetParam()).string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("0 \""), std::string::npos) << run.out;
}

// One test instance per shipped package.
INSTANTIATE_TEST_SUITE_P(Samples, SamplePackages, ::testing::Values("Przyklady.dat", "Samples.dat"));

}  // namespace
