/*
 * Tests how a package document handles several boards at once: selecting with clicks, ranges and
 * toggles, deleting, moving and pasting the selected boards as single undoable steps, and keeping
 * its list of rule-breaking boards current. Most tests open the eight-board package from
 * MixedPackage, drive the document through Operation callables and read it back through ViewOf as
 * strings of one-letter board names. Perform wraps every operation and checks the listener
 * notifications and that the current board stays selected. RunStepCases adds an undo and redo
 * round trip for operations that change the package.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"

namespace {

// Boards A .. H by their names; B and H break the colour rules and E is empty.
Package MixedPackage()
{
    // Indices 1, 4 and 7 are the boards named B, E and H.
    Package package = PackageOf("ABCDEFGH");
    package.boards[1].cells = BrokenBoard.cells;
    package.boards[4].cells = EmptyBoardCells();
    package.boards[7].cells = BrokenBoard.cells;
    return package;
}

// What these tests look at, each board by its one-letter name: the boards in order, the
// selected ones, the current board, and those the document counts as breaking the rules.
struct View {
    std::string names;
    std::string selected;
    int current;
    // Defaults to B, E and H, so expectations for the mixed package need only the boards,
    // selection and current index. A case that changes which boards break spells the list out, in
    // board order.
    std::string breaking = "BEH";
    bool operator==(const View&) const = default;
};

std::ostream& operator<<(std::ostream& out, const View& v)
{
    // The strings are quoted so that a failing expectation shows an empty selection or list as ""
    // rather than as nothing.
    return out << '"' << v.names << "\" selected \"" << v.selected << "\" current " << v.current << " breaking \"" << v.breaking
               << '"';
}

View ViewOf(const PackageDocument& d)
{
    // The breaking list starts empty here instead of at the "BEH" default, so it holds only what
    // BreaksRules reports.
    View view{{}, {}, d.CurrentIndex(), {}};
    for (int i = 0; i < d.BoardCount(); ++i) {
        const std::string name = d.BoardAt(i).name;
        view.names += name;
        // Each board adds its one-letter name, so the strings read in list order: "CDE" means
        // boards 2 to 4 are selected.
        view.selected += d.IsSelected(i) ? name : "";
        view.breaking += d.BreaksRules(i) ? name : "";
    }
    // The count the document keeps must agree with the per-board flags just read.
    EXPECT_EQ(d.RuleBreakingCount(), static_cast<int>(view.breaking.size()));
    return view;
}

// Counts notifications only; the two arguments of SelectionChanged are ignored, so the checks are
// about how often each fires, not about what it carries.
class SelectionLog : public DocumentListener {
public:
    int selectedBoards = 0;
    int current = 0;

    void SelectedBoardsChanged() override { ++selectedBoards; }
    void SelectionChanged(int, int) override { ++current; }
};

// Runs `operation` and checks what every operation must keep: the listeners hear of the
// selected boards and of the current board once each when they changed and not otherwise, and
// the current board is among the selected ones.
void Perform(PackageDocument& d, const Operation& operation)
{
    // The selection is compared as its runs, so a notification is expected only when the set of
    // selected boards really changed, not merely when an operation touched it.
    const std::vector<BoardSelection::Run> runs = d.Selection().Runs();
    const int current = d.CurrentIndex();
    SelectionLog log;
    // The listener is attached only around the operation, so notifications from opening or from
    // setting up a selection are not counted.
    d.AddListener(log);
    operation(d);
    d.RemoveListener(log);
    // Exactly one notification after a change, none when nothing changed, and never two for one
    // operation.
    EXPECT_EQ(log.selectedBoards, d.Selection().Runs() != runs ? 1 : 0);
    EXPECT_EQ(log.current, d.CurrentIndex() != current ? 1 : 0);
    // A document with no boards has no current board (-1 in the views below), so it can only have
    // nothing selected.
    if (d.BoardCount() > 0) {
        EXPECT_TRUE(d.IsSelected(d.CurrentIndex()));
    } else {
        EXPECT_EQ(d.SelectedCount(), 0);
    }
}

PackageDocument OpenedMixed()
{
    PackageDocument document;
    // Opening selects the first board alone and makes it current, as Opened records.
    document.Open(MixedPackage(), "start.dat");
    return document;
}

// The view straight after OpenedMixed: A alone selected and current, with B, E and H breaking by
// default.
const View Opened{"ABCDEFGH", "A", 0};

// ---- Selecting ----

TEST(SeveralBoards, ClicksRangesAndTogglesSelectAsTheListShowsThem)
{
    // The steps run one after another on a single document, so each expected selection follows
    // from the one before. After "range forward", the anchor is still C from the first step, so a
    // range back to 0 gives "ABC" and not "AB".
    const struct {
        const char* what;
        Operation operation;
        std::string selected;
        int current;
    } steps[] = {
        {"select", [](auto& d) { d.Select(2); }, "C", 2},
        {"range forward", [](auto& d) { d.SelectRange(5); }, "CDEF", 5},
        {"range back past the anchor", [](auto& d) { d.SelectRange(0); }, "ABC", 0},
        {"toggle a board on: current", [](auto& d) { d.ToggleSelected(6); }, "ABCG", 6},
        {"toggle another board off: the current stays", [](auto& d) { d.ToggleSelected(1); }, "ACG", 6},
        {"toggle the current off: the nearest selected", [](auto& d) { d.ToggleSelected(6); }, "AC", 2},
        {"toggle on", [](auto& d) { d.ToggleSelected(4); }, "ACE", 4},
        {"toggle off between", [](auto& d) { d.ToggleSelected(2); }, "AE", 4},
        {"toggle on between", [](auto& d) { d.ToggleSelected(2); }, "ACE", 2},
        {"toggle the current off between two as near: the later", [](auto& d) { d.ToggleSelected(2); }, "AE", 4},
        {"toggle the current off: the one left", [](auto& d) { d.ToggleSelected(4); }, "A", 0},
        {"the last selected board stays", [](auto& d) { d.ToggleSelected(0); }, "A", 0},
        {"boards outside the package",
         [](auto& d) {
             // Indices 8 and -1 lie outside the eight boards; each call is ignored and the
             // selection stays "A".
             d.Select(8);
             d.SelectRange(-1);
             d.ToggleSelected(8);
         },
         "A", 0},
        {"select again", [](auto& d) { d.Select(1); }, "B", 1},
        {"toggle on apart", [](auto& d) { d.ToggleSelected(4); }, "BE", 4},
        {"a range from the board toggled last", [](auto& d) { d.SelectRange(6); }, "EFG", 6},
        {"select all: the current stays", [](auto& d) { d.SelectAll(); }, "ABCDEFGH", 6},
        {"select the current board alone", [](auto& d) { d.Select(6); }, "G", 6},
        {"select all again", [](auto& d) { d.SelectAll(); }, "ABCDEFGH", 6},
        {"editing a board selects it alone", [](auto& d) { d.BeginEditingBoard(1); }, "B", 1},
    };
    PackageDocument document = OpenedMixed();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // When the current board is toggled off, the nearest selected board becomes current and a
        // tie goes to the later one: with A, C and E selected and C current, A and E are both two
        // places away, so E (4) wins. Toggling the only selected board leaves it selected. A
        // toggle moves the anchor, so after E is toggled on, a range to 6 gives "EFG".
        Perform(document, step.operation);
        EXPECT_EQ(ViewOf(document), (View{"ABCDEFGH", step.selected, step.current}));
        // Selecting is never a step of the history, so after every step there is nothing to undo.
        EXPECT_FALSE(document.CanUndo());
    }
}

// ---- Steps of several boards ----

Operation Select(int index)
{
    // Selects one board alone, which makes it current and the anchor for a later range.
    return [index](PackageDocument& d) { d.Select(index); };
}
Operation Range(int first, int last)
{
    // The board at last ends up current: Range(2, 3) leaves C and D selected with D current at 3.
    return [=](PackageDocument& d) {
        d.Select(first);
        d.SelectRange(last);
    };
}
// B, D and F, F current.
const Operation Apart = [](PackageDocument& d) {
    d.Select(1);
    d.ToggleSelected(3);
    d.ToggleSelected(5);
};
Operation MoveBy(int offset, bool moved = true)
{
    // moved is what MoveSelectedBoardsBy must return; false marks a move the tests expect to be
    // refused with nothing changed.
    return [=](PackageDocument& d) { EXPECT_EQ(d.MoveSelectedBoardsBy(offset), moved); };
}
Operation MoveTo(int before)
{
    // before is a board index in the order before the move; 8, one past the last board, puts the
    // selection at the end.
    return [before](PackageDocument& d) { d.MoveSelectedBoardsTo(before); };
}

// One case: select sets up the selection on the opened package, operation is the step under test,
// and after is the view once it is done and again after redo.
struct StepCase {
    const char* what;
    Operation select;
    Operation operation;
    View after;
    // After one undo; nothing when the operation changed nothing and left no step.
    std::optional<View> undone;
};

// Each case from the package as opened: the selection is made, the operation done, undone and
// done again, which must be one step of the history each way.
void RunStepCases(const std::vector<StepCase>& cases)
{
    // Each case starts from a freshly opened document, so cases cannot affect each other.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        PackageDocument document = OpenedMixed();
        c.select(document);
        const View before = ViewOf(document);
        Perform(document, c.operation);
        EXPECT_EQ(ViewOf(document), c.after);
        // An operation that leaves a step must mark the package modified, and one that changes
        // nothing must not.
        EXPECT_EQ(document.IsPackageModified(), c.undone.has_value());
        if (!c.undone) {
            // A refused operation must leave the view exactly as the selection left it.
            EXPECT_EQ(c.after, before);
            EXPECT_FALSE(document.CanUndo());
            continue;
        }
        // The undone view is given separately because undo need not bring back the earlier
        // selection: a paste made while C and D were selected undoes to D alone.
        Perform(document, [](auto& d) { EXPECT_TRUE(d.Undo()); });
        EXPECT_EQ(ViewOf(document), *c.undone);
        // No further undo proves that the operation made exactly one step, and an unmodified
        // package proves that undo returns to the state as opened.
        EXPECT_FALSE(document.CanUndo());
        EXPECT_FALSE(document.IsPackageModified());
        Perform(document, [](auto& d) { EXPECT_TRUE(d.Redo()); });
        EXPECT_EQ(ViewOf(document), c.after);
        // Redo must restore the same view and use up the one step.
        EXPECT_FALSE(document.CanRedo());
    }
}

TEST(SeveralBoards, DeletingTheSelectedBoards)
{
    // After a delete, the current board is whichever one now stands in the first deleted board's
    // place: deleting C to E makes F, now at 2, current. If the deleted boards were at the end,
    // the new last board is current. Undo restores the deleted boards selected, with the first of
    // them current. For "every board", D was current before but A is current after undo.
    const auto deleteSelected = [](PackageDocument& d) { d.DeleteSelectedBoards(); };
    RunStepCases({
        {"a range: the board after it is current",
         Range(2, 4),
         deleteSelected,
         {"ABFGH", "F", 2, "BH"},
         View{"ABCDEFGH", "CDE", 2}},
        {"boards apart: the board in the first one's place is current",
         [](auto& d) {
             d.Select(1);
             d.ToggleSelected(3);
             d.ToggleSelected(7);
         },
         deleteSelected,
         {"ACEFG", "C", 1, "E"},
         View{"ABCDEFGH", "BDH", 1}},
        {"the last boards: the new last is current",
         Range(6, 7),
         deleteSelected,
         {"ABCDEF", "F", 5, "BE"},
         View{"ABCDEFGH", "GH", 6}},
        {"every board",
         [](auto& d) {
             d.Select(3);
             d.SelectAll();
         },
         deleteSelected,
         {"", "", -1, ""},
         View{"ABCDEFGH", "ABCDEFGH", 0}},
        {"one board", Select(3), deleteSelected, {"ABCEFGH", "E", 3}, View{"ABCDEFGH", "D", 3}},
    });
}

TEST(SeveralBoards, MovingTheSelectedBoardsByPlaces)
{
    // Every selected board moves by the same offset, and the whole move is refused if any of them
    // would leave the list. B, D and F (1, 3, 5) moving down two land on 3, 5 and 7. Moving down
    // three would take F to 8, past H, so MoveBy(3) returns false. The current board travels with
    // its board. "The last board down" expects H rather than Opened because the selection step
    // changed the view and no step was made.
    const View range{"ABCDEFGH", "CD", 3};
    const View apart{"ABCDEFGH", "BDF", 5};
    const View one{"ABCDEFGH", "D", 3};
    RunStepCases({
        {"a range down one", Range(2, 3), MoveBy(1), {"ABECDFGH", "CD", 4}, range},
        {"a range up one", Range(2, 3), MoveBy(-1), {"ACDBEFGH", "CD", 2}, range},
        {"a range down three", Range(2, 3), MoveBy(3), {"ABEFGCDH", "CD", 6}, range},
        {"a range down to the end", Range(2, 3), MoveBy(4), {"ABEFGHCD", "CD", 7}, range},
        {"a range up to the start", Range(2, 3), MoveBy(-2), {"CDABEFGH", "CD", 1}, range},
        {"a range past the end", Range(2, 3), MoveBy(5, false), range, std::nullopt},
        {"a range past the start", Range(2, 3), MoveBy(-3, false), range, std::nullopt},
        {"boards apart down one", Apart, MoveBy(1), {"ACBEDGFH", "BDF", 6}, apart},
        {"boards apart up one", Apart, MoveBy(-1), {"BADCFEGH", "BDF", 4}, apart},
        {"boards apart down two", Apart, MoveBy(2), {"ACEBGDHF", "BDF", 7, "EBH"}, apart},
        {"boards apart past the end", Apart, MoveBy(3, false), apart, std::nullopt},
        {"boards apart past the start", Apart, MoveBy(-2, false), apart, std::nullopt},
        {"one board down one", Select(3), MoveBy(1), {"ABCEDFGH", "D", 4}, one},
        {"one board down three", Select(3), MoveBy(3), {"ABCEFGDH", "D", 6}, one},
        {"one board up three", Select(3), MoveBy(-3), {"DABCEFGH", "D", 0}, one},
        {"the last board down", Select(7), MoveBy(1, false), {"ABCDEFGH", "H", 7}, std::nullopt},
        {"the first board up", Select(0), MoveBy(-1, false), Opened, std::nullopt},
        {"no places", Range(2, 3), MoveBy(0, false), range, std::nullopt},
    });
}

TEST(SeveralBoards, MovingTheSelectedBoardsInFrontOfABoard)
{
    // The selected boards keep their order and land in front of the first unselected board at or
    // after before. For B, D and F, in front of D (3) lands the same as in front of E (4), giving
    // ACBDFEGH with F current at 4. For C and D, positions 2, 3 and 4 all land in front of E, so
    // nothing changes and no step is made. Indices outside 0 to 8 are refused.
    const View range{"ABCDEFGH", "CD", 3};
    const View apart{"ABCDEFGH", "BDF", 5};
    RunStepCases({
        {"a range to the start", Range(2, 3), MoveTo(0), {"CDABEFGH", "CD", 1}, range},
        {"a range to the end", Range(2, 3), MoveTo(8), {"ABEFGHCD", "CD", 7}, range},
        {"a range further down", Range(2, 3), MoveTo(6), {"ABEFCDGH", "CD", 5}, range},
        {"a range in front of its own second board", Range(2, 3), MoveTo(3), range, std::nullopt},
        {"a range in front of itself", Range(2, 3), MoveTo(2), range, std::nullopt},
        {"a range in front of the board after it", Range(2, 3), MoveTo(4), range, std::nullopt},
        {"past the end", Range(2, 3), MoveTo(9), range, std::nullopt},
        {"before the start", Range(2, 3), MoveTo(-1), range, std::nullopt},
        {"boards apart to the start", Apart, MoveTo(0), {"BDFACEGH", "BDF", 2}, apart},
        {"boards apart to the end", Apart, MoveTo(8), {"ACEGHBDF", "BDF", 7, "EHB"}, apart},
        {"boards apart in front of a board between them", Apart, MoveTo(4), {"ACBDFEGH", "BDF", 4}, apart},
        {"boards apart in front of one of them", Apart, MoveTo(3), {"ACBDFEGH", "BDF", 4}, apart},
        {"boards apart in front of the first of them", Apart, MoveTo(1), {"ABDFCEGH", "BDF", 3}, apart},
    });
}

TEST(SeveralBoards, PastingBoardsAppendsThoseThatPassSelected)
{
    // The empty board is refused with the verdict "empty"; good has one cell and passes.
    const Board empty{"X", EmptyBoardCells()};
    const Board good{"Y", CellsFromList({{2, 2}}, 4)};
    // One verdict comes back per pasted board, in order: "ok" for an accepted board, otherwise the
    // name of the rule, so refused boards are still reported.
    const auto paste = [](std::vector<Board> boards, std::vector<std::string> verdicts) -> Operation {
        return [=](PackageDocument& d) {
            std::vector<std::string> got;
            for (const BoardVerdict& verdict : d.AcceptPastedBoards(boards))
                got.push_back(verdict.Ok() ? "ok" : VerdictRuleName(verdict));
            EXPECT_EQ(got, verdicts);
        };
    };
    // Accepted boards are appended after H and become the selection, with the first of them
    // current: V and Y land at 8 and 9 with V current. Undo leaves D, the board current before,
    // selected alone. A paste with nothing accepted makes no step.
    const View range{"ABCDEFGH", "CD", 3};
    RunStepCases({
        {"good and refused boards",
         Range(2, 3),
         paste({PastedBoard, BrokenBoard, empty, good}, {"ok", "neighbour", "empty", "ok"}),
         {"ABCDEFGHVY", "VY", 8},
         View{"ABCDEFGH", "D", 3}},
        {"one good board", Range(2, 3), paste({good}, {"ok"}), {"ABCDEFGHY", "Y", 8}, View{"ABCDEFGH", "D", 3}},
        {"only refused boards", Range(2, 3), paste({BrokenBoard, empty}, {"neighbour", "empty"}), range, std::nullopt},
        {"no boards", Range(2, 3), paste({}, {}), range, std::nullopt},
    });

    PackageDocument document;
    // In a package with no boards, the first pasted board becomes current at 0. Undo returns to no
    // boards and no current board (-1).
    document.Open(PackageOf(""), "start.dat");
    Perform(document, paste({good, PastedBoard}, {"ok", "ok"}));
    EXPECT_EQ(ViewOf(document), (View{"YV", "YV", 0, ""}));
    Perform(document, [](auto& d) { d.Undo(); });
    EXPECT_EQ(ViewOf(document), (View{"", "", -1, ""}));
}

// ---- The boards that break the rules ----

TEST(SeveralBoards, TheBoardsThatBreakTheRulesFollowEveryChange)
{
    // The steps share one document. The breaking list follows each change: mending B drops it, and
    // renaming E to Z keeps that board in the list under its new name. A swap or move carries the
    // breaking status with the board, and the current board follows its board too. Undo selects
    // the board the undone step touched, so undoing the rename makes E selected and current at 4.
    const struct {
        const char* what;
        Operation operation;
        View after;
    } steps[] = {
        {"opened", [](auto&) {}, Opened},
        {"a stored board mended",
         [](auto& d) {
             d.BeginEditingBoard(1);
             d.PaintCell(1, 2, 2);
             // Accepting the edit stores it as one step, which the next two steps undo and redo.
             EXPECT_TRUE(d.AcceptEditedBoard().Ok());
         },
         {"ABCDEFGH", "B", 1, "EH"}},
        {"undo the store", [](auto& d) { d.Undo(); }, {"ABCDEFGH", "B", 1, "BEH"}},
        {"redo the store", [](auto& d) { d.Redo(); }, {"ABCDEFGH", "B", 1, "EH"}},
        {"rename a board that breaks them", [](auto& d) { d.RenameBoard(4, "Z"); }, {"ABCDZFGH", "B", 1, "ZH"}},
        {"undo the rename", [](auto& d) { d.Undo(); }, {"ABCDEFGH", "E", 4, "EH"}},
        {"swap", [](auto& d) { d.SwapBoards(4, 0); }, {"EBCDAFGH", "E", 0, "EH"}},
        {"move", [](auto& d) { d.MoveBoard(7, 1); }, {"EHBCDAFG", "E", 0, "EH"}},
        {"delete", [](auto& d) { d.DeleteBoard(0); }, {"HBCDAFG", "H", 0, "H"}},
        {"paste", [](auto& d) { d.AcceptPastedBoard(PastedBoard); }, {"HBCDAFGV", "V", 7, "H"}},
        {"undo the paste", [](auto& d) { d.Undo(); }, {"HBCDAFG", "H", 0, "H"}},
        {"undo the delete", [](auto& d) { d.Undo(); }, {"EHBCDAFG", "E", 0, "EH"}},
    };
    PackageDocument document = OpenedMixed();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        Perform(document, step.operation);
        EXPECT_EQ(ViewOf(document), step.after);
    }
}

TEST(SeveralBoards, NextRuleBreakingGoesRoundTheEnds)
{
    const PackageDocument document = OpenedMixed();  // B, E and H break the rules: 1, 4, 7
    // The search starts next to from and wraps round the ends, so from a breaking board it finds
    // the next one: forward from H (7) gives B (1), and backward from A (0) gives H (7). From -1
    // or 8, outside the list, forward finds the first breaking board and backward the last.
    const struct {
        int from;
        bool forward;
        int next;
    } cases[] = {
        {1, true, 4},  {4, true, 7},  {7, true, 1},   {2, true, 4}, {1, false, 7}, {5, false, 4},
        {0, false, 7}, {-1, true, 1}, {-1, false, 7}, {8, true, 1}, {8, false, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(document.NextRuleBreaking(c.from, c.forward), c.next) << c.from << (c.forward ? " forward" : " backward");

    PackageDocument one;
    Package package = PackageOf("ABC");
    package.boards[1].cells = BrokenBoard.cells;
    one.Open(package, "one.dat");
    // With one breaking board, the search wraps back to that board, even when it starts from it.
    EXPECT_EQ(one.NextRuleBreaking(1, true), 1);
    EXPECT_EQ(one.NextRuleBreaking(1, false), 1);
    EXPECT_EQ(one.NextRuleBreaking(2, true), 1);

    PackageDocument none;
    none.Open(PackageOf("ABC"), "none.dat");
    // With no breaking boards, the search gives -1 and the count is zero.
    EXPECT_EQ(none.NextRuleBreaking(0, true), -1);
    EXPECT_EQ(none.RuleBreakingCount(), 0);
}

}  // namespace
