// What the loader forgives in a file another program wrote, check names: which board, which
// element and value, and what was made of it. --strict fails on it; show and export say the
// file was not clean.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "ToolTestSupport.h"
#include "core/packagefile/PackageFile.h"
#include "core/packagefile/PackageText.h"
#include "pack/NameText.h"

namespace {

// Ten letters, all within a to k, so a row made of it raises no warning.
const std::string Fine = "aakkkkkkkk";

// Wraps board elements in a package with a name, an author and a count; the count defaults to 1,
// and a test can pass another to make boards fall past it.
std::string Package(const std::string& content, const std::string& count = "1")
{
    return Element("Zestaw", Leaf("NameZ", "P") + Leaf("Autor", "A") + Leaf("Il", count) + content);
}

// A name whose stored value holds an "A", with that "A" changed to ":", which lies between
// "+" and "z" but outside the alphabet and so reads as the same zero bits.
std::pair<std::string, std::string> NameWithForeignBase64Character()
{
    // Takes the first byte whose enciphered one-byte name holds an "A"; the name is returned
    // beside the altered text so the expected warning can show the name as it is read.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string name(1, static_cast<char>(byte));
        std::string stored = EncipherField(name);
        const std::size_t at = stored.find('A');
        if (at != std::string::npos) {
            stored[at] = ':';
            return {name, stored};
        }
    }
    return {};
}

// One malformed file, the warning line check must print for it, and where the JSON report puts
// that warning.
struct Irregularity {
    const char* what;
    std::string document;
    std::string warning;  // the line check prints
    bool aboutABoard;  // in the board's JSON entry, else on standard error
};

std::vector<Irregularity> Irregularities()
{
    const auto [foreignName, foreignStored] = NameWithForeignBase64Character();
    const std::string rows = Rows({Fine});
    return {
        {"short row", Package(Plan(0, "B", {"aa"})),
         "warning: board 0 \"B\": W1 \"aa\": 2 letters instead of ten; the missing cells read as empty", true},
        {"long row", Package(Plan(0, "B", {Fine + "a"})),
         "warning: board 0 \"B\": W1 \"aakkkkkkkka\": 11 letters instead of ten; those past the tenth are ignored", true},
        {"other letters", Package(Plan(0, "B", {"aaKkkkkkkz"})),
         "warning: board 0 \"B\": W1 \"aaKkkkkkkz\": letters other than a to k read as empty cells", true},
        {"Base64 character outside the alphabet", Package(Element("Plan0", Element("Nm", foreignStored) + rows)),
         "warning: board 0 \"" + PrintableName(foreignName) + "\": Nm \"" + foreignStored
             + "\": not plain Base64; characters outside its alphabet read as zero bits",
         true},
        {"board name that cannot be deciphered", Package(Element("Plan0", Element("Nm", "no base64") + rows)),
         "warning: board 0 \"\": Nm \"no base64\": cannot be deciphered; read as empty", true},
        {"missing board name", Package(Element("Plan0", rows)), "warning: board 0 \"\": Nm: missing; read as empty", true},
        {"package name that cannot be deciphered",
         Element("Zestaw", Element("NameZ", "???") + Leaf("Autor", "A") + Leaf("Il", "1") + Plan(0, "B", {Fine})),
         "warning: package: NameZ \"???\": cannot be deciphered; read as empty", false},
        {"count smaller than the boards present", Package(Plan(0, "B", {Fine}) + Plan(1, "C", {Fine})),
         "warning: board 1: Plan1: a board past the count of 1; not loaded", false},
        {"repeated board element", Package(Plan(0, "B", {Fine}) + Plan(0, "C", {Fine})),
         "warning: board 0 \"B\": Plan0: repeated; only the first one is read", true},
    };
}

class CheckWarnings : public ScratchFolderTest { };

// For every case the same file is checked as text, as JSON and with --strict, then shown and
// exported.
TEST_F(CheckWarnings, NameEachIrregularityInTextAndJson)
{
    for (const Irregularity& c : Irregularities()) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(Path("p.dat"), c.document);

        const ToolRun text = RunTool({"check", Path("p.dat")});
        EXPECT_NE(text.out.find(c.warning + "\n"), std::string::npos) << text.out << text.err;

        const ToolRun json = RunTool({"check", Path("p.dat"), "--json"});
        const nlohmann::json report = nlohmann::json::parse(json.out);
        // The JSON "problem" is the text after the last ": ", e.g. "2 letters instead of ten; the
        // missing cells read as empty" for the short row.
        const std::string description = c.warning.substr(c.warning.rfind(": ") + 2);
        if (c.aboutABoard) {
            // A warning about a loaded board sits in the first board entry's "warnings" array.
            ASSERT_TRUE(report.at(0).contains("warnings")) << json.out;
            EXPECT_EQ(report[0]["warnings"].at(0)["problem"], description) << json.out;
        } else {
            // A warning with no loaded board to hold it goes to standard error, prefixed with the
            // tool and command name.
            EXPECT_NE(json.err.find("brikko-pack check: " + c.warning), std::string::npos) << json.err;
        }

        // Any warning makes --strict exit with 1, while show and export still exit with 0 and only
        // add a note.
        EXPECT_EQ(RunTool({"check", Path("p.dat"), "--strict"}).status, 1);
        for (const char* command : {"show", "export"}) {
            const ToolRun shown = RunTool({command, Path("p.dat")});
            EXPECT_EQ(shown.status, 0) << command;
            EXPECT_NE(shown.err.find("brikko-pack " + std::string(command) + ": warning: " + Path("p.dat") + " is not clean"),
                      std::string::npos)
                << command << ": " << shown.err;
        }
    }
}

// A value in the JSON report is cut, with its whole length beside it.
TEST_F(CheckWarnings, ALongValueIsCutInBothReports)
{
    // A row of 100010 letters: the ten of Fine followed by 100000 more.
    WriteFileBytes(Path("p.dat"), Package(Plan(0, "B", {Fine + std::string(100'000, 'k')})));
    const ToolRun text = RunTool({"check", Path("p.dat")});
    // The text report shows only the start of the value with "..." and its full byte count, so the
    // whole output stays under 400 bytes.
    EXPECT_NE(text.out.find("W1 \"aakkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\" (100010 bytes): 100010 letters"), std::string::npos)
        << text.out.substr(0, 500);
    EXPECT_LT(text.out.size(), 400u);
    const nlohmann::json report = nlohmann::json::parse(RunTool({"check", Path("p.dat"), "--json"}).out);
    // The JSON value is cut to 64 bytes, and valueBytes keeps the full length.
    EXPECT_EQ(report[0]["warnings"][0]["value"].get<std::string>().size(), 64u);
    EXPECT_EQ(report[0]["warnings"][0]["valueBytes"], 100010);
}

// Past the warnings the reader keeps, check lists those and says how many more there were, in
// text and beside the JSON; --strict fails on them, and show counts them all.
TEST_F(CheckWarnings, SayHowManyMoreThereWerePastTheKeptOnes)
{
    // One case past the kept warnings and many past them, covering the singular and plural
    // wording.
    const struct {
        std::size_t more;
        std::string line;
    } rows[] = {
        {1, "... and 1 more warning, not listed (only the first 500 are kept)"},
        {2500, "... and 2500 more warnings, not listed (only the first 500 are kept)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.more);
        std::string boards;
        // Empty boards Plan1 onwards under a count of 0, so every board is past the count and
        // yields one warning; the 500th kept one is board 500.
        for (std::size_t i = 1; i <= MaxKeptWarnings + row.more; ++i)
            boards += "<Plan" + std::to_string(i) + "/>";
        WriteFileBytes(Path("p.dat"), Package(boards, "0"));

        const ToolRun text = RunTool({"check", Path("p.dat")});
        EXPECT_EQ(text.status, 0) << text.err;
        // The kept warnings plus the summary line, one line each; without --strict the status is
        // still 0.
        EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), static_cast<std::ptrdiff_t>(MaxKeptWarnings + 1));
        EXPECT_NE(
            text.out.find("warning: board 500: Plan500: a board past the count of 0; not loaded\nwarning: " + row.line + "\n"),
            std::string::npos)
            << text.out.substr(text.out.size() - std::min<std::size_t>(text.out.size(), 300));

        const ToolRun json = RunTool({"check", Path("p.dat"), "--json"});
        // No board is loaded, so the array is empty and the summary goes to standard error.
        EXPECT_EQ(json.out, "[]\n");
        EXPECT_NE(json.err.find("\nbrikko-pack check: warning: " + row.line + "\n"), std::string::npos)
            << json.err.substr(json.err.size() - std::min<std::size_t>(json.err.size(), 300));

        EXPECT_EQ(RunTool({"check", Path("p.dat"), "--strict"}).status, 1);
        // show counts every irregularity, kept or not, e.g. 501 for the first row.
        EXPECT_NE(RunTool({"show", Path("p.dat")})
                      .err.find("is not clean: " + std::to_string(MaxKeptWarnings + row.more) + " irregularities"),
                  std::string::npos);
    }
}

// The files the writer makes are clean: no warning, and --strict passes.
TEST_F(CheckWarnings, AFileTheWriterMadeIsClean)
{
    const std::string sample = SamplePackage("Samples.dat").string();
    const ToolRun strict = RunTool({"check", sample, "--strict"});
    EXPECT_EQ(strict.status, 0) << strict.out << strict.err;
    EXPECT_EQ(strict.out.find("warning"), std::string::npos) << strict.out;
    EXPECT_TRUE(RunTool({"show", sample}).err.empty());
}

}  // namespace
