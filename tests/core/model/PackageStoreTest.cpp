/*
 * Tests PackageStore, which holds one package of named boards and a working board that is edited
 * apart from them and copied into or out of the package. A board is added by AppendBoard, which
 * makes the new last board current, followed by StoreWorkingBoard, which writes the working cells
 * and a name into that current board; the helper builds every store this way. The tests check how
 * removing, moving and swapping rearrange the boards and the current index, that out-of-range
 * calls and reads change nothing, and the mapping between cell codes and letters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/model/PackageStore.h"

namespace {

// A store holding one board per letter of `names`, each board's cell (1, 1) set to its position + 1.
PackageStore StoreWithBoards(const std::string& names)
{
    // The package gets a fixed name and author first, so later tests can show that rearranging
    // boards leaves both alone.
    PackageStore store;
    store.ClearPackage("Package", "Author");
    for (std::size_t i = 0; i < names.size(); ++i) {
        store.ClearWorkingBoard();
        // Codes run 1 to 10 and then repeat for an eleventh board; the helper never uses 11, the
        // empty cell.
        store.SetWorkingCell(static_cast<CellCode>(i % 10 + 1), 1, 1);
        // AppendBoard has to come before StoreWorkingBoard: it adds the board and makes it
        // current, and the store writes into the current board.
        store.AppendBoard();
        store.StoreWorkingBoard(std::string(1, names[i]));
    }
    return store;
}

// Joins the one-letter board names in order, so a whole arrangement compares as a string such as
// "PQR".
std::string Names(const PackageStore& store)
{
    std::string names;
    for (const auto& board : store.package().boards)
        names += board.name;
    return names;
}

TEST(PackageStore, StartsWithNoPackageAndAnEmptyWorkingBoard)
{
    PackageStore store;
    EXPECT_EQ(store.BoardCount(), 0);
    // -1 stands for no current board.
    EXPECT_EQ(store.currentIndex(), -1);
    EXPECT_TRUE(store.IsBoardEmpty());
}

TEST(PackageStore, ClearPackageTakesTheEnteredTexts)
{
    // Starting from three boards shows that ClearPackage drops them as well as taking the new
    // texts.
    PackageStore store = StoreWithBoards("PQR");
    store.ClearPackage("Nowy", "Ja");
    EXPECT_EQ(store.BoardCount(), 0);
    EXPECT_EQ(store.package().name, "Nowy");
    EXPECT_EQ(store.package().author, "Ja");
    EXPECT_EQ(store.currentIndex(), -1);
}

TEST(PackageStore, AppendThenStoreFillsTheNewLastBoard)
{
    PackageStore store = StoreWithBoards("PQ");
    store.ClearWorkingBoard();
    store.SetWorkingCell(7, 3, 4);
    store.AppendBoard();
    EXPECT_EQ(store.currentIndex(), 2);
    store.StoreWorkingBoard("R");
    EXPECT_EQ(Names(store), "PQR");
    EXPECT_EQ(store.board(2).cell(3, 4), 7);
    // The index is consistent with ten cells per column: (3 − 1) × 10 + (4 − 1) = 23.
    EXPECT_EQ(store.board(2).cells[static_cast<std::size_t>(CellIndex(3, 4))], 7);  // column-major
    EXPECT_EQ(CellIndex(3, 4), 23);
}

TEST(PackageStore, LoadWorkingBoardCopiesCellsOnly)
{
    PackageStore store = StoreWithBoards("PQ");
    store.LoadWorkingBoard(1);
    // The helper set cell (1, 1) of board 1, its second board, to 2.
    EXPECT_EQ(store.WorkingCell(1, 1), 2);
    store.SetWorkingCell(5, 1, 1);
    EXPECT_EQ(store.board(1).cell(1, 1), 2) << "the working board is a copy";
}

struct RemoveCase {
    std::string before;
    int removed;
    std::string after;
    int current;
};

TEST(PackageStore, RemoveBoardPicksTheBoardThatTookItsPlace)
{
    // After a removal the current board is the one that slid into the freed slot, or the new last
    // board when the last one went.
    const RemoveCase cases[] = {
        {"P", 0, "", -1},        // the only board: empty package, nothing current
        {"PQRST", 2, "PQST", 2}, // former board 3 is current at 2
        {"PQRST", 3, "PQRT", 3}, // former board 4 is current at 3
        {"PQRST", 4, "PQRS", 3}, // the last one: the new last board
        {"PQ", 0, "Q", 0},
    };
    for (const auto& c : cases) {
        PackageStore store = StoreWithBoards(c.before);
        // Each case builds a new store, so the cases do not affect one another.
        store.RemoveBoard(c.removed);
        EXPECT_EQ(Names(store), c.after) << c.before << " remove " << c.removed;
        EXPECT_EQ(store.currentIndex(), c.current) << c.before << " remove " << c.removed;
    }
}

TEST(PackageStore, MoveBoardShiftsTheBoardsBetween)
{
    // Moving takes the board out and puts it in again at `to`, so the boards between shift by one:
    // 4 to 1 puts T before Q, R and S, giving PTQRSU.
    const struct {
        int from, to;
        std::string after;
    } cases[] = {
        {4, 1, "PTQRSU"},
        {1, 4, "PRSTQU"},
        {3, 0, "SPQRTU"},
        {2, 5, "PQSTUR"},
        {2, 2, "PQRSTU"},
    };
    for (const auto& c : cases) {
        PackageStore store = StoreWithBoards("PQRSTU");
        store.MoveBoard(c.from, c.to);
        EXPECT_EQ(Names(store), c.after) << c.from << " -> " << c.to;
        EXPECT_EQ(store.package().name, "Package");
        // Each board's cell (1, 1) holds its letter's position in PQRSTU plus one, so the check
        // below shows the cells moved with the names.
        EXPECT_EQ(store.package().author, "Author");
        // cells travel with their names
        for (int i = 0; i < store.BoardCount(); ++i)
            EXPECT_EQ(store.board(i).cell(1, 1), std::string("PQRSTU").find(store.board(i).name[0]) + 1);
    }
}

TEST(PackageStore, SwapExchangesNamesAndCellsTogether)
{
    PackageStore store = StoreWithBoards("PQRS");
    // Whole boards are compared, so the swap must carry name and cells together.
    const Board r = store.board(2), s = store.board(3);
    store.SwapBoards(2, 3);
    EXPECT_EQ(store.board(2), s);
    EXPECT_EQ(store.board(3), r);
}

TEST(PackageStore, OutOfRangeCallsChangeNothing)
{
    PackageStore store = StoreWithBoards("PQR");
    // A copy of the whole package, to compare after every rejected call.
    const Package before = store.package();
    store.RemoveBoard(3);
    store.RemoveBoard(-1);
    store.MoveBoard(0, 7);
    store.SwapBoards(-1, 1);
    store.SetBoardName(9, "x");
    // y 11 is past the ten rows and code 12 past the highest code, 11, so neither write lands.
    store.SetWorkingCell(3, 0, 11);
    store.SetWorkingCell(12, 1, 1);
    EXPECT_EQ(store.package(), before);
    // The current board stays the last one the helper appended.
    EXPECT_EQ(store.currentIndex(), 2);

    // Reads outside the package or the board give an empty board and an empty cell.
    for (int index : {-1, 3, 1 << 30})
        EXPECT_EQ(store.board(index), Board{}) << index;
    // The far corner holds a colour, so the reads just past it below would show a value other than
    // EmptyCell if they reached it.
    store.SetWorkingCell(5, 10, 10);
    for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {11, 10}, {10, 11}, {-5, 200}})
        EXPECT_EQ(store.WorkingCell(x, y), EmptyCell) << x << "," << y;
    EXPECT_EQ(store.WorkingCell(10, 10), 5);
}

TEST(PackageStore, EmptyBoardIsAllElevensWhateverItsName)
{
    PackageStore store;
    EXPECT_TRUE(store.IsBoardEmpty());
    // One non-empty cell, even the last one, is enough to make the board non-empty.
    store.SetWorkingCell(10, 10, 10);
    EXPECT_FALSE(store.IsBoardEmpty());
    store.ClearWorkingBoard();
    EXPECT_TRUE(store.IsBoardEmpty());
}

TEST(CellLetters, MapBothWays)
{
    const struct {
        char letter;
        CellCode code;
    } cases[] = {{'a', 1}, {'b', 2}, {'j', 10}, {'k', 11}, {'K', 11}, {'A', 11}, {'z', 11}, {'0', 11}, {' ', 11}, {'\xE1', 11}};
    for (const auto& c : cases)
        EXPECT_EQ(LetterToCellCode(c.letter), c.code) << c.letter;
    // Each code from 1 to 11 goes to a letter and back to the same code.
    for (CellCode code = 1; code <= 11; ++code)
        EXPECT_EQ(LetterToCellCode(CellCodeToLetter(code)), code);
    EXPECT_EQ(CellCodeToLetter(11), 'k');
}

}  // namespace
