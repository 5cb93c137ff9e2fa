/*
 * Checks texts that hold several boards. BoardsClipboardText writes them one after another in the
 * single-board form, and ParseClipboardBoards reads them all back from LF, CR LF or CR text, while
 * ParseClipboardBoard takes just the first. After a complete board, text that does not begin with
 * a header line ends the list and is ignored. A board that does begin but is faulty refuses the
 * whole paste, reported as NameTooLong or NotABoard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BoardText.h"
#include "core/clipboard/BoardClipboardText.h"
#include "core/encoding/AnsiText.h"

namespace {

// Boards that differ in every cell character and in their names.
std::vector<Board> SomeBoards()
{
    // Board 1's column 3 holds colours 1 to 10 from the top, so together the boards use each cell
    // character.
    std::vector<Board> boards = {
        {"First", CellsFromList({{1, 1}, {1, 2}}, 10)},
        {"", CellsFromList({{10, 10}}, 9)},
        {Utf16ToAnsi(u"Żółć ŁÓDŹ"), CellsFromList({{4, 7}, {5, 7}}, 3)},
    };
    for (int y = 1; y <= 10; ++y)
        PutCells(boards[1].cells, {{3, y}}, y);
    return boards;
}

std::string WithLineEnds(const std::string& text, const std::string& lineEnd)
{
    std::string changed;
    for (const char c : text)
        changed += c == '\n' ? lineEnd : std::string(1, c);
    return changed;
}

TEST(BoardsClipboardText, OneTwoAndThreeBoardsComeBackWithEveryLineEnd)
{
    const std::vector<Board> all = SomeBoards();
    for (std::size_t count = 1; count <= all.size(); ++count) {
        const std::vector<Board> boards(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
        const std::string text = BoardsClipboardText(boards);
        std::string oneByOne;
        for (const Board& board : boards)
            oneByOne += BoardClipboardText(board);
        EXPECT_EQ(text, oneByOne) << count;

        for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
            SCOPED_TRACE(testing::Message() << count << " boards, line end " << testing::PrintToString(lineEnd));
            const std::string pasted = WithLineEnds(text, lineEnd);
            const auto parsed = ParseClipboardBoards(pasted);
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(*parsed, boards);
            // Paste of one board takes the first of several.
            EXPECT_EQ(ParseClipboardBoard(pasted), boards.front());
        }
    }
    // Zero boards give empty text, which ParseClipboardBoards refuses, as the "empty text" case
    // below shows.
    EXPECT_EQ(BoardsClipboardText({}), "");
    EXPECT_EQ(BoardsClipboardText({all[2]}), BoardClipboardText(all[2]));
}

TEST(ParseClipboardBoards, AnyFaultyBoardRefusesAllAndWhatFollowsTheLastIsIgnored)
{
    const std::vector<Board> boards = SomeBoards();
    const std::string first = BoardClipboardText(boards[0]);
    const std::string second = BoardClipboardText(boards[1]);
    Board longName = boards[1];
    longName.name = std::string(MaxNameLength + 1, 'n');
    // Eleven bytes are the last column line: ten cells and its "\n".
    const std::string withoutLastColumn = second.substr(0, second.size() - 11);
    std::string badCell = second;
    // size - 2 is the last cell of the last column, just before the final "\n". '0' is no cell
    // character.
    badCell[second.size() - 2] = '0';

    constexpr auto NotABoard = ClipboardRefusal::NotABoard;
    constexpr auto NameTooLong = ClipboardRefusal::NameTooLong;
    const struct {
        const char* what;
        std::string text;
        int boards;  // -1: refused
        ClipboardRefusal why;
    } cases[] = {
        {"second board cut short", first + withoutLastColumn, -1, NotABoard},
        {"second board's last column without its last cell", first + second.substr(0, second.size() - 2), -1, NotABoard},
        {"second board with a wrong cell", first + badCell, -1, NotABoard},
        {"second board's name too long", first + BoardClipboardText(longName), -1, NameTooLong},
        {"first board's name too long", BoardClipboardText(longName) + first, -1, NameTooLong},
        {"a header line that begins no board", first + "xyz0 and no more", -1, NotABoard},
        {"empty text", "", -1, NotABoard},
        {"garbage after a complete board", first + "garbage\n" + second, 1, NotABoard},
        {"a blank line between boards", first + "\n" + second, 1, NotABoard},
        {"the header not at the start of the line", first + " " + second, 1, NotABoard},
        {"part of a header", first + "xyz", 1, NotABoard},
        {"three boards and garbage", first + second + first + "xyz1", 3, NotABoard},
    };
    for (const auto& c : cases) {
        // Started at the other reason, so that a refusal that sets none is seen.
        ClipboardRefusal why = c.why == NotABoard ? NameTooLong : NotABoard;
        const auto parsed = ParseClipboardBoards(c.text, &why);
        if (c.boards < 0) {
            EXPECT_FALSE(parsed.has_value()) << c.what;
            EXPECT_EQ(why, c.why) << c.what;
        } else {
            ASSERT_TRUE(parsed.has_value()) << c.what;
            EXPECT_EQ(parsed->size(), static_cast<std::size_t>(c.boards)) << c.what;
            // When later text is ignored, the boards before it must still come back intact.
            EXPECT_EQ(parsed->front(), boards[0]) << c.what;
        }
    }
}

// A paste of a whole large package: reading it must not go back over what it has read.
TEST(ParseClipboardBoards, ReadsOneHundredThousandBoards)
{
    std::vector<Board> boards(100'000);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // Each board gets its own name and one coloured cell at i modulo the cell count, roughly
        // 12 MB of text in all.
        boards[i].name = "Board " + std::to_string(i);
        boards[i].cells[i % boards[i].cells.size()] = static_cast<StoredCell>(i % 10 + 1);
    }
    const std::string text = BoardsClipboardText(boards);
    const auto parsed = ParseClipboardBoards(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, boards);
}

}  // namespace
