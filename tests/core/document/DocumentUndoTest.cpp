/*
 * Checks the document's undo and redo with tables of steps that RunSteps runs in order, each
 * giving an operation, the State it must leave and the notices it must send, in order. The
 * package's steps (delete, move, swap, rename, paste, stored boards, package info) and the
 * editor's steps (paint strokes and shifts) are tested as two separate histories. The editor's
 * history lasts only while a board is being edited. Saving sets a clean position, so undoing away
 * from it or redoing back to it turns the package's modified flag on or off. The last test drives
 * UndoHistory<int> directly, for its step limit and for where the clean position ends up once old
 * steps are dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "core/document/UndoHistory.h"

namespace {

// Expected notices for a step that must announce nothing, such as an undo or redo that finds no
// step.
const Notices none;

// Undo and Redo compare the flag the document returns with done, so a row passes false where the
// history must already be used up; RunSteps still checks the state and notices afterwards.
Operation Undo(bool done = true)
{
    return [done](PackageDocument& d) { EXPECT_EQ(d.Undo(), done); };
}
Operation Redo(bool done = true)
{
    return [done](PackageDocument& d) { EXPECT_EQ(d.Redo(), done); };
}
// A press starts a new stroke by default; passing Continue joins the cell to the press before it,
// so the two are undone as one step.
Operation Paint(int x, int y, CellCode code, PaintStroke stroke = PaintStroke::Begin)
{
    return [=](PackageDocument& d) { d.PaintCell(x, y, code, stroke); };
}
// Unlike a bare ShiftBoard call, this wrapper also fails the test when the shift is refused.
Operation Shift(ShiftDirection direction)
{
    return [direction](PackageDocument& d) { EXPECT_TRUE(d.ShiftBoard(direction)); };
}
// The edited board's cells along row 1, '.' for an empty cell and a digit for colours 1 .. 9.
std::string FirstRow(const PackageDocument& d)
{
    std::string row;
    for (int x = 1; x <= BoardSide; ++x) {
        const CellCode code = d.EditedBoard().Cell(x, 1);
        // Colour 3 becomes '3' by adding it to '0'; a code above 9 would give a character that is
        // not a digit, so these tests paint only colours 1 to 4.
        row += code == EmptyCell ? '.' : static_cast<char>('0' + code);
    }
    return row;
}
Operation ExpectRow(const std::string& row)
{
    return [row](PackageDocument& d) { EXPECT_EQ(FirstRow(d), row); };
}
// Runs two operations inside one table row, so checks such as ExpectRow run between actions, and
// the notices of both actions are compared as one list.
Operation Then(Operation first, Operation second)
{
    return [first, second](PackageDocument& d) {
        first(d);
        second(d);
    };
}

// Selects after opening and before RunSteps adds its listener, so the selection notice is never
// among those checked; the document starts unmodified and with nothing to undo.
PackageDocument Opened(const std::string& boards, int current)
{
    PackageDocument document;
    document.Open(PackageOf(boards), "start.dat");
    document.Select(current);
    return document;
}

// Trace: the move of 4 to 1 shifts the current board R from 2 to 3. Undoing the rename selects the
// renamed board at 1, and undoing the move selects the moved board T back at 4. The swap drops the
// rename that could have been redone, and the move had already dropped the undone delete, so only
// the swap and the move are left to undo.
TEST(DocumentUndo, ListStepsGoBackAndForthAndTheChangedStateFollows)
{
    PackageDocument document = Opened("PQRSTU", 2);
    RunSteps(
        document,
        {
            {"delete", [](auto& d) { d.DeleteBoard(2); }, {"PQSTU", 2, true}, {"boards 2..5", "modified"}},
            {"undo the delete: back as opened", Undo(), {"PQRSTU", 2}, {"boards 2..5", "modified"}},
            {"redo the delete", Redo(), {"PQSTU", 2, true}, {"boards 2..5", "modified"}},
            {"nothing more to redo", Redo(false), {"PQSTU", 2, true}, none},
            {"undo it again", Undo(), {"PQRSTU", 2}, {"boards 2..5", "modified"}},
            {"move", [](auto& d) { d.MoveBoard(4, 1); }, {"PTQRSU", 3, true}, {"boards 1..4", "selection 2->3", "modified"}},
            {"rename", [](auto& d) { d.RenameBoard(1, "X"); }, {"PXQRSU", 3, true}, {"boards 1..1"}},
            {"undo the rename: the renamed board is current", Undo(), {"PTQRSU", 1, true}, {"boards 1..1", "selection 3->1"}},
            {"undo the move: the moved board is current at its place",
             Undo(),
             {"PQRSTU", 4},
             {"boards 1..4", "selection 1->4", "modified"}},
            {"redo the move", Redo(), {"PTQRSU", 1, true}, {"boards 1..4", "selection 4->1", "modified"}},
            {"a new step drops what could be redone",
             [](auto& d) {
                 // The current board T at 1 goes with the swap to 2, and the swap clears the redo
                 // list.
                 d.SwapBoards(1, 2);
                 EXPECT_FALSE(d.CanRedo());
             },
             {"PQTRSU", 2, true},
             {"boards 1..2", "selection 1->2"}},
            {"undo the swap", Undo(), {"PTQRSU", 1, true}, {"boards 1..2", "selection 2->1"}},
            {"undo the move", Undo(), {"PQRSTU", 4}, {"boards 1..4", "selection 1->4", "modified"}},
            {"the delete was taken back and dropped: nothing left to undo", Undo(false), {"PQRSTU", 4}, none},
        });
}

// Boards that are stored, pasted or deleted must come back with their cells intact, and each undo
// or redo selects the board it touched, or the board that was current before that board appeared.
TEST(DocumentUndo, BoardsThatCameAndWentComeBackWithTheirCells)
{
    PackageDocument document = Opened("PQ", 0);
    const Board newBoard{"N", CellsFromList({{1, 1}, {2, 1}}, 3)};
    RunSteps(
        document,
        {
            {"store a new board",
             [](auto& d) {
                 // BeginNewBoard and the two paints each send their own notices; the accept then
                 // appends the board at index 2 and selects it, which gives the last four notices
                 // of the expected list.
                 d.BeginNewBoard("N");
                 d.PaintCell(1, 1, 3);
                 d.PaintCell(2, 1, 3);
                 EXPECT_TRUE(d.AcceptEditedBoard().Ok());
             },
             {"PQN", 2, true},
             {"edited", "modified", "edited", "edited", "boards 2..2", "edited", "selection 0->2", "modified"}},
            {"undo it: the package as opened, nothing pending", Undo(), {"PQ", 0}, {"boards 2..2", "selection 2->0", "modified"}},
            {"paste",
             [](auto& d) { d.AcceptPastedBoard(PastedBoard); },
             {"PQV", 2, true},
             {"boards 2..2", "selection 0->2", "modified"}},
            {"undo the paste: the board current before is again",
             Undo(),
             {"PQ", 0},
             {"boards 2..2", "selection 2->0", "modified"}},
            {"redo the paste", Redo(), {"PQV", 2, true}, {"boards 2..2", "selection 0->2", "modified"}},
            {"delete the first board", [](auto& d) { d.DeleteBoard(0); }, {"QV", 1, true}, {"boards 0..2", "selection 2->1"}},
            {"undo the delete: the board and its cells at their place",
             Then(Undo(), [](auto& d) { EXPECT_EQ(d.BoardAt(0), PackageOf("P").boards[0]); }),
             {"PQV", 0, true},
             {"boards 0..2", "selection 1->0"}},
            {"store a new board",
             [&](auto& d) {
                 // The package is already modified here, yet the notices still end with
                 // 'modified', because the board-modified flag that BeginNewBoard set is cleared
                 // when the board is stored.
                 d.BeginNewBoard("N");
                 d.PaintCell(1, 1, 3);
                 d.PaintCell(2, 1, 3);
                 EXPECT_TRUE(d.AcceptEditedBoard().Ok());
             },
             {"PQVN", 3, true},
             {"edited", "modified", "edited", "edited", "boards 3..3", "edited", "selection 0->3", "modified"}},
            {"undo the stored new board", Undo(), {"PQV", 0, true}, {"boards 3..3", "selection 3->0"}},
            {"redo it",
             Then(Redo(), [&](auto& d) { EXPECT_EQ(d.BoardAt(3), newBoard); }),
             {"PQVN", 3, true},
             {"boards 3..3", "selection 0->3"}},
            {"store an edited board over its own",
             [](auto& d) {
                 // Editing board 1 selects it (3 to 1), the paint sets the board-modified flag,
                 // and the accept writes the board over index 1 in place and clears that flag
                 // again.
                 d.BeginEditingBoard(1);
                 d.PaintCell(2, 1, 2);
                 EXPECT_TRUE(d.AcceptEditedBoard().Ok());
             },
             {"PQVN", 1, true},
             {"edited", "selection 3->1", "edited", "modified", "boards 1..1", "edited", "modified"}},
            {"undo the store: the board as it was",
             Then(Undo(), [](auto& d) { EXPECT_EQ(d.BoardAt(1), PackageOf("PQ").boards[1]); }),
             {"PQVN", 1, true},
             {"boards 1..1"}},
        });
}

// Trace: a delete and then a save put the clean position after the delete. Undo moves away from it
// (modified) and redo returns to it (unmodified). An undo followed by a rename drops the redo step
// and the saved position with it, so undoing the rename gives back the opened boards PQR while the
// package still counts as modified.
TEST(DocumentUndo, SavingMovesWhereTheHistoryIsUnchanged)
{
    PackageDocument document = Opened("PQR", 0);
    RunSteps(document,
             {
                 {"delete", [](auto& d) { d.DeleteBoard(0); }, {"QR", 0, true}, {"boards 0..2", "modified"}},
                 {"save", [](auto& d) { d.MarkSaved("saved.dat"); }, {"QR", 0}, {"file", "modified"}},
                 {"undo: differs from the saved file", Undo(), {"PQR", 0, true}, {"boards 0..2", "modified"}},
                 {"redo: the saved file again", Redo(), {"QR", 0}, {"boards 0..2", "modified"}},
                 {"undo, then a new step: the saved state cannot come back",
                  Then(Undo(), [](auto& d) { d.RenameBoard(0, "X"); }),
                  {"XQR", 0, true},
                  {"boards 0..2", "modified", "boards 0..0"}},
                 {"undo the rename: as opened, but not as saved", Undo(), {"PQR", 0, true}, {"boards 0..0"}},
             });

    // A package made by NewPackage has no saved position, so undoing its only stored board, back
    // to no boards at all, leaves it modified and sends no 'modified' notice.
    PackageDocument made;
    made.NewPackage("Name", "Author");
    made.BeginNewBoard("N");
    made.PaintCell(1, 1, 1);
    made.PaintCell(2, 1, 1);
    // The result of the accept is not checked; the row below only holds if the board was stored at
    // index 0.
    made.AcceptEditedBoard();
    RunSteps(made,
             {
                 {"a package never saved stays changed as its boards are undone",
                  Undo(),
                  {"", -1, true},
                  {"boards 0..0", "selection 0->-1"}},
             });
}

// Setting the same name and author still records a step and marks the package modified, but sends
// no 'info' notice because no text changed; undoing that step returns to the clean state.
TEST(DocumentUndo, PackageInfoIsOneStepEvenWhenTheTextsStayed)
{
    PackageDocument document = Opened("P", 0);
    RunSteps(
        document,
        {
            {"change the info", [](auto& d) { d.SetPackageInfo("Name 2", "Author 2"); }, {"P", 0, true}, {"info", "modified"}},
            {"undo: the old name and author",
             Then(Undo(),
                  [](auto& d) {
                      EXPECT_EQ(d.Contents().name, "Name");
                      EXPECT_EQ(d.Contents().author, "Author");
                  }),
             {"P", 0},
             {"info", "modified"}},
            {"accept the same texts", [](auto& d) { d.SetPackageInfo("Name", "Author"); }, {"P", 0, true}, {"modified"}},
            {"undo that acceptance", Undo(), {"P", 0}, {"modified"}},
        });
}

// Strokes and shifts go into the editor's own history. The board-modified flag is off only when
// that history is back where editing began; a refused shift is the exception, setting the flag
// without adding a step.
TEST(DocumentUndo, EditorStepsAreTheCellsOfTheBoardBeingEdited)
{
    PackageDocument document = Opened("PQ", 0);  // board P: colour 1 at (1, 1)
    // The board is already current, so editing it selects nothing, and this happens before
    // RunSteps listens.
    document.BeginEditingBoard(0);
    // Trace of the last row: after the press at (3, 1) the row is .11......., the shift right
    // gives ..11......, and the continued paint at x = 6 adds one more cell. Undo removes only
    // that cell, which shows the shift closed the stroke.
    RunSteps(document,
             {
                 {"a stroke: a press and the cells dragged over",
                  Then(Then(Paint(2, 1, 1), Paint(3, 1, 1, PaintStroke::Continue)), ExpectRow("111.......")),
                  {"PQ", 0, false, true, "#0 P"},
                  {"edited", "modified", "edited"}},
                 {"a second stroke", Then(Paint(5, 1, 2), ExpectRow("111.2.....")), {"PQ", 0, false, true, "#0 P"}, {"edited"}},
                 {"undo takes back the last stroke",
                  Then(Undo(), ExpectRow("111.......")),
                  {"PQ", 0, false, true, "#0 P"},
                  {"edited"}},
                 {"undo takes back the whole first stroke: as opened",
                  Then(Undo(), ExpectRow("1.........")),
                  {"PQ", 0, false, false, "#0 P"},
                  {"edited", "modified"}},
                 {"redo", Then(Redo(), ExpectRow("111.......")), {"PQ", 0, false, true, "#0 P"}, {"edited", "modified"}},
                 {"a shift is a step",
                  Then(Then([](auto& d) { d.ShiftBoard(ShiftDirection::Right); }, ExpectRow(".111......")),
                       Then(Undo(), ExpectRow("111......."))),
                  {"PQ", 0, false, true, "#0 P"},
                  {"edited", "edited"}},
                 {"back as opened", Undo(), {"PQ", 0, false, false, "#0 P"}, {"edited", "modified"}},
                 {"a refused shift changes no cell and leaves no step, yet counts as a change",
                  [](auto& d) { EXPECT_FALSE(d.ShiftBoard(ShiftDirection::Left)); },
                  {"PQ", 0, false, true, "#0 P"},
                  {"modified"}},
                 {"nothing to undo", Undo(false), {"PQ", 0, false, true, "#0 P"}, none},
                 {"a shift right and one back left",
                  Then(Then(Shift(ShiftDirection::Right), ExpectRow(".1........")),
                       Then(Shift(ShiftDirection::Left), ExpectRow("1........."))),
                  {"PQ", 0, false, true, "#0 P"},
                  {"edited", "edited"}},
                 {"undo the shift left", Then(Undo(), ExpectRow(".1........")), {"PQ", 0, false, true, "#0 P"}, {"edited"}},
                 {"a press", Then(Paint(3, 1, 1), ExpectRow(".11.......")), {"PQ", 0, false, true, "#0 P"}, {"edited"}},
                 {"a shift ends the stroke: cells dragged over after it are a step of their own",
                  Then(Then(Shift(ShiftDirection::Right), Paint(6, 1, 1, PaintStroke::Continue)),
                       Then(Undo(), ExpectRow("..11......"))),
                  {"PQ", 0, false, true, "#0 P"},
                  {"edited", "edited", "edited"}},
             });
}

// The editor and the package keep separate histories: while a board is edited, only the editor's
// steps can be undone. Leaving the editor drops its steps and makes the package's steps undoable
// again, and Open and NewPackage both begin with nothing to undo.
TEST(DocumentUndo, EachHistoryEndsWithWhatItBelongsTo)
{
    PackageDocument document = Opened("PQ", 0);
    document.RenameBoard(0, "X");
    document.BeginEditingBoard(1);
    EXPECT_FALSE(document.CanUndo()) << "the editor undoes only the edited board's steps";
    document.PaintCell(5, 5, 4);
    EXPECT_TRUE(document.CanUndo());
    document.DiscardEditedBoard();
    EXPECT_TRUE(document.CanUndo()) << "the package's rename is still there";
    document.BeginEditingBoard(1);
    EXPECT_FALSE(document.CanUndo()) << "leaving the editor ended its steps";
    document.DiscardEditedBoard();

    // Open clears the package's history as well, including the rename made before it.
    document.Open(PackageOf("PQ"), "other.dat");
    EXPECT_FALSE(document.CanUndo());
    document.RenameBoard(0, "X");
    // NewPackage clears the rename that was just recorded.
    document.NewPackage("Name", "Author");
    EXPECT_FALSE(document.CanUndo());

    // A new board counts as changed even when its cells are undone back to empty.
    document.BeginNewBoard("N");
    document.PaintCell(1, 1, 1);
    document.Undo();
    EXPECT_TRUE(IsEmptyBoard(document.EditedBoard().cells));
    EXPECT_TRUE(document.IsBoardModified());
}

// Trace with a limit of 3: recording 1 to 5 keeps only 3, 4 and 5, so the undos give 5, 4 and 3,
// and the position where the history began is gone.
TEST(UndoHistory, ForgetsTheOldestStepsBeyondItsLimit)
{
    UndoHistory<int> history(3);
    for (int step = 1; step <= 5; ++step)
        history.Record(step);
    EXPECT_EQ(history.StepCount(), 3U);
    EXPECT_FALSE(history.IsClean()) << "the clean start was forgotten";
    std::vector<int> undone;
    while (const int* step = history.Undo())
        undone.push_back(*step);
    EXPECT_EQ(undone, (std::vector<int>{5, 4, 3}));
    EXPECT_FALSE(history.IsClean());

    // The clean mark is set where all kept steps are undone. The redo and Record(9) then leave the
    // steps 3 and 9, and two undos come back to the mark.
    history.MarkClean();
    history.Redo();
    history.Record(9);  // after the clean position: it stays reachable
    history.Undo();
    history.Undo();
    EXPECT_TRUE(history.IsClean());

    // A clean position among the steps kept moves back with them as the oldest go.
    UndoHistory<int> kept(3);
    kept.Record(1);
    kept.Record(2);
    kept.MarkClean();
    kept.Record(3);
    // This fourth record goes over the limit and drops step 1, so the mark set after step 2 now
    // sits after the first kept step; the two undos of 4 and 3 reach it.
    kept.Record(4);
    kept.Undo();
    EXPECT_FALSE(kept.IsClean());
    kept.Undo();
    EXPECT_TRUE(kept.IsClean());
}

}  // namespace
