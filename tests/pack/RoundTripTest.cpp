// import, export and what they do with broken input.

#include <gtest/gtest.h>

#include <sstream>

#include "ToolTestSupport.h"
#include "pack/PackageFiles.h"

namespace {

// A plain scratch folder for each test. The fixture adds nothing else.
class RoundTrip : public ScratchFolderTest { };

// Each sample is imported into p.dat and then exported twice, once to standard output and once
// with -o. Both results must equal the source bytes. p.dat is overwritten on each pass.
TEST_F(RoundTrip, ImportThenExportGivesTheSameJson)
{
    for (const char* sample : {"Przyklady.json", "Samples.json"}) {
        const std::string source = SampleSource(sample).string();
        ASSERT_EQ(RunTool({"import", source, "-o", Path("p.dat")}).status, 0);
        const ToolRun toStdout = RunTool({"export", Path("p.dat")});
        EXPECT_EQ(toStdout.status, 0) << toStdout.err;
        EXPECT_EQ(toStdout.out, ReadFileBytes(source)) << sample;
        ASSERT_EQ(RunTool({"export", Path("p.dat"), "-o", Path("p.json")}).status, 0);
        EXPECT_EQ(ReadFileBytes(Path("p.json")), ReadFileBytes(source)) << sample;
    }
}

// Names holding every byte value (code page 1250 and its five unassigned bytes) survive
// the trip through UTF-8 JSON unchanged, and so do names of any length the reader takes:
// what brikko-pack writes, it reads.
TEST_F(RoundTrip, ExportThenImportGivesAByteIdenticalPackage)
{
    // Holds bytes 1 to 255, each once; byte 0 is left out.
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    const struct {
        const char* what;
        std::string name, author;
    } cases[] = {
        {"every byte", everyByte, "Autor \xA3\xF3\x9F"},
        {"a name one past the dialogs' limit", std::string(MaxNameLength + 1, 'n'), "a"},
        {"names of a million characters", std::string(1'000'000, '\xA3'), std::string(1'000'000, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second board is default-constructed and then filled with colour 7 in every cell, so
        // the package has one empty board and one full one.
        Package package{c.name, c.author, {Board{c.name, EmptyBoardCells()}, Board{}}};
        package.boards[1].cells.fill(7);
        std::ostringstream err;
        // The reference file a.dat is written by the library, not by the tool. The tool's export
        // and import must then reproduce it exactly.
        ASSERT_TRUE(WritePackageFile(Path("a.dat"), package, err)) << err.str();

        ASSERT_EQ(RunTool({"export", Path("a.dat"), "-o", Path("a.json")}).status, 0);
        const ToolRun imported = RunTool({"import", Path("a.json"), "-o", Path("b.dat")});
        ASSERT_EQ(imported.status, 0) << imported.err;
        // The bytes of b.dat and a.dat are compared, not the parsed packages, so any change in the
        // file encoding fails the test.
        EXPECT_EQ(ReadFileBytes(Path("b.dat")), ReadFileBytes(Path("a.dat")));
    }
}

// The file name "-" makes import read the document from the text passed as the tool's standard
// input.
TEST_F(RoundTrip, ImportReadsStandardInput)
{
    const ToolRun run = RunTool({"import", "-", "-o", Path("p.dat")}, ReadFileBytes(SampleSource("Samples.json")));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(RunTool({"export", Path("p.dat")}).out, ReadFileBytes(SampleSource("Samples.json")));
}

// "@" alone expands to the scratch folder itself. The folder_as_json case uses this.
struct BrokenInput {
    const char* what;
    std::vector<std::string> args;  // "@x" is the scratch file x
    std::string message;  // expected in standard error
};

void PrintTo(const BrokenInput& c, std::ostream* os)
{
    *os << c.what;
}

// Each test gets a good package, a package cut in half, a JSON file missing its last 3 bytes, two
// JSON files with one row damaged, and three outputs holding "keep me".
class BrokenInputs : public ScratchFolderTest, public ::testing::WithParamInterface<BrokenInput> {
protected:
    // Inputs of every kind, and an output that already exists and must survive.
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ASSERT_EQ(RunTool({"import", SampleSource("Samples.json").string(), "-o", Path("good.dat")}).status, 0);
        const std::string good = ReadFileBytes(Path("good.dat"));
        WriteFileBytes(Path("truncated.dat"), good.substr(0, good.size() / 2));
        const std::string json = ReadFileBytes(SampleSource("Samples.json"));
        WriteFileBytes(Path("bad.json"), json.substr(0, json.size() - 3));
        // The expectations rely on the sample's content. "aaaaaaaaaa" must be the first row of
        // board 0, and the first "bbbbbbbbbb" must be row 1 of board 0, which matches rows[1] in
        // the message.
        WriteFileBytes(Path("nine.json"), Replaced(json, "\"aaaaaaaaaa\"", "\"aaaaaaaaa\""));
        WriteFileBytes(Path("letter.json"), Replaced(json, "\"bbbbbbbbbb\"", "\"bbbbbzbbbb\""));
        WriteFileBytes(Path("out.dat"), "keep me");
        WriteFileBytes(Path("out.json"), "keep me");
        WriteFileBytes(Path("out.png"), "keep me");
    }

    // Replaces only the first match. If from is absent, find returns npos and std::string::replace
    // throws std::out_of_range.
    static std::string Replaced(std::string text, const std::string& from, const std::string& to)
    {
        text.replace(text.find(from), from.size(), to);
        return text;
    }

    std::vector<std::string> CommandArguments() const
    {
        // A "@" prefix turns an argument into a scratch path; all other arguments are passed
        // unchanged.
        std::vector<std::string> args = GetParam().args;
        for (std::string& arg : args)
            if (arg[0] == '@')
                arg = Path(arg.substr(1));
        return args;
    }
};

// The folder is listed before and after the run. The two lists must be equal, so a failing command
// may neither leave a new file behind nor delete one.
TEST_P(BrokenInputs, GiveStatusTwoAClearMessageAndWriteNothing)
{
    const auto before = FolderEntries();
    const ToolRun run = RunTool(CommandArguments());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(FolderEntries(), before);
    // The existing output files must keep their contents, so a refused command must not truncate
    // its -o target.
    for (const char* output : {"out.dat", "out.json", "out.png"})
        EXPECT_EQ(ReadFileBytes(Path(output)), "keep me");
}

// The "no/" folder never exists, so writing there fails after the input was read successfully.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BrokenInputs,
    ::testing::Values(
        BrokenInput{"missing_package", {"check", "@missing.dat"}, "missing.dat: cannot open: No such file or directory"},
        BrokenInput{"truncated_package", {"show", "@truncated.dat"}, "truncated.dat: broken package: "},
        BrokenInput{"truncated_export", {"export", "@truncated.dat", "-o", "@out.json"}, "broken package: "},
        BrokenInput{"missing_render", {"render", "@missing.dat", "-o", "@out.png"}, "cannot open: "},
        BrokenInput{"not_a_package", {"check", "@bad.json"}, "bad.json: not a package file"},
        BrokenInput{"missing_json", {"import", "@missing.json", "-o", "@out.dat"}, "cannot open: No such file"},
        BrokenInput{"folder_as_json", {"import", "@", "-o", "@out.dat"}, "not a regular file (a folder)"},
        BrokenInput{"bad_json", {"import", "@bad.json", "-o", "@out.dat"}, "bad.json: parse error at line"},
        BrokenInput{"nine_letters", {"import", "@nine.json", "-o", "@out.dat"}, "boards[0].rows[0]: a row needs ten letters"},
        BrokenInput{"unknown_letter",
                    {"import", "@letter.json", "-o", "@out.dat"},
                    "boards[0].rows[1]: character 6 of \"bbbbbzbbbb\" is not a cell letter"},
        BrokenInput{
            "no_folder_for_import", {"import", SampleSource("Samples.json").string(), "-o", "@no/out.dat"}, "cannot write"},
        BrokenInput{"no_folder_for_output", {"export", "@good.dat", "-o", "@no/out.json"}, "cannot write"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
