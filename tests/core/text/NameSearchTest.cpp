/*
 * Tests searching board names. FoldForSearch lowers ASCII capitals and maps Polish letters to
 * plain lowercase, working byte by byte on the single-byte names. FindBoardByName folds each name
 * and looks for the text. It starts from the board after the current one, goes round past either
 * end, and ends at the current board itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding/AnsiText.h"
#include "core/text/NameSearch.h"

namespace {

// Board names are stored as single-byte text, so the UTF-16 test strings are converted first.
std::string Ansi(std::u16string_view text)
{
    return Utf16ToAnsi(text);
}

TEST(FoldForSearch, LowersLettersAndDropsPolishAccents)
{
    const struct {
        std::u16string text;
        std::string folded;
    } cases[] = {
        {u"ŁÓDŹ", "lodz"}, {u"Żółć", "zolc"}, {u"ąĄćĆęĘłŁńŃóÓśŚźŹżŻ", "aacceellnnoosszzzz"}, {u"AZaz@[`{09 -", "azaz@[`{09 -"},
        {u"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldForSearch(Ansi(c.text)), c.folded) << Ansi(c.text);
}

// Every byte that is neither an ASCII capital nor a Polish letter is kept, the accented
// letters of other languages, control characters and the code page's gaps included.
TEST(FoldForSearch, KeepsEveryOtherByte)
{
    // These are the only bytes FoldForSearch may change. Every other byte must come back
    // unchanged.
    const std::string changed = Ansi(u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż") + "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        if (changed.find(one) == std::string::npos) {
            EXPECT_EQ(FoldForSearch(one), one) << byte;
        }
    }
    EXPECT_EQ(FoldForSearch(Ansi(u"ČčÄäŠšŤťÉé")), Ansi(u"ČčÄäŠšŤťÉé"));
    // An embedded NUL is an ordinary byte here and does not end the string.
    EXPECT_EQ(FoldForSearch(std::string("A\0B", 3)), std::string("a\0b", 3));
}

// Each board gets the given name and empty cells. Only the name matters to the search.
std::vector<Board> BoardsNamed(const std::vector<std::u16string>& names)
{
    std::vector<Board> boards;
    for (const std::u16string& name : names)
        boards.push_back(Board{Ansi(name), EmptyBoardCells()});
    return boards;
}

TEST(FindBoardByName, FindsTheNextMatchingBoardGoingRoundTheEnds)
{
    const std::vector<Board> boards = BoardsNamed({
        u"Łódź nocą",  // 0
        u"Kraków",  // 1
        u"Zakopane",  // 2
        u"Gdańsk",  // 3
        u"stary KRAKOW",  // 4
        u"ababac",  // 5
        u"aaab",  // 6
    });
    constexpr auto F = SearchDirection::Forward;
    constexpr auto B = SearchDirection::Backward;
    // The search text is already folded, and only names are folded. A from of -1, or one past the
    // last index (7), means no current board: forward starts at 0 and backward at 6. Empty text
    // never matches.
    const struct {
        const char* what;
        std::string text;
        int from;
        SearchDirection direction;
        int found;
    } cases[] = {
        {"forward to the next", "krakow", 0, F, 1},
        {"forward skips the start", "krakow", 1, F, 4},
        {"forward round the end", "krakow", 4, F, 1},
        {"backward to the previous", "krakow", 4, B, 1},
        {"backward skips the start", "krakow", 3, B, 1},
        {"backward round the start", "krakow", 1, B, 4},
        {"no current board, forward from the first", "krakow", -1, F, 1},
        {"no current board, backward from the last", "krakow", -1, B, 4},
        {"no current board matches the first", "lodz", -1, F, 0},
        {"no current board matches the last", "aab", -1, B, 6},
        {"past the last counts as no current board", "zakop", 7, B, 2},
        {"only the start board matches, forward", "lodz", 0, F, 0},
        {"only the start board matches, backward", "gdansk", 3, B, 3},
        {"accent in the name, none in the text", "noca", 2, F, 0},
        {"a piece in the middle", "akop", 5, F, 2},
        // A mismatch after a partial match goes on from the part that may still match.
        {"after a partial match that overlaps", "abac", 0, F, 5},
        {"after a repeated first letter", "aab", 0, B, 6},
        {"longer than every name", "stary krakowskie", 0, F, -1},
        {"none", "warszawa", 2, F, -1},
        {"empty text", "", 2, F, -1},
        {"empty text, no current board", "", -1, B, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindBoardByName(boards, c.text, c.from, c.direction), c.found) << c.what;

    // With no boards, the result is -1.
    EXPECT_EQ(FindBoardByName({}, "a", -1, F), -1);
}

TEST(FindBoardByName, FindsTheTextAtTheEndOfAVeryLongName)
{
    // The million 'A's fold to 'a', so only the final 'b' separates a match from a miss. The
    // search must still find the text at the very end.
    std::vector<Board> boards = BoardsNamed({u"a", u"b"});
    boards[1].name = std::string(1'000'000, 'A') + "b";
    EXPECT_EQ(FindBoardByName(boards, std::string(1000, 'a') + "b", 0, SearchDirection::Forward), 1);
    EXPECT_EQ(FindBoardByName(boards, std::string(1000, 'a') + "c", 0, SearchDirection::Forward), -1);
}

}  // namespace
