// Browsing and acting on several boards of the list from the keyboard and with the mouse, end
// to end on the real main window: ranges, block moves, delete, copy and paste of several boards,
// the boards that break the rules, go to and find, and a package file dropped on the window.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include "CommandTestSupport.h"
#include "core/text/Texts.h"
#include "gui/views/BoardListView.h"
#include "gui/widgets/ListScrollBar.h"

namespace {

// How a message box shows message `number` in the window's language.
QString Box(EditorFixture& f, Message message)
{
    // A message box's text begins with "TFWarning: " and then the message in the window's current
    // language. Carriage returns become newlines so the result matches what the box reports.
    return "TFWarning: " + QString::fromStdU16String(MessageText(message, f.State().language)).replace(u'\r', u'\n');
}

// The boards' names in package order, joined by blanks.
std::string Names(const PackageDocument& document)
{
    std::string names;
    // Blanks go only between names, so a package with no boards gives an empty string.
    for (const Board& board : document.Contents().boards)
        names += (names.empty() ? "" : " ") + board.name;
    return names;
}

std::vector<int> Selected(const PackageDocument& document)
{
    // The expected vectors list indices in ascending order, whatever order the boards were
    // selected in. For example, toggling 7 and then 2 gives {1, 3, 4, 7}.
    return document.Selection().Indices();
}

// A valid board named `name`: one full row of colour 1.
Board ValidBoard(const std::string& name, int row = 1)
{
    // EmptyBoardCells gives the blank board. Columns 1 to 10 of the chosen row are then set to
    // colour 1.
    Board board{name, EmptyBoardCells()};
    for (int x = 1; x <= 10; ++x)
        board.cells[CellIndex(x, row)] = 1;
    return board;
}

// Boards named by `names`; those whose name starts with "!" are empty, so they break the rules.
QString WriteBoards(EditorFixture& f, const QString& file, const std::vector<std::string>& names)
{
    Package package{"Autor", "Pakiet", {}};
    for (const std::string& name : names)
        package.boards.push_back(name.starts_with('!') ? Board{name, EmptyBoardCells()} : ValidBoard(name));
    // The file goes into the fixture's folder. A failed save is recorded as a test failure, and
    // the path is returned regardless.
    const QString path = f.folder.filePath(file);
    EXPECT_TRUE(SavePackageFile(PathOf(path), package).ok);
    return path;
}

}  // namespace

TEST(ListBrowsing, ShiftArrowsSelectARangeFromTheAnchorAndAPlainArrowSelectsOneAgain)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 9));
    // Board 4 becomes current, and it is also the anchor that every Shift range is measured from.
    f.Window().Commands().SelectBoard(4);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int current;
        std::vector<int> selected;
    } steps[] = {
        {Qt::Key_Right, Qt::ShiftModifier, 5, {4, 5}},
        {Qt::Key_Down, Qt::ShiftModifier, 8, {4, 5, 6, 7, 8}},
        {Qt::Key_Up, Qt::ShiftModifier, 5, {4, 5}},
        {Qt::Key_Up, Qt::ShiftModifier, 2, {2, 3, 4}},
        {Qt::Key_Left, Qt::ShiftModifier, 1, {1, 2, 3, 4}},
        {Qt::Key_Left, Qt::NoModifier, 0, {0}},
        {Qt::Key_A, Qt::ControlModifier, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {Qt::Key_Right, Qt::NoModifier, 1, {1}},
    };
    // The range always spans the anchor 4 and the new current board. Shift+Down from 5 goes 3
    // indices to 8, giving 4..8. Shift+Up back past the anchor to 2 gives {2, 3, 4}. A plain arrow
    // drops the range, and Ctrl+A selects everything but leaves the current board where it was.
    for (const auto& step : steps) {
        PressKey(f.Window(), step.key, step.modifiers);
        EXPECT_EQ(f.Doc().CurrentIndex(), step.current) << step.key;
        EXPECT_EQ(Selected(f.Doc()), step.selected) << step.key;
    }
    // Moving the selection around never marks the package as modified.
    EXPECT_FALSE(f.Doc().IsPackageModified());
}

TEST(ListBrowsing, ShiftAndCtrlClicksSelectARangeAndToggleOneBoard)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 9));
    EditorCommands& commands = f.Window().Commands();
    // These are the click commands. SelectBoard sets one board and the anchor, ExtendSelectionTo
    // selects the range from the anchor, and ToggleBoardSelection adds board 7, making it current,
    // and then removes board 2.
    commands.SelectBoard(1);
    commands.ExtendSelectionTo(4);
    EXPECT_EQ(Selected(f.Doc()), (std::vector<int>{1, 2, 3, 4}));
    commands.ToggleBoardSelection(7);
    commands.ToggleBoardSelection(2);
    EXPECT_EQ(Selected(f.Doc()), (std::vector<int>{1, 3, 4, 7}));
    EXPECT_EQ(f.Doc().CurrentIndex(), 7) << "taking out another board leaves the current one";
    commands.SelectBoard(5);
    // SelectBoard replaces the whole selection, not just the current board.
    EXPECT_EQ(Selected(f.Doc()), std::vector<int>{5});
}

TEST(ListBrowsing, DeleteAsksOnceForTheSelectedBoardsAndOneUndoBringsThemBack)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 6));
    f.Window().Commands().SelectBoard(1);
    // Two Shift+Right presses from board 1 select boards 1 to 3.
    PressKey(f.Window(), Qt::Key_Right, Qt::ShiftModifier);
    PressKey(f.Window(), Qt::Key_Right, Qt::ShiftModifier);
    {
        // "Left Enter" answers the second button, Cancel. The box adds a line counting the
        // selected boards, here 3.
        ModalAnswers answers({"Left Enter"});  // Cancel
        PressKey(f.Window(), Qt::Key_Delete);
        EXPECT_EQ(answers.seen, QStringList{Box(f, Message::ConfirmDeleteBoards) + "\nZaznaczone plansze: 3"});
    }
    EXPECT_EQ(f.Doc().BoardCount(), 6);
    {
        ModalAnswers answers({"Enter"});
        PressKey(f.Window(), Qt::Key_Delete);
    }
    // B1 to B3 are gone, and the board that followed them, B4, becomes current.
    EXPECT_EQ(Names(f.Doc()), "B0 B4 B5");
    EXPECT_EQ(f.CurrentName(), "B4");
    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z brings all three boards back along with their selection. The package returns to
    // its unmodified state.
    EXPECT_EQ(Names(f.Doc()), "B0 B1 B2 B3 B4 B5");
    EXPECT_EQ(Selected(f.Doc()), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(f.Doc().IsPackageModified());
}

TEST(ListBrowsing, TheMoveArrowsMoveTheSelectionAsABlockAsFarAsItCanGo)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 7));
    // B1 and B2 form the block that every step below moves together.
    f.Window().Commands().SelectBoard(1);
    PressKey(f.Window(), Qt::Key_Right, Qt::ShiftModifier);
    const struct {
        CommandId move;
        bool runs;
        const char* names;
    } steps[] = {
        {CommandId::MoveBoardRight, true, "B0 B3 B1 B2 B4 B5 B6"}, {CommandId::MoveBoardDown, true, "B0 B3 B4 B5 B6 B1 B2"},
        {CommandId::MoveBoardDown, false, "B0 B3 B4 B5 B6 B1 B2"}, {CommandId::MoveBoardRight, false, "B0 B3 B4 B5 B6 B1 B2"},
        {CommandId::MoveBoardUp, true, "B0 B3 B1 B2 B4 B5 B6"},    {CommandId::MoveBoardLeft, true, "B0 B1 B2 B3 B4 B5 B6"},
        {CommandId::MoveBoardLeft, true, "B1 B2 B0 B3 B4 B5 B6"},  {CommandId::MoveBoardUp, false, "B1 B2 B0 B3 B4 B5 B6"},
    };
    // Right and Left move the block one place, while Down and Up move it 3 places. From indices
    // 2-3, Down reaches 5-6. A second Down, or Right, would pass index 6, so Run returns false and
    // nothing moves. Up from 0-1 fails the same way.
    for (const auto& step : steps) {
        EXPECT_EQ(f.Window().Commands().Run(step.move), step.runs) << step.names;
        EXPECT_EQ(Names(f.Doc()), step.names);
        EXPECT_EQ(f.Doc().SelectedCount(), 2) << step.names;
        // The current board stays inside the block that moved.
        EXPECT_TRUE(f.Doc().IsSelected(f.Doc().CurrentIndex())) << step.names;
    }
    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier);
    // Only the last Left is undone, taking "B1 B2 B0 …" back to "B0 B1 B2 …" with B1 and B2 still
    // selected at 1 and 2.
    EXPECT_EQ(Names(f.Doc()), "B0 B1 B2 B3 B4 B5 B6") << "each move is one step";
    EXPECT_EQ(Selected(f.Doc()), (std::vector<int>{1, 2}));
}

TEST(ListBrowsing, CopyOfSeveralBoardsPastesThemAllAsOneStepAndOneBoardStaysTodaysText)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 4));
    f.Window().Commands().SelectBoard(0);
    PressKey(f.Window(), Qt::Key_C, Qt::ControlModifier);
    const QString one = QGuiApplication::clipboard()->text();
    // One board's text starts with the "xyz0" line and then the board's name, and "xyz0" appears
    // only once.
    EXPECT_EQ(one.count("xyz0\n"), 1);
    EXPECT_TRUE(one.startsWith("xyz0\nB0\n"));

    PressKey(f.Window(), Qt::Key_Right, Qt::ShiftModifier);
    PressKey(f.Window(), Qt::Key_Right, Qt::ShiftModifier);
    PressKey(f.Window(), Qt::Key_C, Qt::ControlModifier);
    // The two sides are equal only if the three-board text begins with the one-board text. In
    // other words, the first board's block is written the same way whether it is copied alone or
    // with others.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), one + QGuiApplication::clipboard()->text().mid(one.size()));
    PressKey(f.Window(), Qt::Key_V, Qt::ControlModifier);
    // The three copies land at indices 4 to 6 and become the selection, with the first of them
    // current. One Ctrl+Z removes all three.
    EXPECT_EQ(Names(f.Doc()), "B0 B1 B2 B3 B0 B1 B2");
    EXPECT_EQ(Selected(f.Doc()), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(f.Doc().CurrentIndex(), 4);
    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Names(f.Doc()), "B0 B1 B2 B3");
}

TEST(ListBrowsing, APasteOfSeveralBoardsBringsTheGoodOnesAndNamesTheRefused)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 2));
    // Four boards in the copy text format: good, empty, good, and one that breaks the colour rule.
    // The refused ones are named with their 1-based position in the clipboard, here 2 and 4.
    const QString good = "xyz0\nGood\n" + QString("1aaaaaaaaa\n").repeated(10);
    const QString empty = "xyz0\nHollow\n" + QString("aaaaaaaaaa\n").repeated(10);
    const QString broken = "xyz0\nPair\n1aaaaaaaaa\na1aaaaaaaa\n" + QString("aaaaaaaaaa\n").repeated(8);
    QGuiApplication::clipboard()->setText(good + empty + good + broken);
    {
        ModalAnswers answers({"Enter"});
        PressKey(f.Window(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(answers.seen,
                  QStringList{Box(f, Message::PastedBoardsRefused)
                              + "\n2. Hollow: Plansza jest pusta.\n4. Pair: Kolor 1 (pomarańczowy) łamie zasadę sąsiada."});
    }
    // Only the two good boards are added, after the existing B1.
    EXPECT_EQ(Names(f.Doc()), "B0 B1 Good Good");
    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Names(f.Doc()), "B0 B1");

    // None good: nothing comes, and the message says no board could be pasted.
    QGuiApplication::clipboard()->setText(empty + broken + empty + empty + empty);
    {
        ModalAnswers answers({"Enter"});
        PressKey(f.Window(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(answers.seen.size(), 1);
        EXPECT_TRUE(answers.seen[0].startsWith(Box(f, Message::PastedBoardIncorrect) + "\n1. Hollow"));
        EXPECT_TRUE(answers.seen[0].endsWith(u"\n\u2026 i jeszcze 2")) << answers.seen[0].toStdString();
    }
    EXPECT_EQ(Names(f.Doc()), "B0 B1");
    // A paste that adds nothing leaves the package unmodified.
    EXPECT_FALSE(f.Doc().IsPackageModified());
}

TEST(ListBrowsing, F8AndShiftF8GoRoundTheBoardsThatBreakTheRules)
{
    EditorFixture f;
    // "!b" and "!e", at indices 1 and 4, are the only boards that break the rules.
    f.Open(WriteBoards(f, "marked.dat", {"a", "!b", "c", "d", "!e", "f"}));
    ASSERT_EQ(f.Doc().RuleBreakingCount(), 2);
    const struct {
        Qt::KeyboardModifiers modifiers;
        int current;
    } steps[] = {{Qt::NoModifier, 1}, {Qt::NoModifier, 4}, {Qt::NoModifier, 1}, {Qt::ShiftModifier, 4}, {Qt::ShiftModifier, 1}};
    for (const auto& step : steps) {
        PressKey(f.Window(), Qt::Key_F8, step.modifiers);
        EXPECT_EQ(f.Doc().CurrentIndex(), step.current);
    }
    // A board that breaks the rules is deleted: one is left, and F8 stays on it.
    {
        ModalAnswers answers({"Enter"});
        // The current board is "!b" at this point, so Delete removes it once the box is confirmed.
        PressKey(f.Window(), Qt::Key_Delete);
    }
    EXPECT_EQ(f.Doc().RuleBreakingCount(), 1);
    PressKey(f.Window(), Qt::Key_F8);
    EXPECT_EQ(f.CurrentName(), "!e");
    PressKey(f.Window(), Qt::Key_F8);
    EXPECT_EQ(f.CurrentName(), "!e");
}

TEST(ListBrowsing, CtrlGGoesToABoardByItsNumber)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 40));
    {
        // The board number typed here counts from 1, so 35 selects index 34.
        ModalAnswers answers({"type:35 Enter"});
        PressKey(f.Window(), Qt::Key_G, Qt::ControlModifier);
    }
    EXPECT_EQ(f.Doc().CurrentIndex(), 34);
    EXPECT_GT(f.Window().ListView().ScrollBar()->Position(), 0) << "the board comes into view";
    {
        // Esc cancels the dialog, and the current board does not change.
        ModalAnswers answers({"Esc"});
        PressKey(f.Window(), Qt::Key_G, Qt::ControlModifier);
    }
    EXPECT_EQ(f.Doc().CurrentIndex(), 34);
}

TEST(ListBrowsing, CtrlFFindsNamesWithoutCaseOrPolishMarksAndF3GoesOnRoundTheList)
{
    EditorFixture f;
    // The names as code page 1250 text: "Łódź 1", "Kraków", "łodz 2", "Gdańsk", "LODŹ 3".
    f.Open(WriteBoards(f, "cities.dat",
                       {"\xA3\xF3"
                        "d\x9F 1",
                        "Krak\xF3w", "\xB3odz 2", "Gda\xF1sk", "LOD\x8F 3"}));
    {
        // Indices 0, 2 and 4 match "lodz", and the other two names never match.
        ModalAnswers answers({"type:lodz Enter"});
        PressKey(f.Window(), Qt::Key_F, Qt::ControlModifier);
    }
    EXPECT_EQ(f.Doc().CurrentIndex(), 2);
    const struct {
        Qt::KeyboardModifiers modifiers;
        int current;
    } steps[] = {{Qt::NoModifier, 4}, {Qt::NoModifier, 0}, {Qt::NoModifier, 2}, {Qt::ShiftModifier, 0}, {Qt::ShiftModifier, 4}};
    for (const auto& step : steps) {
        PressKey(f.Window(), Qt::Key_F3, step.modifiers);
        EXPECT_EQ(f.Doc().CurrentIndex(), step.current);
    }
    {
        // The second answer closes the not-found box, whose text ends with the query. The current
        // board stays at 4.
        ModalAnswers answers({"type:Warszawa Enter", "Enter"});
        PressKey(f.Window(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(answers.seen.value(1), Box(f, Message::NameNotFound) + "\nWarszawa");
    }
    EXPECT_EQ(f.Doc().CurrentIndex(), 4);
}

TEST(ListBrowsing, APackageFileDroppedOnTheWindowOpensAfterTheQuestionAboutUnsavedWork)
{
    EditorFixture f;
    f.Open(f.WritePackage("first.dat", 3));
    const QString second = f.WritePackage("second.dat", 5);
    // drop sends a drag-enter and then a drop to the window, waits so that any queued opening can
    // run, and returns whether the drag-enter was accepted.
    const auto drop = [&f](const QString& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.Window(), &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent dropped(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.Window(), &dropped);
        QTest::qWait(50);
        return accepted;
    };
    {
        ModalAnswers none({});  // no question, no failure to open
        // A non-package file is refused at drag-enter, and no box appears.
        EXPECT_FALSE(drop(f.folder.filePath("notes.txt")));
    }
    EXPECT_EQ(f.Doc().BoardCount(), 3);

    // Deleting board 0 leaves the package changed, so the next drop has to ask about unsaved work.
    f.Window().Commands().SelectBoard(0);
    {
        ModalAnswers answers({"Enter"});
        PressKey(f.Window(), Qt::Key_Delete);
    }
    {
        // Cancel in the unsaved-work box keeps the changed package with its 2 boards.
        ModalAnswers answers({"Left Enter"});  // Cancel keeps the changed package
        EXPECT_TRUE(drop(second));
        EXPECT_EQ(answers.seen, QStringList{Box(f, Message::PackageChanged)});
    }
    EXPECT_EQ(f.Doc().BoardCount(), 2);
    {
        // The third button, No, drops the unsaved work, and second.dat opens with its 5 boards and
        // becomes the document's file.
        ModalAnswers answers({"Right Enter"});  // No: let it go
        drop(second);
    }
    EXPECT_EQ(f.Doc().BoardCount(), 5);
    EXPECT_EQ(f.Doc().FilePath(), PathOf(second));
}
