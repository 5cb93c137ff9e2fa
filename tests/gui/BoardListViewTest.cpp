#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <vector>

#include "ViewTestSupport.h"
#include "gui/views/BoardListCanvas.h"
#include "gui/views/BoardListView.h"
#include "gui/views/ListStatusCaption.h"
#include "core/text/ViewCaptions.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ListScrollBar.h"

namespace G = list_geometry;
namespace L = skin_layout;

namespace {

// The view's requests carried out on the document as the commands do; the document's own
// bounds stop a move past the ends.
struct ListTest : testing::Test {
    ViewHost<BoardListView> host;
    BoardListView& view = *host.view;
    PackageDocument& document = host.document;
    QWidget* list = Child(view, "ImLista");
    ListScrollBar* bar = view.ScrollBar();

    ListTest()
    {
        QObject::connect(&view, &BoardListView::boardPressed, [this](int index, Qt::KeyboardModifiers modifiers) {
            if (modifiers & Qt::ShiftModifier)
                document.SelectRange(index);
            else if (modifiers & Qt::ControlModifier)
                document.ToggleSelected(index);
            else
                document.Select(index);
        });
        QObject::connect(&view, &BoardListView::moveClicked, [this](ListMove move) {
            const int current = document.CurrentIndex();
            if (current < 0)
                return;
            switch (move) {
            case ListMove::Up: document.MoveBoard(current, current - G::BoardsPerRow); break;
            case ListMove::Down: document.MoveBoard(current, current + G::BoardsPerRow); break;
            case ListMove::Left: document.SwapBoards(current, current - 1); break;
            case ListMove::Right: document.SwapBoards(current, current + 1); break;
            }
        });
    }

    // A package of `boards` numbered boards with board `current` current.
    void Open(int boards, int current)
    {
        document.Open(NumberedBoards(boards), {});
        document.Select(current);
        view.UpdateListScroll();
    }
    std::string CurrentName() const { return document.BoardAt(document.CurrentIndex()).name; }
    // A press at (X, Y) of the whole list, sent where the list shows that point now.
    void PressList(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(list, button, {}, QPoint(x, y + view.ListTop()));
    }
    void Wheel(int angle)
    {
        const QPointF at(100, 100);
        QWheelEvent event(at, list->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(list, &event);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Board& b : document.Contents().boards)
            names.push_back(b.name);
        return names;
    }
    // Where board i's cell (x, y) shows in the rendered window, one pixel inside the tile.
    QPoint CellOnScreen(int i, int x, int y) const
    {
        return {G::Column(i) * 140 + 2 + 12 * (x - 1) + 1, G::Row(i) * 160 + 12 * (y - 1) + 1 + view.ListTop()};
    }
    QRect NameBand(int i) const { return {G::Column(i) * 140, G::Row(i) * 160 + 130 + view.ListTop(), 140, 18}; }
    // Board i's picture in the rendered window.
    QRect Picture(int i) const { return {G::Column(i) * 140 + 2, G::Row(i) * 160 + view.ListTop(), 120, 120}; }
    std::vector<int> Selected() const { return document.Selection().Indices(); }
};

bool IsLightGrey(QRgb p)
{
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 180 && qRed(p) < 250;
}

bool IsLightBlue(QRgb p)
{
    return qBlue(p) > 230 && qRed(p) < qBlue(p) - 30 && qRed(p) > 150;
}

// Boards that break the rules: a second cell of the colour in the top-left corner, apart from it.
Package WithRuleBreakers(int boards, std::initializer_list<int> breaking)
{
    Package package = NumberedBoards(boards);
    for (int i : breaking)
        package.boards[static_cast<std::size_t>(i)].cells[CellIndex(5, 5)] = i % 10 + 1;
    return package;
}

// A package opens on its first board; selecting another then scrolls the least that shows it
// whole, name and all.
TEST_F(ListTest, ScrollBarShowsFromSevenBoardsAndKeepsTheCurrentBoardInViewAtAFullRedraw)
{
    const struct {
        int boards, current;
        bool shown;
        int max, position;
    } cases[] = {
        {0, -1, false, 0, 0}, {6, 5, false, 0, 0}, {7, 6, true, 1, 1},   {7, 0, true, 1, 0},  {9, 8, true, 1, 1},
        {9, 6, true, 1, 1},   {13, 9, true, 3, 2}, {13, 10, true, 3, 2}, {13, 3, true, 3, 0}, {10000, 9999, true, 3332, 3332},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boards << " boards, current " << c.current);
        Open(c.boards, c.current);
        EXPECT_EQ(bar->isVisible(), c.shown);
        EXPECT_EQ(view.ListTop(), -160 * c.position);
        if (c.shown) {
            EXPECT_EQ(bar->minimum(), 0);
            EXPECT_EQ(bar->maximum(), c.max);
            EXPECT_EQ(bar->Position(), c.position);
        }
    }
}

// The rows 'top' and 'top + 1' show whole; a change of the current board scrolls by the least
// that shows its row, from wherever the wheel left the list.
TEST_F(ListTest, ChangingTheCurrentBoardScrollsJustEnoughToShowIt)
{
    const struct {
        int top, select, position;
    } cases[] = {
        {0, 3, 0}, {0, 6, 1}, {0, 29, 8}, {5, 15, 5}, {5, 18, 5}, {5, 21, 6}, {5, 14, 4}, {5, 1, 0}, {8, 26, 8},
    };
    Open(30, 0);  // ten rows: positions 0 .. 8
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << ", select " << c.select);
        document.Select(0);
        bar->SetPosition(c.top);
        document.Select(c.select);
        EXPECT_EQ(bar->Position(), c.position);
        const QImage shown = view.RenderedList();
        EXPECT_GT(CountPixels(shown, NameBand(c.select), true), 0) << "the current name shows in red";
    }
}

TEST_F(ListTest, DeleteAndUndoShowTheCurrentBoardAndOtherChangesNeverScroll)
{
    Open(30, 0);
    bar->SetPosition(2);  // rows 2 and 3: boards 6 .. 11
    document.Select(9);
    document.DeleteBoard(9);  // the first of its row: board 9 is now the old board 10
    EXPECT_EQ(document.CurrentIndex(), 9);
    EXPECT_EQ(bar->Position(), 2);
    document.Select(11);
    document.DeleteBoard(11);  // the last of its row: the next board slides in
    EXPECT_EQ(bar->Position(), 2);

    bar->SetPosition(8);  // the wheel away from the current board
    document.RenameBoard(document.CurrentIndex(), "renamed");
    EXPECT_EQ(bar->Position(), 8) << "a change that keeps the current board keeps the scroll";
    ASSERT_TRUE(document.Undo());  // the rename
    ASSERT_TRUE(document.Undo());  // board 11 comes back and is current
    EXPECT_EQ(document.CurrentIndex(), 11);
    EXPECT_EQ(bar->Position(), 3);
    bar->SetPosition(0);
    ASSERT_TRUE(document.Undo());  // board 9 comes back
    EXPECT_EQ(document.CurrentIndex(), 9);
    EXPECT_EQ(bar->Position(), 2);
}

TEST_F(ListTest, DeletingBackToTwoRowsHidesTheBarAndShowsTheTop)
{
    Open(7, 0);
    bar->SetPosition(1);
    EXPECT_EQ(view.ListTop(), -160);
    document.DeleteBoard(6);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(view.ListTop(), 0);
}

TEST_F(ListTest, DrawnPixelsAreTheTilesOfEachBoardAtItsCells)
{
    Package package = NumberedBoards(6);
    // Board 4 gets every colour across its fifth row and an empty cell between them, each once,
    // so that it keeps to the rules and no mark lies over its tiles.
    package.boards[4].cells = EmptyBoardCells();
    for (int x = 1; x <= 10; ++x)
        package.boards[4].cells[CellIndex(x, 5)] = x == 6 ? EmptyCell : x;
    document.Open(package, {});
    document.Select(4);
    view.UpdateListScroll();
    const QImage shown = view.RenderedList();
    for (int i = 0; i < 6; ++i)
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                const CellCode code = document.BoardAt(i).Cell(x, y);
                const QRgb pixel = shown.pixel(CellOnScreen(i, x, y));
                if (code == EmptyCell)
                    EXPECT_TRUE(IsWhite(pixel)) << "board " << i << " cell " << x << "," << y << ": not drawn";
                else
                    EXPECT_TRUE(IsTileColour(pixel, code)) << "board " << i << " cell " << x << "," << y;
            }
    // The lines under the two rows run from x 20 to 389; names: red for the current board only.
    for (int row : {0, 1}) {
        EXPECT_EQ(qGray(shown.pixel(20, row * 160 + 150)), 0);
        EXPECT_EQ(qGray(shown.pixel(389, row * 160 + 150)), 0);
        EXPECT_TRUE(IsWhite(shown.pixel(19, row * 160 + 150)));
        EXPECT_TRUE(IsWhite(shown.pixel(390, row * 160 + 150)));
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(CountPixels(shown, NameBand(i), true) > 0, i == 4) << i;
        EXPECT_EQ(CountPixels(shown, NameBand(i), false) > 0, i != 4) << i;
    }
}

TEST_F(ListTest, BoardAtPointPutsTheRowBorderOnTheLineAndClampsToTheLastBoard)
{
    Open(7, 0);
    const struct {
        int x, y, board;
    } cases[] = {
        {10, 149, 0},  {10, 150, 3},  {139, 10, 0},  {140, 10, 1},  {419, 10, 2},  {420, 10, -1},
        {425, 10, -1}, {150, 330, 6}, {300, 330, 6}, {10, 5000, 6}, {300, 309, 5}, {-1, 10, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.BoardAtPoint(c.x, c.y), c.board) << c.x << "," << c.y;
    Open(0, -1);
    EXPECT_EQ(view.BoardAtPoint(10, 10), -1);
}

TEST_F(ListTest, APressSelectsAndRecolorsTheTwoNamesScrollingOnlyToShowTheThirdRow)
{
    Open(8, 0);
    QSignalSpy skinPresses(&view, &BoardListView::skinPressed);
    const struct {
        int x, y, current, top;
    } presses[] = {{10, 150, 3, 0}, {425, 10, 3, 0}, {10, 149, 0, 0}, {300, 170, 5, 0}, {300, 330, 7, -160}, {150, 10, 1, 0}};
    for (const auto& p : presses) {
        SCOPED_TRACE(testing::Message() << "press at " << p.x << "," << p.y);
        PressList(p.x, p.y, Qt::RightButton);  // any button selects
        EXPECT_EQ(document.CurrentIndex(), p.current);
        EXPECT_EQ(CurrentName(), "B" + std::to_string(p.current));
        EXPECT_EQ(view.ListTop(), p.top) << "a board in view needs no scroll; the third row's does";
    }
    EXPECT_EQ(skinPresses.count(), 6);
    const QImage shown = view.RenderedList();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(CountPixels(shown, NameBand(i), true) > 0, i == 1) << i;

    document.Select(4);
    EXPECT_EQ(document.CurrentIndex(), 4);
    document.Select(8);
    EXPECT_EQ(document.CurrentIndex(), 4) << "past the end";
}

TEST_F(ListTest, ADoubleClickSelectsAndAsksForTheBoard)
{
    Open(5, 0);
    QSignalSpy opened(&view, &BoardListView::boardDoubleClicked);
    QTest::mouseDClick(list, Qt::LeftButton, {}, QPoint(150, 20));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toInt(), 1);
    EXPECT_EQ(document.CurrentIndex(), 1);
    QTest::mouseDClick(list, Qt::RightButton, {}, QPoint(300, 20));
    EXPECT_EQ(opened.count(), 1) << "only the left button opens";
    EXPECT_EQ(document.CurrentIndex(), 2);
}

TEST_F(ListTest, MovesReorderTheCurrentBoardWithinTheEnds)
{
    const struct {
        const char* hotspot;
        int current;
        bool allowed;
        std::vector<std::string> order;
        int afterwards;
    } cases[] = {
        {"LPrzesunwprawo", 4, false, {"B0", "B1", "B2", "B3", "B4"}, 4},
        {"LPrzesunwprawo", 1, true, {"B0", "B2", "B1", "B3", "B4"}, 2},
        {"LPrzesunWLewo", 0, false, {"B0", "B1", "B2", "B3", "B4"}, 0},
        {"LPrzesunWLewo", 4, true, {"B0", "B1", "B2", "B4", "B3"}, 3},
        {"LPrzesunDoDolu", 2, false, {"B0", "B1", "B2", "B3", "B4"}, 2},
        {"LPrzesunDoDolu", 1, true, {"B0", "B2", "B3", "B4", "B1"}, 4},
        {"LPrzesunDoGory", 2, false, {"B0", "B1", "B2", "B3", "B4"}, 2},
        {"LPrzesunDoGory", 3, true, {"B3", "B0", "B1", "B2", "B4"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hotspot << " from " << c.current);
        Open(5, c.current);
        QTest::mouseClick(Child(view, c.hotspot), Qt::LeftButton);
        EXPECT_EQ(Names(), c.order);
        EXPECT_EQ(document.CurrentIndex(), c.afterwards);
        EXPECT_EQ(document.IsPackageModified(), c.allowed);
        const QImage shown = view.RenderedList();
        EXPECT_GT(CountPixels(shown, NameBand(c.afterwards), true), 0) << "the moved board's name stays red";
        const Board& moved = document.BoardAt(c.afterwards);
        EXPECT_TRUE(IsTileColour(shown.pixel(CellOnScreen(c.afterwards, 1, 1)), moved.Cell(1, 1)));
    }
    // Without a current board (an empty package) nothing moves.
    Open(0, -1);
    for (const char* hotspot : {"LPrzesunwprawo", "LPrzesunWLewo", "LPrzesunDoDolu", "LPrzesunDoGory"})
        QTest::mouseClick(Child(view, hotspot), Qt::LeftButton);
    EXPECT_FALSE(document.IsPackageModified());
    EXPECT_EQ(document.CurrentIndex(), -1);
}

TEST_F(ListTest, ARenameDrawsTheNewNameInRed)
{
    Open(3, 1);
    const QImage before = view.RenderedList();
    document.RenameBoard(1, "Wide new name");
    EXPECT_EQ(document.BoardAt(1).name, "Wide new name");
    const QImage after = view.RenderedList();
    EXPECT_NE(before.copy(NameBand(1)), after.copy(NameBand(1)));
    EXPECT_GT(CountPixels(after, NameBand(1), true), 0);
    EXPECT_EQ(CountPixels(after, NameBand(1), false), 0);
}

// A name wider than its slot is shortened with an ellipsis: every name's pixels stay inside
// its own slot, whatever its neighbours' names, and a short name is drawn whole.
TEST_F(ListTest, LongNamesAreShortenedToTheirSlot)
{
    Open(4, 1);
    const std::string wide(80, 'W');
    for (int i : {0, 1, 2})
        document.RenameBoard(i, wide);
    document.RenameBoard(3, "B");
    const QImage list = view.RenderedList();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QRect ink;
        const QRect band = NameBand(i).adjusted(0, 0, 2 * 140, 0).intersected(list.rect());
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (!IsWhite(list.pixel(x, y)) && (x - 2) / 140 == G::Column(i))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        const int slotLeft = G::Column(i) * 140 + 2;
        EXPECT_GE(ink.left(), slotLeft + 1);
        EXPECT_LE(ink.right(), slotLeft + 140 - 2);
    }
    // Nothing at the borders between the slots of the row of long names.
    const QRect row0 = NameBand(0).adjusted(0, 0, 3 * 140, 0).intersected(list.rect());
    for (int border : {142, 282})
        for (int y = row0.top(); y <= row0.bottom(); ++y)
            EXPECT_TRUE(IsWhite(list.pixel(border, y)) && IsWhite(list.pixel(border - 1, y))) << border << "," << y;
}

// An empty board shows as a framed white picture; selected boards lie on a light blue card, the
// current one among them; boards that break the rules carry the red mark in the top-right corner.
TEST_F(ListTest, PicturesAreFramedSelectedBoardsHighlightedAndRuleBreakersMarked)
{
    document.Open(WithRuleBreakers(6, {1, 5}), {});
    document.Select(2);
    document.SelectRange(4);  // boards 2 .. 4, board 4 current
    document.ToggleSelected(3);  // boards 2 and 4
    view.UpdateListScroll();
    const QImage shown = view.RenderedList();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QRect picture = Picture(i);
        for (const QPoint edge : {QPoint(picture.left(), picture.top() + 60), QPoint(picture.right(), picture.top() + 60),
                                  QPoint(picture.left() + 60, picture.top()), QPoint(picture.left() + 60, picture.bottom())})
            EXPECT_TRUE(IsLightGrey(shown.pixel(edge))) << "frame at " << edge.x() << "," << edge.y();
        EXPECT_TRUE(IsWhite(shown.pixel(picture.left() + 60, picture.top() + 60))) << "inside the frame";
        const bool selected = i == 2 || i == 4;
        const QPoint beside(picture.right() + 10, picture.top() + 60);
        EXPECT_EQ(IsLightBlue(shown.pixel(beside)), selected);
        EXPECT_EQ(IsWhite(shown.pixel(beside)), !selected);
        const QRect corner(picture.right() - 14, picture.top() + 1, 14, 14);
        EXPECT_EQ(CountPixels(shown, corner, true) > 10, document.BreaksRules(i));
    }
    EXPECT_GT(CountPixels(shown, NameBand(4), true), 0) << "the current name stays red on its card";

    // A board selected alone has no card: only its red name shows it.
    document.Select(4);
    const QImage alone = view.RenderedList();
    EXPECT_TRUE(IsWhite(alone.pixel(Picture(4).right() + 10, Picture(4).top() + 60)));
    EXPECT_GT(CountPixels(alone, NameBand(4), true), 0);
}

// The name line begins with the board's number in grey: the first ink of the line, left of the
// name, also when the name is shortened.
TEST_F(ListTest, TheNameLineShowsTheBoardsNumberBeforeItsName)
{
    Open(12, 0);
    document.RenameBoard(10, std::string(80, 'W'));
    bar->SetPosition(2);  // rows 2 and 3: boards 6 .. 11
    const QImage shown = view.RenderedList();
    for (int i : {7, 10}) {
        SCOPED_TRACE(i);
        const QRect band = NameBand(i).intersected(shown.rect());
        int firstInk = -1, firstDark = -1;
        for (int x = band.left(); x <= band.right() && firstDark < 0; ++x)
            for (int y = band.top(); y <= band.bottom(); ++y) {
                const QRgb p = shown.pixel(x, y);
                if (firstInk < 0 && !IsWhite(p))
                    firstInk = x;
                if (qGray(p) < 60) {
                    firstDark = x;
                    break;
                }
            }
        ASSERT_GE(firstInk, 0);
        EXPECT_GT(firstDark, firstInk + 8) << "the number, grey, comes before the name";
        EXPECT_EQ(CountPixels(shown, QRect(band.left(), band.top(), firstDark - band.left(), band.height()), false), 0);
    }
}

// The tooltip shows a name that is shortened in the list, whole up to DrawnNameLength
// characters; a name that fits, or a point outside every slot, shows none.
TEST_F(ListTest, AShortenedNameShowsWholeInATooltip)
{
    Open(4, 0);
    document.RenameBoard(1, std::string(80, 'W'));
    document.RenameBoard(2, std::string(3000, 'a'));
    const auto tipAt = [&](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, list->mapToGlobal(at));
        QApplication::sendEvent(list, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(QPoint(60, 60)), QString()) << "B0 fits";
    EXPECT_EQ(tipAt(QPoint(150, 138)), QString(80, 'W'));
    EXPECT_EQ(tipAt(QPoint(290, 20)), QString(static_cast<qsizetype>(DrawnNameLength), 'a'));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    EXPECT_EQ(tipAt(QPoint(150, 155)), QString()) << "under the slot";
    EXPECT_EQ(tipAt(QPoint(141, 60)), QString()) << "between two slots";
}

// The caption line ends with the current board's number and the board count, and with the mark
// and the count of the boards that break the rules when there are any; a long package name is
// shortened to leave them room.
TEST_F(ListTest, TheCaptionLineEndsWithThePositionAndTheRuleBreakers)
{
    auto* status = Child<ListStatusCaption>(view, "LNumerPlanszyLista");
    auto* caption = Child<HotspotLabel>(view, "LNazwaZestawuLista");
    Package package = WithRuleBreakers(1234, {3, 40, 1000});
    package.name = std::string(300, 'M');
    document.Open(package, {});
    document.Select(1233);
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(status->Position(), "1" + nbsp + "234 / 1" + nbsp + "234");
    EXPECT_EQ(status->RuleBreaking(), "3");
    EXPECT_TRUE(caption->Caption().contains(QChar(0x2026)));
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->Caption()), caption->width());
    EXPECT_LT(caption->geometry().right(), status->geometry().left());
    EXPECT_LE(status->geometry().right(), L::ListPackageCaption.x + L::ListPackageCaption.w - 1);
    const QImage drawn = status->grab().toImage();
    EXPECT_GT(CountPixels(drawn, status->MarkRect(), true), 10);

    document.DeleteBoard(3);
    EXPECT_EQ(status->RuleBreaking(), "2");
    document.Select(11);
    EXPECT_EQ(status->Position(), "12 / 1" + nbsp + "233");
    host.language = LanguageCode{"ang"};
    view.RefreshCaptions();
    EXPECT_EQ(status->Position(), "12 / 1,233");
    EXPECT_TRUE(caption->Caption().startsWith("Package name: M"));

    document.Open(NumberedBoards(2), {});
    EXPECT_EQ(status->Position(), "1 / 2");
    EXPECT_EQ(status->RuleBreaking(), "");
    EXPECT_TRUE(status->MarkRect().isEmpty());
    EXPECT_EQ(caption->Caption(), "Package name: Zestaw   Author: Autor");
}

// Shift and Ctrl come with the press; a plain press on a board of a selection of several is told
// only at its release, so the selection stays while it is dragged.
TEST_F(ListTest, PressesCarryTheirKeysAndAPressInASelectionWaitsForTheRelease)
{
    Open(9, 0);
    QSignalSpy presses(&view, &BoardListView::boardPressed);
    QTest::mousePress(list, Qt::LeftButton, Qt::ShiftModifier, QPoint(150, 200));
    QTest::mouseRelease(list, Qt::LeftButton, Qt::ShiftModifier, QPoint(150, 200));
    QTest::mousePress(list, Qt::LeftButton, Qt::ControlModifier, QPoint(150, 20));
    QTest::mouseRelease(list, Qt::LeftButton, Qt::ControlModifier, QPoint(150, 20));
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses[0][0].toInt(), 4);
    EXPECT_EQ(presses[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(presses[1][0].toInt(), 1);
    EXPECT_EQ(presses[1][1].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 3, 4}));

    QTest::mousePress(list, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(presses.count(), 2);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 3, 4}));
    QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(300, 20));
    ASSERT_EQ(presses.count(), 3);
    EXPECT_EQ(presses[2][0].toInt(), 2);
    EXPECT_EQ(presses[2][1].value<Qt::KeyboardModifiers>(), Qt::NoModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
}

// The boards go in front of the board under the pointer when it is over that board's left half,
// after it over the right half, after the last board past it; a bar shows where while dragging.
TEST_F(ListTest, DraggingABoardDropsItBesideTheBoardUnderThePointer)
{
    Open(5, 0);
    QSignalSpy drops(&view, &BoardListView::boardsDropped);
    auto* canvas = static_cast<BoardListCanvas*>(list);
    const struct {
        QPoint release;
        int before;
    } cases[] = {
        {{350, 60}, 3},  {{290, 60}, 2},  {{100, 60}, 1},  {{10, 200}, 3},
        {{210, 200}, 5}, {{190, 200}, 4}, {{350, 200}, 5}, {{430, 60}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "release at " << c.release.x() << "," << c.release.y());
        drops.clear();
        QTest::mousePress(list, Qt::LeftButton, {}, QPoint(60, 60));
        QTest::mouseMove(list, QPoint(65, 63));
        EXPECT_FALSE(canvas->IsDropMarkerShown()) << "not yet past the drag distance";
        QTest::mouseMove(list, c.release);
        EXPECT_TRUE(canvas->IsDropMarkerShown());
        QTest::mouseRelease(list, Qt::LeftButton, {}, c.release);
        ASSERT_EQ(drops.count(), 1);
        EXPECT_EQ(drops[0][0].toInt(), c.before);
        EXPECT_FALSE(canvas->IsDropMarkerShown());
    }

    // The bar between boards 2 and 3's places, at the end of the first row, in the middle of the gap.
    QTest::mousePress(list, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(list, QPoint(350, 60));
    const QImage dragging = view.RenderedList();
    EXPECT_EQ(dragging.pixel(411, 60), qRgb(0, 84, 200));
    EXPECT_TRUE(IsWhite(dragging.pixel(411, 200)));

    // Escape gives the drag up: the release neither drops nor selects.
    QSignalSpy presses(&view, &BoardListView::boardPressed);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(canvas->IsDropMarkerShown());
    QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(350, 60));
    EXPECT_EQ(drops.count(), 1);
    EXPECT_EQ(presses.count(), 0);

    // Two selected boards dragged by the second: both move, still selected.
    QObject::connect(&view, &BoardListView::boardsDropped, [this](int before) { document.MoveSelectedBoardsTo(before); });
    document.SelectRange(1);
    QTest::mousePress(list, Qt::LeftButton, {}, QPoint(150, 60));
    QTest::mouseMove(list, QPoint(150, 200));
    QTest::mouseMove(list, QPoint(210, 200));
    QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(210, 200));
    EXPECT_EQ(Names(), (std::vector<std::string>{"B2", "B3", "B4", "B0", "B1"}));
    EXPECT_EQ(document.SelectedCount(), 2);
}

// Held near the bottom edge, a drag scrolls the list a row at a time, and stops away from it;
// the drop place follows the rows that scrolled in.
TEST_F(ListTest, ADragHeldAtTheBottomEdgeScrollsTheList)
{
    Open(30, 0);
    QSignalSpy drops(&view, &BoardListView::boardsDropped);
    // A press on the third row, half in view, scrolls it in: the pointer has not moved for that.
    QTest::mousePress(list, Qt::LeftButton, {}, QPoint(60, 330));
    ASSERT_EQ(bar->Position(), 1);
    QTest::mouseMove(list, QPoint(62, 331));
    QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(62, 331));
    EXPECT_EQ(drops.count(), 0);

    bar->SetPosition(0);
    QTest::mousePress(list, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(list, QPoint(60, 100));
    QTest::mouseMove(list, QPoint(60, list->height() - 5));
    QTRY_VERIFY_WITH_TIMEOUT(bar->Position() >= 2, 3000);
    QTest::mouseMove(list, QPoint(60, 100));
    const int position = bar->Position();
    QTest::qWait(400);
    EXPECT_EQ(bar->Position(), position) << "away from the edge the list stays";
    QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(60, 100));
    ASSERT_EQ(drops.count(), 1);
    EXPECT_EQ(drops[0][0].toInt(), 3 * position) << "in front of the first board of the top row in view";
}

TEST_F(ListTest, TheWheelScrollsOneRowPerStep)
{
    Open(30, 0);  // ten rows: positions 0 .. 8
    Wheel(-120);
    EXPECT_EQ(bar->Position(), 1);
    Wheel(-60);
    EXPECT_EQ(bar->Position(), 1) << "half a step waits for the other half";
    Wheel(-60);
    EXPECT_EQ(bar->Position(), 2);
    EXPECT_EQ(view.ListTop(), -320);
    Wheel(-120 * 20);
    EXPECT_EQ(bar->Position(), 8);
    Wheel(120 * 3);
    EXPECT_EQ(bar->Position(), 5);
    EXPECT_EQ(document.CurrentIndex(), 0) << "scrolling does not select";

    Open(6, 0);
    Wheel(-120);
    EXPECT_EQ(view.ListTop(), 0) << "nothing to scroll";
}

TEST_F(ListTest, TenThousandBoardsScrollToTheirLastBoards)
{
    Open(10000, 9999);  // at the end: rows 3332 and 3333 whole
    EXPECT_EQ(bar->Position(), 3332);
    Wheel(-120);
    EXPECT_EQ(bar->Position(), 3332);
    const QImage shown = view.RenderedList();
    for (int i : {9996, 9997, 9998, 9999}) {
        EXPECT_TRUE(IsTileColour(shown.pixel(CellOnScreen(i, 1, 1)), i % 10 + 1)) << i;
        EXPECT_TRUE(IsTileColour(shown.pixel(CellOnScreen(i, 10, 10)), (i + 3) % 10 + 1)) << i;
    }
    EXPECT_GT(CountPixels(shown, NameBand(9999), true), 0);
    PressList(200, 3332 * 160 + 20);
    EXPECT_EQ(document.CurrentIndex(), 9997);
    EXPECT_EQ(CurrentName(), "B9997");
}

TEST_F(ListTest, LabelCommandsReachTheirSignals)
{
    const struct {
        const char* label;
        void (BoardListView::*signal)();
    } commands[] = {
        {"LEdytujPlansze", &BoardListView::editBoardClicked},  {"LNowaPlansza", &BoardListView::newBoardClicked},
        {"LUsunPlansze", &BoardListView::deleteBoardClicked},  {"LZmienNazwePlanszy", &BoardListView::renameBoardClicked},
        {"LzapiszZmiany", &BoardListView::savePackageClicked}, {"LEdytujNazweZestawu", &BoardListView::editPackageInfoClicked},
        {"LKopiujPlansze", &BoardListView::copyBoardClicked},  {"LWklejPlansze", &BoardListView::pasteBoardClicked},
    };
    for (const auto& c : commands) {
        QSignalSpy spy(&view, c.signal);
        auto* label = Child<HotspotLabel>(view, c.label);
        QTest::mouseMove(label, QPoint(4, 4));
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(spy.count(), 1) << c.label;
        EXPECT_EQ(label->TextColour(), HotspotLabel::CommandTextColour()) << c.label;
    }
}

}  // namespace
