/*
 * Checks the text form of one board. The form is a header line "xyz0", the name line, then ten
 * lines of ten cell characters each; line x holds column x, and character y is row y.
 * BoardClipboardText writes this form with "\n" line ends, and ParseClipboardBoard reads it back
 * into a Board or refuses it, optionally reporting a ClipboardRefusal. The cases fix which
 * deviations the parser tolerates and which it refuses, and a random round trip shows that copy
 * then parse returns the same board.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/BoardText.h"
#include "core/clipboard/BoardClipboardText.h"

namespace {

// A board made only of such columns parses to EmptyBoardCells, so 'a' is an empty cell.
const std::string EmptyColumn = "aaaaaaaaaa";

TEST(BoardClipboardText, WorkedExampleByteForByte)
{
    Board board{"Abc", CellsFromList({{1, 1}})};
    // Colour 10 is written 'b', so column 2's line reads "baaaaaaaaa", while cell (1,1) from
    // CellsFromList shows as '1'.
    PutCells(board.cells, {{2, 1}}, 10);

    const std::string text = BoardClipboardText(board);
    EXPECT_EQ(text,
              "xyz0\nAbc\n1aaaaaaaaa\nbaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\n"
              "aaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\n");
    // "xyz0\n" is 5 bytes, the name's line end is 1 and the ten column lines of eleven bytes are
    // 110, giving 116, plus 3 for "Abc".
    EXPECT_EQ(text.size(), 116u + 3u);
}

TEST(BoardClipboardText, RunsColumnByColumnWithEveryCellCharacter)
{
    Board board{"", EmptyBoardCells()};
    for (int y = 1; y <= 10; ++y)
        PutCells(board.cells, {{4, y}}, y);  // column 4 holds colours 1 .. 10 from the top
    PutCells(board.cells, {{10, 10}}, 3);
    const std::string text = BoardClipboardText(board);
    EXPECT_EQ(text.substr(0, 6), "xyz0\n\n");
    // With an empty name the first column line starts at offset 6 and each line is 11 bytes, so
    // column 4 is at 6 + 3 * 11.
    EXPECT_EQ(text.substr(6 + 3 * 11, 11), "123456789b\n");
    EXPECT_EQ(text.substr(6 + 9 * 11, 11), "aaaaaaaaa3\n");
}

// A well-formed board text with the given first line, line end and column lines.
std::string BoardTextWith(const std::string& firstLine, const std::string& lineEnd,
                          std::vector<std::string> columns = std::vector<std::string>(10, EmptyColumn))
{
    std::string text = firstLine + lineEnd + "Name" + lineEnd;
    for (const std::string& column : columns)
        text += column + lineEnd;
    return text;
}

std::vector<std::string> ColumnsWithFirst(const std::string& first)
{
    std::vector<std::string> columns(10, EmptyColumn);
    columns[0] = first;
    return columns;
}

std::string WithoutLastCharacter(std::string text)
{
    text.pop_back();
    return text;
}

TEST(ParseClipboardBoard, AcceptsAndRefusesAsTheFormatSays)
{
    std::vector<std::string> nineColumns(9, EmptyColumn);
    // Twelve column lines are two more than the format needs; the parser ignores lines after the
    // twelfth.
    std::vector<std::string> twelveColumns(12, "1111111111");
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"LF line ends", BoardTextWith("xyz0", "\n"), true},
        {"CR LF line ends", BoardTextWith("xyz0", "\r\n"), true},
        {"CR line ends", BoardTextWith("xyz0", "\r"), true},
        {"no line end after the last column", WithoutLastCharacter(BoardTextWith("xyz0", "\n")), true},
        {"words after the header", BoardTextWith("xyz0 and more words", "\n"), true},
        {"characters after the tenth", BoardTextWith("xyz0", "\n", ColumnsWithFirst("1234567891b?k0")), true},
        {"lines after the twelfth", BoardTextWith("xyz0", "\n", twelveColumns), true},
        {"empty text", "", false},
        {"shorter than the header", "xyz", false},
        {"header alone", "xyz0", false},
        {"header and line end alone", "xyz0\n", false},
        {"header and name only", "xyz0\nName\n", false},
        {"header in capitals", BoardTextWith("XYZ0", "\n"), false},
        {"other header", BoardTextWith("xyz1", "\n"), false},
        {"header not at the start", " " + BoardTextWith("xyz0", "\n"), false},
        {"nine column lines", BoardTextWith("xyz0", "\n", nineColumns), false},
        {"column of nine characters", BoardTextWith("xyz0", "\n", ColumnsWithFirst("aaaaaaaaa")), false},
        {"package-file letter k", BoardTextWith("xyz0", "\n", ColumnsWithFirst("aaaakaaaaa")), false},
        {"digit 0", BoardTextWith("xyz0", "\n", ColumnsWithFirst("0aaaaaaaaa")), false},
        {"capital A", BoardTextWith("xyz0", "\n", ColumnsWithFirst("aaaaaaaaaA")), false},
        {"blank in a column", BoardTextWith("xyz0", "\n", ColumnsWithFirst("aaaa aaaaa")), false},
        {"blank line after every line", BoardTextWith("xyz0", "\n\n"), false},
    };
    // With "\n\n" line ends the second line is blank and read as an empty name, so "Name" falls
    // where the first column line belongs.
    for (const Case& c : cases)
        EXPECT_EQ(ParseClipboardBoard(c.text).has_value(), c.accepted) << c.what;
}

// The name line may hold MaxNameLength characters and no more; a longer one refuses the
// board and says so, while a text that is no board at all says that instead.
TEST(ParseClipboardBoard, RefusesANameLongerThanTheLimitAndSaysWhy)
{
    // A default Board, so only the name line differs between the cases.
    const auto withName = [](const std::string& name) {
        Board board;
        board.name = name;
        return BoardClipboardText(board);
    };
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
        ClipboardRefusal why;
    };
    // 100u << 20 is 104,857,600 name characters, still reported as NameTooLong. When the text
    // stops after a long name, the missing columns win and the reason is NotABoard.
    const Case cases[] = {
        {"name of the longest length", withName(std::string(MaxNameLength, 'n')), true, ClipboardRefusal::NotABoard},
        {"name one character longer", withName(std::string(MaxNameLength + 1, 'n')), false, ClipboardRefusal::NameTooLong},
        {"100 MB name", withName(std::string(100u << 20, 'n')), false, ClipboardRefusal::NameTooLong},
        {"long name, no board", "xyz0\n" + std::string(MaxNameLength + 1, 'n') + "\n", false, ClipboardRefusal::NotABoard},
        {"no board", "text", false, ClipboardRefusal::NotABoard},
    };
    for (const Case& c : cases) {
        // Started at the other reason, so that a refusal that sets none is seen.
        ClipboardRefusal why = c.why == ClipboardRefusal::NotABoard ? ClipboardRefusal::NameTooLong : ClipboardRefusal::NotABoard;
        const std::optional<Board> board = ParseClipboardBoard(c.text, &why);
        EXPECT_EQ(board.has_value(), c.accepted) << c.what;
        // Only the longest-name case is accepted, so an accepted board must carry exactly
        // MaxNameLength characters. The reason is compared only on refusal.
        if (board)
            EXPECT_EQ(board->name.size(), MaxNameLength) << c.what;
        else
            EXPECT_EQ(why, c.why) << c.what;
    }
}

TEST(ParseClipboardBoard, ReadsNameAndCellsInPlace)
{
    std::vector<std::string> columns(10, EmptyColumn);
    // "XYZ" past the tenth character is ignored, as are the header's trailing word and the CR LF
    // line ends.
    columns[0] = "1aaaaaaaaaXYZ";
    columns[1] = "baaaaaaaaa";
    columns[9] = "aaaaaaaaa9";
    std::string text = "xyz0 trailing\r\n\r\n";  // empty name
    for (const std::string& column : columns)
        text += column + "\r\n";

    const auto board = ParseClipboardBoard(text);
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->name, "");
    // '1' at the start of column 1 is (1,1) colour 1, 'b' at the start of column 2 is (2,1) colour
    // 10, and the final '9' of column 10 is (10,10) colour 9.
    BoardCells expected = CellsFromList({{1, 1}});
    PutCells(expected, {{2, 1}}, 10);
    PutCells(expected, {{10, 10}}, 9);
    EXPECT_EQ(board->cells, expected);

    // A board of empty cells is a valid text; refusing it is the paste command's business.
    const auto empty = ParseClipboardBoard(BoardTextWith("xyz0", "\n"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->cells, EmptyBoardCells());
    EXPECT_EQ(empty->name, "Name");
}

TEST(ParseClipboardBoard, CopyThenParseGivesTheSameBoard)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> cellCode(1, 11);
    std::uniform_int_distribution<int> nameLength(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        Board board;
        for (StoredCell& cell : board.cells)
            cell = cellCode(random);
        for (int i = nameLength(random); i > 0; --i) {
            const char c = static_cast<char>(byte(random));
            if (c != '\r' && c != '\n')  // a name is one line of text
                board.name += c;
        }
        const std::string text = BoardClipboardText(board);
        // Up to 40 bytes are drawn, fewer once CR and LF are dropped; bytes above 127 stay in the
        // name as they are.
        EXPECT_EQ(text.size(), 116u + board.name.size());
        const auto parsed = ParseClipboardBoard(text);
        ASSERT_TRUE(parsed.has_value()) << round;
        EXPECT_EQ(*parsed, board) << round;
    }
}

}  // namespace
