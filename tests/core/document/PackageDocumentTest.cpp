/*
 * Tests what PackageDocument does apart from undo, each step against the exact State it must leave
 * and the exact notices its listeners get, in order. The operations on the board list run as a
 * table, each case on a freshly opened document. The other tests are RunSteps sequences that
 * follow a board from the editor back into the list. Together they pin down what happens with
 * indices out of range (no change, no notice), where the current and the edited board go as boards
 * move or vanish, when the package and board flags turn on and off, and how opening, recovering,
 * saving and listeners behave.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DocumentTestSupport.h"

namespace {

// ---- Operations on the boards of an opened package, each from a fresh document ----

struct BoardCase {
    // The case is named by what in failure traces; boards and current set up the opened document,
    // and after and notices are checked once the operation has run.
    const char* what;
    std::string boards;
    int current;
    Operation operation;
    State after;
    Notices notices;
};

// Calls out of range or that change nothing (selecting the current board, swapping a board with
// itself, moving a board to its own place) must leave the state as it was and send nothing. A real
// change sends one range of boards, a selection notice only if the current index moved, and
// 'modified' as the flag turns on.
TEST(PackageDocument, BoardOperationsChangeWhatTheySayAndTellItOnce)
{
    const Notices none;
    // Move trace: MoveBoard(1, 4) on PQRSTU takes Q out and puts it at 4, giving PRSTQU, so the
    // boards at 2 to 4 each slide down one. A current 2 becomes 1, a current 4 becomes 3, and a
    // current 1 follows Q to 4. Deleting index 1 while 3 is current sends the range 1..5 and
    // selects 2.
    const std::vector<BoardCase> cases = {
        {"select", "PQRSTU", 0, [](auto& d) { d.Select(4); }, {"PQRSTU", 4}, {"selection 0->4"}},
        {"select the current board", "PQRSTU", 2, [](auto& d) { d.Select(2); }, {"PQRSTU", 2}, none},
        {"select before the first", "PQRSTU", 2, [](auto& d) { d.Select(-1); }, {"PQRSTU", 2}, none},
        {"select past the last", "PQRSTU", 2, [](auto& d) { d.Select(6); }, {"PQRSTU", 2}, none},

        {"swap the current board right",
         "PQRSTU",
         2,
         [](auto& d) { d.SwapBoards(2, 3); },
         {"PQSRTU", 3, true},
         {"boards 2..3", "selection 2->3", "modified"}},
        {"swap two other boards",
         "PQRSTU",
         0,
         [](auto& d) { d.SwapBoards(3, 2); },
         {"PQSRTU", 0, true},
         {"boards 2..3", "modified"}},
        {"swap past the last", "PQRSTU", 5, [](auto& d) { d.SwapBoards(5, 6); }, {"PQRSTU", 5}, none},
        {"swap a board with itself", "PQRSTU", 2, [](auto& d) { d.SwapBoards(2, 2); }, {"PQRSTU", 2}, none},

        {"move a row up",
         "PQRSTU",
         4,
         [](auto& d) { d.MoveBoard(4, 1); },
         {"PTQRSU", 1, true},
         {"boards 1..4", "selection 4->1", "modified"}},
        {"move a row down",
         "PQRSTU",
         1,
         [](auto& d) { d.MoveBoard(1, 4); },
         {"PRSTQU", 4, true},
         {"boards 1..4", "selection 1->4", "modified"}},
        {"a move shifts the current board between",
         "PQRSTU",
         2,
         [](auto& d) { d.MoveBoard(1, 4); },
         {"PRSTQU", 1, true},
         {"boards 1..4", "selection 2->1", "modified"}},
        {"a move shifts the current board at the target",
         "PQRSTU",
         4,
         [](auto& d) { d.MoveBoard(1, 4); },
         {"PRSTQU", 3, true},
         {"boards 1..4", "selection 4->3", "modified"}},
        {"a move up shifts the current board at the target",
         "PQRSTU",
         1,
         [](auto& d) { d.MoveBoard(4, 1); },
         {"PTQRSU", 2, true},
         {"boards 1..4", "selection 1->2", "modified"}},
        {"move a board to its own place", "PQRSTU", 2, [](auto& d) { d.MoveBoard(2, 2); }, {"PQRSTU", 2}, none},
        {"move past the last", "PQRSTU", 4, [](auto& d) { d.MoveBoard(4, 7); }, {"PQRSTU", 4}, none},

        {"rename", "PQRSTU", 0, [](auto& d) { d.RenameBoard(2, "X"); }, {"PQXSTU", 0, true}, {"boards 2..2", "modified"}},
        {"rename to the same name", "PQRSTU", 0, [](auto& d) { d.RenameBoard(2, "R"); }, {"PQRSTU", 0, true}, {"modified"}},
        {"rename past the last", "PQRSTU", 0, [](auto& d) { d.RenameBoard(6, "X"); }, {"PQRSTU", 0}, none},

        {"delete: the next board takes the place",
         "PQRSTU",
         2,
         [](auto& d) { d.DeleteBoard(2); },
         {"PQSTU", 2, true},
         {"boards 2..5", "modified"}},
        {"delete the last: the new last is current",
         "PQRSTU",
         5,
         [](auto& d) { d.DeleteBoard(5); },
         {"PQRST", 4, true},
         {"boards 5..5", "selection 5->4", "modified"}},
        {"delete before the current board",
         "PQRSTU",
         3,
         [](auto& d) { d.DeleteBoard(1); },
         {"PRSTU", 2, true},
         {"boards 1..5", "selection 3->2", "modified"}},
        {"delete before the edited board: it stays the same board",
         "PQRSTU",
         0,
         [](auto& d) {
             // Editing board 3 makes it current; deleting index 1 moves board S to 2, and the edit
             // follows it as '#2 S'.
             d.BeginEditingBoard(3);
             d.DeleteBoard(1);
         },
         {"PRSTU", 2, true, false, "#2 S"},
         {"edited", "selection 0->3", "boards 1..5", "selection 3->2", "modified"}},
        {"delete the edited board: it is kept as a new one",
         "PQRSTU",
         0,
         [](auto& d) {
             // Deleting the board being edited keeps the edit as a new board named R, with the
             // board-modified flag still off, and sends a second 'edited'.
             d.BeginEditingBoard(2);
             d.DeleteBoard(2);
         },
         {"PQSTU", 2, true, false, "new R"},
         {"edited", "selection 0->2", "boards 2..5", "edited", "modified"}},
        {"delete the only board",
         "P",
         0,
         [](auto& d) { d.DeleteBoard(0); },
         {"", -1, true},
         {"boards 0..0", "selection 0->-1", "modified"}},
        {"delete before the first", "PQRSTU", 0, [](auto& d) { d.DeleteBoard(-1); }, {"PQRSTU", 0}, none},

        {"paste a board",
         "PQRSTU",
         0,
         [](auto& d) { EXPECT_TRUE(d.AcceptPastedBoard(PastedBoard).Ok()); },
         {"PQRSTUV", 6, true},
         {"boards 6..6", "selection 0->6", "modified"}},
        {"paste an empty board",
         "PQRSTU",
         0,
         [](auto& d) {
             // A board with no cells gives a result whose empty flag is set; nothing is appended
             // and no notice is sent.
             EXPECT_TRUE(d.AcceptPastedBoard(Board{"E", EmptyBoardCells()}).empty);
         },
         {"PQRSTU", 0},
         none},
        {"paste a board the colour rules refuse",
         "PQRSTU",
         0,
         [](auto& d) { EXPECT_EQ(d.AcceptPastedBoard(BrokenBoard).diagnosis->rule, BoardRule::Neighbour); },
         {"PQRSTU", 0},
         none},

        {"edit past the last", "PQRSTU", 0, [](auto& d) { d.BeginEditingBoard(6); }, {"PQRSTU", 0}, none},
        {"a stored board is current again, wherever the selection went",
         "PQRSTU",
         0,
         [](auto& d) {
             // The selection moves on to 4 during the edit, but the accept writes back to index 2
             // and selects it again.
             d.BeginEditingBoard(2);
             d.Select(4);
             EXPECT_TRUE(d.AcceptEditedBoard().Ok());
         },
         {"PQRSTU", 2, true},
         {"edited", "selection 0->2", "selection 2->4", "boards 2..2", "edited", "selection 4->2", "modified"}},
    };
    // Each case gets its own document, opened and selected before RunSteps adds its listener, so
    // only the notices of the case's own operation are compared.
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.what);
        PackageDocument document;
        document.Open(PackageOf(c.boards), "start.dat");
        document.Select(c.current);
        RunSteps(document, {{c.what, c.operation, c.after, c.notices}});
    }
}

// Both SetPackageInfo and NewPackage take the name first and the author second. Setting the same
// texts a second time sends no notice at all, since nothing changed and the package is already
// modified.
TEST(PackageDocument, PackageInfoKeepsNameAndAuthorApart)
{
    PackageDocument document;
    document.Open(PackageOf("PQ"), "start.dat");
    RunSteps(document,
             {
                 {"new texts", [](auto& d) { d.SetPackageInfo("Zestaw", "Autorka"); }, {"PQ", 0, true}, {"info", "modified"}},
                 {"the same texts again", [](auto& d) { d.SetPackageInfo("Zestaw", "Autorka"); }, {"PQ", 0, true}, {}},
             });
    EXPECT_EQ(document.Contents().name, "Zestaw");
    EXPECT_EQ(document.Contents().author, "Autorka");

    document.NewPackage("Nowy", "Ja");
    EXPECT_EQ(document.Contents().name, "Nowy");
    EXPECT_EQ(document.Contents().author, "Ja");
}

// ---- The board being edited ----

TEST(PackageDocument, NewPackageToItsFirstStoredBoard)
{
    // A default document has no package; NewPackage makes an empty one with current -1, already
    // counted as modified and with no file path.
    PackageDocument document;
    RunSteps(document,
             {
                 {"new package", [](auto& d) { d.NewPackage("Name", "Author"); }, {"", -1, true}, {"replaced", "modified"}},
                 {"first board", [](auto& d) { d.BeginNewBoard("A"); }, {"", -1, true, true, "new A"}, {"edited", "modified"}},
                 {"a shift of an empty board does nothing",
                  [](auto& d) { EXPECT_FALSE(d.ShiftBoard(ShiftDirection::Right)); },
                  {"", -1, true, true, "new A"},
                  {}},
                 {"an empty board is refused",
                  [](auto& d) { EXPECT_TRUE(d.AcceptEditedBoard().empty); },
                  {"", -1, true, true, "new A"},
                  {}},
                 {"paint", [](auto& d) { d.PaintCell(10, 10, 4); }, {"", -1, true, true, "new A"}, {"edited"}},
                 {"shift refused at the edge",
                  [](auto& d) { EXPECT_FALSE(d.ShiftBoard(ShiftDirection::Down)); },
                  {"", -1, true, true, "new A"},
                  {}},
                 {"accept appends",
                  [](auto& d) { EXPECT_TRUE(d.AcceptEditedBoard().Ok()); },
                  {"A", 0, true},
                  {"boards 0..0", "edited", "selection -1->0", "modified"}},
             });
    // The cell painted at (10, 10) in colour 4 is kept by the accept; the test takes row 10 as the
    // bottom edge, since shifting that cell down was refused.
    EXPECT_EQ(document.BoardAt(0).Cell(10, 10), 4);
    EXPECT_TRUE(document.FilePath().empty());
}

TEST(PackageDocument, EveryPressAndEveryShiftOfABoardCountsAsAChange)
{
    // Board R of PQRSTU has its one cell at (1, 1), colour 3.
    const std::vector<std::pair<const char*, Operation>> changes = {
        {"a press beside the cells", [](auto& d) { d.PaintCell(11, 4, 5); }},
        {"a press that repaints a cell alike", [](auto& d) { d.PaintCell(1, 1, 3); }},
        {"a shift refused at the edge", [](auto& d) { EXPECT_FALSE(d.ShiftBoard(ShiftDirection::Up)); }},
    };
    // Each change runs on a new document. The press beside the cells, the repaint of a cell with
    // its own colour and the refused shift must each set the board-modified flag and send only
    // 'modified', never 'edited'.
    for (const auto& [what, change] : changes) {
        PackageDocument document;
        document.Open(PackageOf("PQRSTU"), "start.dat");
        RunSteps(document,
                 {
                     {"edit",
                      [](auto& d) { d.BeginEditingBoard(2); },
                      {"PQRSTU", 2, false, false, "#2 R"},
                      {"edited", "selection 0->2"}},
                     {what, change, {"PQRSTU", 2, false, true, "#2 R"}, {"modified"}},
                 });
    }
}

// Board R begins with colour 3 at (1, 1), and the shift down moves that cell to (1, 2). Painting
// (1, 4) in colour 3 leaves it with no side neighbour of its colour, so the accept is refused with
// the Neighbour rule and the board stays in the editor. Once that cell is cleared, the accept
// writes back the shifted board.
TEST(PackageDocument, AStoredBoardIsWrittenBackOnlyWhenTheColourRulesPassIt)
{
    PackageDocument document;
    document.Open(PackageOf("PQRSTU"), "start.dat");
    RunSteps(
        document,
        {
            {"edit", [](auto& d) { d.BeginEditingBoard(2); }, {"PQRSTU", 2, false, false, "#2 R"}, {"edited", "selection 0->2"}},
            {"shift",
             [](auto& d) { EXPECT_TRUE(d.ShiftBoard(ShiftDirection::Down)); },
             {"PQRSTU", 2, false, true, "#2 R"},
             {"edited", "modified"}},
            {"a cell apart from the colour's other",
             [](auto& d) { d.PaintCell(1, 4, 3); },
             {"PQRSTU", 2, false, true, "#2 R"},
             {"edited"}},
            {"refused: stays in the editor as it is",
             [](auto& d) { EXPECT_EQ(d.AcceptEditedBoard().diagnosis->rule, BoardRule::Neighbour); },
             {"PQRSTU", 2, false, true, "#2 R"},
             {}},
            {"clear the cell", [](auto& d) { d.PaintCell(1, 4, EmptyCell); }, {"PQRSTU", 2, false, true, "#2 R"}, {"edited"}},
            {"an invalid colour changes nothing", [](auto& d) { d.PaintCell(1, 1, 12); }, {"PQRSTU", 2, false, true, "#2 R"}, {}},
            {"accept",
             [](auto& d) { EXPECT_TRUE(d.AcceptEditedBoard().Ok()); },
             {"PQRSTU", 2, true},
             {"boards 2..2", "edited", "modified"}},
        });
    // The cell ended one row lower, and storing the board added no new one.
    EXPECT_EQ(document.BoardAt(2).Cell(1, 2), 3);
    EXPECT_EQ(document.BoardAt(2).Cell(1, 1), EmptyCell);
    EXPECT_EQ(document.BoardCount(), 6);
}

// Trace: R is edited at 2, then moved to 5 (PQSTUR), then boards 0 and 1 swap (QPSTUR); the accept
// still writes to R's place at 5 and selects it.
TEST(PackageDocument, TheEditedBoardGoesBackToWhereItsBoardWasMoved)
{
    PackageDocument document;
    document.Open(PackageOf("PQRSTU"), "start.dat");
    document.BeginEditingBoard(2);
    document.PaintCell(2, 1, 3);
    document.MoveBoard(2, 5);
    document.SwapBoards(0, 1);
    ASSERT_TRUE(document.AcceptEditedBoard().Ok());
    EXPECT_EQ(StateOf(document), (State{"QPSTUR", 5, true}));
    EXPECT_EQ(document.BoardAt(5).Cell(2, 1), 3);

    // With its board deleted, the edited board is kept as a new one rather than written over another.
    document.BeginEditingBoard(1);
    document.PaintCell(3, 3, 7);
    document.DeleteBoard(1);
    EXPECT_TRUE(document.IsEditedBoardNew());
    // With P deleted from 1 the list is QSTUR, so the accepted board is appended at index 5 under
    // its old name P and becomes current.
    ASSERT_TRUE(document.AcceptEditedBoard().Ok());
    EXPECT_EQ(StateOf(document), (State{"QSTURP", 5, true}));
}

// Discarding a new board goes back to the list with the package still modified. NewPackage then
// sends 'file' because the path changed, but no 'modified'. Discarding the first board of that new
// package leaves no package open and nothing modified.
TEST(PackageDocument, LeavingTheEditorDropsTheBoardAndAPackageWithoutBoards)
{
    PackageDocument document;
    EXPECT_FALSE(document.IsOpen());
    document.Open(PackageOf("PQ"), "start.dat");
    RunSteps(document,
             {
                 {"new board", [](auto& d) { d.BeginNewBoard("N"); }, {"PQ", 0, true, true, "new N"}, {"edited", "modified"}},
                 {"paint", [](auto& d) { d.PaintCell(1, 1, 2); }, {"PQ", 0, true, true, "new N"}, {"edited"}},
                 // The package keeps counting as changed: a new board counted as a change of it.
                 {"leave: the boards it had",
                  [](auto& d) {
                      d.DiscardEditedBoard();
                      EXPECT_TRUE(d.IsOpen());
                  },
                  {"PQ", 0, true},
                  {"edited", "modified"}},
                 {"leave again: nothing is edited", [](auto& d) { d.DiscardEditedBoard(); }, {"PQ", 0, true}, {}},
                 {"accept with nothing edited", [](auto& d) { EXPECT_FALSE(d.AcceptEditedBoard().Ok()); }, {"PQ", 0, true}, {}},
                 {"new package", [](auto& d) { d.NewPackage("Name", "Author"); }, {"", -1, true}, {"replaced", "file"}},
                 {"first board", [](auto& d) { d.BeginNewBoard("A"); }, {"", -1, true, true, "new A"}, {"edited", "modified"}},
                 {"leave: nothing left to save",
                  [](auto& d) {
                      d.DiscardEditedBoard();
                      EXPECT_FALSE(d.IsOpen());
                  },
                  {"", -1},
                  {"edited", "modified"}},
             });
}

// MarkSaved clears only the package flag: the board being edited stays modified, and a second save
// to the same path sends no notice. Accepting the board makes the package modified again, and the
// file path stays out.dat.
TEST(PackageDocument, SavingLeavesTheEditedBoardChanged)
{
    PackageDocument document;
    RunSteps(document,
             {
                 {"new package", [](auto& d) { d.NewPackage("Name", "Author"); }, {"", -1, true}, {"replaced", "modified"}},
                 {"first board", [](auto& d) { d.BeginNewBoard("A"); }, {"", -1, true, true, "new A"}, {"edited", "modified"}},
                 {"paint", [](auto& d) { d.PaintCell(1, 1, 2); }, {"", -1, true, true, "new A"}, {"edited"}},
                 {"save", [](auto& d) { d.MarkSaved("out.dat"); }, {"", -1, false, true, "new A"}, {"file", "modified"}},
                 {"save again", [](auto& d) { d.MarkSaved("out.dat"); }, {"", -1, false, true, "new A"}, {}},
                 {"accept",
                  [](auto& d) { EXPECT_TRUE(d.AcceptEditedBoard().Ok()); },
                  {"A", 0, true},
                  {"boards 0..0", "edited", "selection -1->0", "modified"}},
             });
    EXPECT_EQ(document.FilePath(), std::filesystem::path("out.dat"));
}

// The setup leaves a board in the editor and a rename done. Open must drop the edit, change the
// file path and clear the modified flag, sending four notices in that order. Opening again with
// the same path and no boards sends only 'replaced' and leaves current at -1.
TEST(PackageDocument, OpeningReplacesEverythingAndStartsUnchanged)
{
    PackageDocument document;
    document.Open(PackageOf("PQRSTU"), "first.dat");
    document.Select(4);
    document.BeginEditingBoard(4);
    document.PaintCell(2, 2, 1);
    document.RenameBoard(0, "X");
    RunSteps(document,
             {
                 {"open another",
                  [](auto& d) { d.Open(PackageOf("AB"), "second.dat"); },
                  {"AB", 0},
                  {"replaced", "edited", "file", "modified"}},
                 {"open one without boards", [](auto& d) { d.Open(PackageOf(""), "second.dat"); }, {"", -1}, {"replaced"}},
             });
    EXPECT_EQ(document.FilePath(), std::filesystem::path("second.dat"));
}

// Recovered work comes back changed, with its file, its current board and the board that was
// in the editor; storing, leaving or saving it then work as for any other.
TEST(PackageDocument, RecoveredWorkComesBackChangedWithItsEditedBoard)
{
    // Q2 takes the cells of board Q in a package of its own, colour 1 at (1, 1), and adds colour 3
    // at (5, 5).
    Board edited{"Q2", PackageOf("Q").boards[0].cells};
    edited.cells[CellIndex(5, 5)] = 3;
    // current, edited and editedIndex are passed to Recover unchanged; an editedIndex of -1, or
    // one past the three boards, makes the edited board a new one. then runs on the recovered
    // document before after is checked.
    const struct {
        const char* what;
        int current;
        std::optional<Board> edited;
        int editedIndex;
        State recovered;
        std::function<void(PackageDocument&)> then;
        State after;
    } cases[] = {
        {"the list", 1, std::nullopt, -1, {"PQR", 1, true}, [](auto& d) { d.MarkSaved("a.dat"); }, {"PQR", 1}},
        {"a current board past the end", 7, std::nullopt, -1, {"PQR", 0, true}, [](auto&) {}, {"PQR", 0, true}},
        {"a stored board in the editor",
         0,
         edited,
         1,
         {"PQR", 0, true, true, "#1 Q2"},
         [](auto& d) { EXPECT_TRUE(d.AcceptEditedBoard().Ok()); },
         {"PQ2R", 1, true}},
        {"a new board in the editor",
         2,
         Board{"N", PackageOf("Q").boards[0].cells},
         -1,
         {"PQR", 2, true, true, "new N"},
         [](auto& d) { EXPECT_TRUE(d.AcceptEditedBoard().Ok()); },
         {"PQRN", 3, true}},
        {"an edited board whose place is gone is new",
         0,
         Board{"M", PackageOf("Q").boards[0].cells},
         9,
         {"PQR", 0, true, true, "new M"},
         [](auto& d) { d.DiscardEditedBoard(); },
         {"PQR", 0, true}},
    };
    // Each case recovers PQR from a.dat. A current index of 7 falls back to 0; accepting Q2 writes
    // it over index 1, while the new board N is appended at 3 and selected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PackageDocument document;
        NoticeLog log;
        document.AddListener(log);
        // SyncedFileStamp must give back exactly this stamp after Recover.
        const platform::FileStamp stamp{3, 4, platform::FileIdentity{5, 6}};
        // Recover replaces the package, file path and stamp in one call, leaves nothing to undo,
        // and its first notice is 'replaced'.
        document.Recover(PackageOf("PQR"), "a.dat", stamp, c.current, c.edited, c.editedIndex);
        EXPECT_EQ(StateOf(document), c.recovered);
        EXPECT_TRUE(document.IsOpen());
        EXPECT_EQ(document.FilePath(), std::filesystem::path("a.dat"));
        EXPECT_EQ(document.SyncedFileStamp(), stamp);
        EXPECT_FALSE(document.CanUndo()) << "the steps before were lost";
        EXPECT_EQ(log.notices.front(), "replaced");
        c.then(document);
        EXPECT_EQ(StateOf(document), c.after);
    }
}

// Adding the same listener twice registers it once, so kept gets each notice only once, and the
// listener that was removed hears nothing of the NewPackage.
TEST(PackageDocument, ARemovedListenerIsToldNothing)
{
    PackageDocument document;
    NoticeLog kept;
    NoticeLog removed;
    document.AddListener(kept);
    document.AddListener(removed);
    document.AddListener(kept);  // once is enough
    document.RemoveListener(removed);
    document.NewPackage("Name", "Author");
    EXPECT_EQ(kept.notices, (Notices{"replaced", "modified"}));
    EXPECT_TRUE(removed.notices.empty());
}

}  // namespace
