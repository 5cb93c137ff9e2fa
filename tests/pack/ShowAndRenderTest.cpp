// show and render: what a person sees of a package.

#include <gtest/gtest.h>

#include <QImage>

#include <nlohmann/json.hpp>

#include <sstream>

#include "ToolTestSupport.h"
#include "core/encoding/AnsiText.h"
#include "pack/NameText.h"
#include "support/BoardText.h"
#include "pack/ContactSheet.h"
#include "pack/PackageFiles.h"

namespace {

// Packages are written with the library, so show and render are tested on known bytes. An ASSERT
// inside this void helper only returns from the helper, and the calling test then continues.
class ShowAndRender : public ScratchFolderTest {
protected:
    void WritePackage(const std::string& name, const Package& package)
    {
        std::ostringstream err;
        ASSERT_TRUE(WritePackageFile(Path(name), package, err)) << err.str();
    }
};

// The first aggregate field is the author, "Autor". The package and board names hold code page
// 1250 bytes. Colour 3 fills cells (1,1) and (2,1).
Package OneBoard()
{
    Board board{"Pierwsza \xB9", CellsFromList({{1, 1}, {2, 1}}, 3)};
    return Package{"Autor", "Zestaw \xBF\xF3\xB3w", {board}};
}

// Show prints the header lines, a blank line, the board's index and name separated by two spaces,
// then all ten rows as letters indented by three spaces.
TEST_F(ShowAndRender, ShowPrintsNamesInUtf8AndRowsAsLetters)
{
    WritePackage("p.dat", OneBoard());
    const ToolRun run = RunTool({"show", Path("p.dat")});
    EXPECT_EQ(run.status, 0) << run.err;
    std::string rows;
    for (int y = 1; y <= 10; ++y)
        rows += y == 1 ? "   cckkkkkkkk\n" : "   kkkkkkkkkk\n";
    EXPECT_EQ(run.out, "Package: Zestaw żółw\nAuthor:  Autor\nBoards:  1\n\n0  Pierwsza ą\n" + rows);
}

// With the colour flag set, each cell is a 24-bit background escape followed by two spaces, so
// each cell is two columns wide. Each row ends with a reset, and no letters are printed.
TEST_F(ShowAndRender, ShowDrawsCellsInTileColoursOnATerminal)
{
    WritePackage("p.dat", OneBoard());
    const ToolRun run = RunTool({"show", Path("p.dat")}, "", true);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string red = "\x1b[48;2;138;41;60m  ";
    const std::string white = "\x1b[48;2;254;254;254m  ";
    std::string white8;
    for (int i = 0; i < 8; ++i)
        white8 += white;
    // This is row 1: two colour-3 cells followed by eight empty ones.
    EXPECT_NE(run.out.find("\n   " + red + red + white8 + "\x1b[0m\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("cckkkkkkkk"), std::string::npos);
}

// A name read from a file must not drive the terminal: its control characters are shown.
TEST_F(ShowAndRender, ShowAndCheckShowControlCharactersOfNamesAsEscapes)
{
    Package package = OneBoard();
    package.name = "Clear\x1B[2J\x81";
    package.boards[0].name = "Bell\a";
    WritePackage("p.dat", package);
    // The package name's escape sequence, the board name's bell and byte 0x81 all come out as \xHH
    // text, even with colour on.
    const ToolRun show = RunTool({"show", Path("p.dat")}, "", true);
    EXPECT_EQ(show.out.rfind("Package: Clear\\x1B[2J\\x81\n", 0), 0u) << show.out;
    EXPECT_NE(show.out.find("0  Bell\\x07\n"), std::string::npos) << show.out;
    EXPECT_EQ(RunTool({"check", Path("p.dat")}).out, "0 \"Bell\\x07\": ok\n");
}

// A name longer than the pieces it is written in, of every byte value, comes out as the whole
// name converted at once: in show and check as printable text, in check --json as the JSON
// string of its UTF-8.
TEST_F(ShowAndRender, ALongNameOfEveryByteIsWrittenAsAShortOneIs)
{
    // The name is 51,200 bytes long: it cycles through all 256 byte values, including 0, 200
    // times.
    std::string name;
    for (int i = 0; i < 256 * 200; ++i)
        name += static_cast<char>(i);
    Package package = OneBoard();
    package.name = name;
    package.boards[0].name = name;
    WritePackage("p.dat", package);
    // The expected forms are built by converting the whole name at once, then made printable, or
    // dumped as JSON for --json.
    const std::string utf8 = Utf16ToUtf8(AnsiToUtf16(name));
    const std::string printable = PrintableText(utf8);

    const ToolRun show = RunTool({"show", Path("p.dat")});
    EXPECT_EQ(show.out.rfind("Package: " + printable + "\n", 0), 0u);
    EXPECT_NE(show.out.find("\n0  " + printable + "\n"), std::string::npos);
    EXPECT_EQ(RunTool({"check", Path("p.dat")}).out.rfind("0 \"" + printable + "\": ok\n", 0), 0u);
    const ToolRun json = RunTool({"check", Path("p.dat"), "--json"});
    // check --json output is compact, with no spaces, and must contain the name exactly as
    // nlohmann::json dumps its UTF-8.
    EXPECT_NE(json.out.find("{\"index\":0,\"name\":" + nlohmann::json(utf8).dump() + ",\"ok\":true}"), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(json.out)[0]["name"], utf8);
}

// The sample has 13 boards. The default of 5 per row gives 3 rows, since 13/5 rounded up is 3.
// With --columns 3 there are 5 rows. Each size is the slot count times the slot size plus one more
// margin.
TEST_F(ShowAndRender, RenderLaysOutBoardsInRowsOfTheGivenCount)
{
    const std::string sample = SamplePackage("Samples.dat").string();  // 13 boards
    ASSERT_EQ(RunTool({"render", sample, "-o", Path("five.png")}).status, 0);
    const ToolRun three = RunTool({"render", sample, "-o", Path("three.png"), "--columns", "3"});
    ASSERT_EQ(three.status, 0) << three.err;

    constexpr int slotWidth = ContactSheetLayout::BoardPixels + ContactSheetLayout::Margin;
    constexpr int slotHeight = ContactSheetLayout::BoardPixels + ContactSheetLayout::CaptionHeight + ContactSheetLayout::Margin;
    const QImage five(QString::fromStdString(Path("five.png")));
    EXPECT_EQ(five.size(), QSize(5 * slotWidth + ContactSheetLayout::Margin, 3 * slotHeight + ContactSheetLayout::Margin));
    const QImage threeSheet(QString::fromStdString(Path("three.png")));
    EXPECT_EQ(threeSheet.size(), QSize(3 * slotWidth + ContactSheetLayout::Margin, 5 * slotHeight + ContactSheetLayout::Margin));

    // Board 0 ("Stripes") starts with a row of colour 1: orange near its first tile's corner.
    const QColor corner = five.pixelColor(ContactSheetLayout::Margin + 4, ContactSheetLayout::Margin + 4);
    EXPECT_GT(corner.red(), 200);
    EXPECT_LT(corner.blue(), 120);
}

// A package with no boards makes render exit with 2 and create no PNG.
TEST_F(ShowAndRender, RenderRefusesAPackageWithoutBoards)
{
    WritePackage("empty.dat", Package{"A", "N", {}});
    const ToolRun run = RunTool({"render", Path("empty.dat"), "-o", Path("s.png")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("holds no boards"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Path("s.png")));
}

}  // namespace
