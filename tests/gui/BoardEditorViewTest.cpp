/*
 * Drives the board editor view with real mouse events and checks both the edited document's cells
 * and the grid picture the view draws. The fixture connects the view's grid and shift signals to
 * the document the way the commands do, so a press travels from the widget through a signal to
 * PackageDocument and back to the view as a redraw. Tests cover which pixel belongs to which cell,
 * what each button does, drags that skip cells, the frames shown after a refusal, the palette's
 * hit areas, board shifts, the state every opening resets, and command labels.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "ViewTestSupport.h"
#include "gui/views/BoardEditorView.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/SaveIndicator.h"
#include "core/model/BoardRules.h"
#include "support/BoardText.h"

namespace L = skin_layout;

namespace {

// The view's requests carried out on the document as the commands do.
struct EditorTest : testing::Test {
    // The host owns the view and the document; the references below are bound from it, so it must
    // stay declared first.
    ViewHost<BoardEditorView> host;
    BoardEditorView& view = *host.view;
    PackageDocument& document = host.document;
    // The grid and the page are found by object name; the presses below use their own coordinates.
    QWidget* grid = Child(view, "Imkratka");
    QWidget* page = Child(view, "ImEdycjaBrikka");

    EditorTest()
    {
        QObject::connect(&view, &BoardEditorView::gridPressed, [this](QPoint cell, Qt::MouseButton button) {
            // The left button paints the current colour; any other button empties the cell.
            document.PaintCell(cell.x(), cell.y(), button == Qt::LeftButton ? view.CurrentColour() : EmptyCell);
        });
        QObject::connect(&view, &BoardEditorView::gridDragged, [this](QPoint cell, Qt::MouseButton button) {
            const CellCode code = button == Qt::LeftButton ? view.CurrentColour() : EmptyCell;
            // A drag paints with PaintStroke::Continue, so it carries on the stroke its press
            // began.
            document.PaintCell(cell.x(), cell.y(), code, PaintStroke::Continue);
        });
        QObject::connect(&view, &BoardEditorView::shiftClicked, [this](ShiftDirection d) { document.ShiftBoard(d); });
        // Every test starts with an unchanged empty board open for editing.
        Edit(EmptyBoardCells());
    }

    // A stored board of these cells opened in the editor, not changed yet.
    void Edit(const BoardCells& cells)
    {
        // One package holding a single board, E, which is then opened for editing.
        document.Open(Package{"Autor", "Zestaw", {Board{"E", cells}}}, {});
        document.BeginEditingBoard(0);
    }
    const BoardCells& Cells() const { return document.EditedBoard().cells; }

    void PressGrid(int x, int y, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(grid, button, {}, QPoint(x, y)); }
    void PressPage(int x, int y) { QTest::mousePress(page, Qt::LeftButton, {}, QPoint(x, y)); }
    void PickColour(CellCode code)
    {
        // Presses the middle of the swatch on the page and stops the test if the colour did not
        // change.
        const L::Rect swatch = L::PaletteArea(code);
        PressPage(swatch.x + swatch.w / 2, swatch.y + swatch.h / 2);
        ASSERT_EQ(view.CurrentColour(), code);
    }
    // A mouse move over the grid as the window system sends it while the grid holds the mouse.
    void MoveOnGrid(QPoint at, Qt::MouseButtons held)
    {
        // Button is NoButton and held lists the buttons down, as in a real drag; sendEvent
        // delivers it at once, before the next step.
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &move);
    }
    // The cells drawn with the refusal frame, row by row.
    std::vector<CellPos> FramedCells() const
    {
        // Rows are the outer loop, so the result lists cells row by row, left to right.
        std::vector<CellPos> framed;
        for (int y = 1; y <= 10; ++y)
            for (int x = 1; x <= 10; ++x)
                if (QColor(DrawnCell(x, y)) == BoardEditorView::RefusedCellFrameColour())
                    framed.push_back({x, y});
        return framed;
    }
    // Reads the pixel one step right of and below the cell's top-left corner, where the refusal
    // frame is drawn.
    QRgb DrawnCell(int x, int y) const { return view.GridPicture().pixel(L::GridCell(x, y).x + 1, L::GridCell(x, y).y + 1); }
    // A pixel just inside the picture of the current colour.
    QRgb Swatch() const { return Child<ImageControl>(view, "ImAktKolor")->Picture().pixel(1, 1); }
};

TEST_F(EditorTest, PressesPaintTheCellUnderThemOnlyInsideTheOuterFrameAndAlwaysMarkTheBoard)
{
    // A cell answers to its square, to its last pixel too, and to the grid line right of and
    // below it; the outer frame to nothing.
    const struct {
        // A cell spans 19 pixels starting at 2, so for p from 2 to 190 the cell is (p - 2) / 19 +
        // 1; for example 100 gives 98 / 19 + 1 = 6, pixel 1 is the outer frame, and 191 is past
        // the last cell.
        int x, y;
        std::optional<CellPos> cell;
    } cases[] = {
        {1, 5, std::nullopt},     {2, 5, CellPos{1, 1}},   {19, 5, CellPos{1, 1}},   {20, 5, CellPos{1, 1}},
        {21, 5, CellPos{2, 1}},   {172, 5, CellPos{9, 1}}, {190, 5, CellPos{10, 1}}, {191, 5, std::nullopt},
        {5, 1, std::nullopt},     {5, 19, CellPos{1, 1}},  {5, 20, CellPos{1, 1}},   {5, 21, CellPos{1, 2}},
        {5, 190, CellPos{1, 10}}, {5, 191, std::nullopt},  {199, 199, std::nullopt}, {100, 100, CellPos{6, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "press at " << c.x << "," << c.y);
        Edit(EmptyBoardCells());
        // A copy of the grid before the press, to show that a press on the frame draws nothing.
        const QImage emptyGrid = view.GridPicture().copy();
        PressGrid(c.x, c.y);
        // Even a press on the outer frame, which paints nothing, marks the board as modified.
        EXPECT_TRUE(document.IsBoardModified());
        BoardCells expected = EmptyBoardCells();
        if (c.cell) {
            expected[CellIndex(c.cell->x, c.cell->y)] = 1;
            EXPECT_TRUE(IsTileColour(DrawnCell(c.cell->x, c.cell->y), 1));
        } else {
            EXPECT_EQ(view.GridPicture(), emptyGrid) << "nothing drawn";
        }
        EXPECT_EQ(Cells(), expected);
    }
}

TEST_F(EditorTest, AnyButtonButTheLeftEmptiesTheCellWhateverTheColour)
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (CellCode colour : {5, 11}) {
            SCOPED_TRACE(testing::Message() << "button " << button << " colour " << colour);
            BoardCells cells = EmptyBoardCells();
            cells[CellIndex(4, 4)] = 3;
            Edit(cells);
            PickColour(colour);
            // Pixel 19 * 3 + 5 = 62 falls in cell (62 - 2) / 19 + 1 = 4 on both axes.
            PressGrid(19 * 3 + 5, 19 * 3 + 5, button);
            EXPECT_EQ(Cells()[CellIndex(4, 4)], EmptyCell);
            EXPECT_TRUE(IsTileColour(DrawnCell(4, 4), EmptyCell));
        }
    }
}

TEST_F(EditorTest, TheEraserSwatchMakesTheLeftButtonEmptyCells)
{
    PickColour(5);
    // Pixel 30 lies in cell (30 - 2) / 19 + 1 = 2.
    PressGrid(30, 30);
    EXPECT_EQ(Cells()[CellIndex(2, 2)], 5);
    EXPECT_TRUE(IsTileColour(Swatch(), 5));
    PickColour(EmptyCell);
    // The eraser is chosen like a colour; with it the left button empties cells.
    EXPECT_TRUE(IsTileColour(Swatch(), EmptyCell));
    PressGrid(30, 30);
    EXPECT_EQ(Cells()[CellIndex(2, 2)], EmptyCell);
    EXPECT_TRUE(IsTileColour(DrawnCell(2, 2), EmptyCell));
}

// The middle of cell (x, y) of the grid.
QPoint CellMiddle(int x, int y)
{
    // A point well inside cell x, y; for example cell 7 gives 123, and (123 - 2) / 19 + 1 = 7.
    return {19 * (x - 1) + 9, 19 * (y - 1) + 9};
}

TEST_F(EditorTest, DragsPaintOrEmptyEveryCellThePointerCrosses)
{
    constexpr Qt::MouseButtons Left = Qt::LeftButton;
    constexpr Qt::MouseButtons Right = Qt::RightButton;
    // x 195 is just past the last cell, which ends at 190.
    const QPoint offGrid(195, 40);
    const struct {
        const char* what;
        Qt::MouseButton button;
        CellPos press;
        std::vector<std::pair<QPoint, Qt::MouseButtons>> moves;
        // Every case moves after the press and is released at its last move.
        std::vector<CellPos> changed;  // besides the pressed cell
    } cases[] = {
        {"a jump paints the cells skipped on the way",
         Qt::LeftButton,
         {2, 2},
         {{CellMiddle(3, 2), Left}, {CellMiddle(7, 5), Left}, {CellMiddle(7, 5) + QPoint(3, 3), Left}},
         {{3, 2}, {4, 2}, {4, 3}, {5, 3}, {5, 4}, {6, 4}, {6, 5}, {7, 5}}},
        {"another button empties the cells on the way",
         Qt::RightButton,
         {1, 1},
         {{CellMiddle(1, 4), Right | Qt::LeftButton}},
         {{1, 2}, {1, 3}, {1, 4}}},
        {"off the grid and back: from where the pointer came back",
         Qt::LeftButton,
         {8, 2},
         {{CellMiddle(10, 2), Left}, {offGrid, Left}, {CellMiddle(10, 6), Left}, {CellMiddle(9, 6), Left}},
         {{9, 2}, {10, 2}, {10, 6}, {9, 6}}},
        {"a jump straight off the grid paints the cells up to its edge",
         Qt::LeftButton,
         {6, 5},
         {{QPoint(260, CellMiddle(6, 5).y()), Left}},
         {{7, 5}, {8, 5}, {9, 5}, {10, 5}}},
        {"and so upwards, then nothing more while off the grid",
         Qt::LeftButton,
         {4, 3},
         {{QPoint(CellMiddle(4, 3).x(), -40), Left}, {QPoint(CellMiddle(9, 3).x(), -40), Left}},
         {{4, 2}, {4, 1}}},
        {"once the button is up, moves paint nothing, even with it down again",
         Qt::LeftButton,
         {5, 5},
         {{CellMiddle(5, 7), Qt::NoButton}, {CellMiddle(5, 9), Left}},
         {}},
        {"a move holding only another button paints nothing", Qt::LeftButton, {5, 5}, {{CellMiddle(8, 5), Right}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Colour 3 everywhere, so that both painting with colour 6 and emptying show.
        BoardCells start;
        // Colour 3 everywhere, so that both painting with colour 6 and emptying show.
        start.fill(3);
        Edit(start);
        PickColour(6);
        // The pressed button decides for the whole stroke: colour 6 for the left button, otherwise
        // the empty cell.
        const CellCode painted = c.button == Qt::LeftButton ? 6 : EmptyCell;
        PressGrid(CellMiddle(c.press.x, c.press.y).x(), CellMiddle(c.press.x, c.press.y).y(), c.button);
        for (const auto& [at, held] : c.moves)
            MoveOnGrid(at, held);
        QTest::mouseRelease(grid, c.button, {}, c.moves.back().first);

        BoardCells expected = start;
        expected[CellIndex(c.press.x, c.press.y)] = painted;
        for (const CellPos& cell : c.changed)
            expected[CellIndex(cell.x, cell.y)] = painted;
        EXPECT_EQ(Cells(), expected);
        // The picture must show the changed cells as well as the cells holding them.
        for (const CellPos& cell : c.changed)
            EXPECT_TRUE(IsTileColour(DrawnCell(cell.x, cell.y), painted)) << cell.x << "," << cell.y;
    }
}

TEST_F(EditorTest, AfterARefusalTheFramesFollowEveryBrokenRuleUntilTheBoardPasses)
{
    // Two cells of colour 1 that together break a rule, so the board is refused.
    Edit(CellsFromList({{1, 1}, {2, 2}}, 1));
    EXPECT_TRUE(FramedCells().empty()) << "nothing framed before a refusal";
    view.ShowRefusedCells();
    // Frames appear only once the refusal is shown.
    EXPECT_EQ(FramedCells(), (std::vector<CellPos>{{1, 1}, {2, 2}}));

    // A second colour breaking a rule is framed at once, beside the first.
    PickColour(4);
    PressGrid(CellMiddle(6, 6).x(), CellMiddle(6, 6).y());
    PressGrid(CellMiddle(8, 6).x(), CellMiddle(8, 6).y());
    // Frames already showing now follow every edit, so the new colour 4 cells are framed at once.
    EXPECT_EQ(FramedCells(), (std::vector<CellPos>{{1, 1}, {2, 2}, {6, 6}, {8, 6}}));
    QTest::mouseClick(Child(view, "LPlanszaRight"), Qt::LeftButton);
    // A shift moves the frames with the cells, each one step right.
    EXPECT_EQ(FramedCells(), (std::vector<CellPos>{{2, 1}, {3, 2}, {7, 6}, {9, 6}})) << "shifted with the board";

    // Colour 1 mended: only colour 4 stays framed; then colour 4, and every frame goes.
    PickColour(1);
    // After the shift colour 1 lies at 2,1 and 3,2; painting 3,1 mends it, and only the colour 4
    // frames remain.
    PressGrid(CellMiddle(3, 1).x(), CellMiddle(3, 1).y());
    EXPECT_EQ(FramedCells(), (std::vector<CellPos>{{7, 6}, {9, 6}}));
    EXPECT_TRUE(view.ShowsRefusedCells());
    PickColour(4);
    PressGrid(CellMiddle(8, 6).x(), CellMiddle(8, 6).y());
    EXPECT_TRUE(FramedCells().empty());
    // Once no rule is broken any more, the view stops showing refused cells.
    EXPECT_FALSE(view.ShowsRefusedCells());
    EXPECT_TRUE(IsTileColour(DrawnCell(2, 1), 1));

    // Once the board passed, a new fault waits for the next refusal.
    PressGrid(CellMiddle(5, 9).x(), CellMiddle(5, 9).y());
    EXPECT_TRUE(FramedCells().empty());
    view.ShowRefusedCells();
    // The next refusal frames every colour 4 cell, 8,6 included, in row order.
    EXPECT_EQ(FramedCells(), (std::vector<CellPos>{{7, 6}, {8, 6}, {9, 6}, {5, 9}}));

    // The frames end with the board's editing.
    document.DiscardEditedBoard();
    document.BeginEditingBoard(0);
    PressGrid(CellMiddle(5, 9).x(), CellMiddle(5, 9).y());
    EXPECT_TRUE(FramedCells().empty());
    // After discarding and reopening, the board is no longer refused-framed, and a press draws no
    // frame.
    EXPECT_FALSE(view.ShowsRefusedCells());
}

// The palette rule written out: two blocks of 18-pixel swatches and the eraser apart.
std::optional<CellCode> PaletteRule(int x, int y)
{
    // First block: four 18-pixel swatches a row, two rows, codes 1 to 8; for example the press at
    // 120,420 gives 22 / 18 + 4 * (23 / 18) + 1 = 6.
    if (98 < x && x < 169 && 397 < y && y < 432)
        return (x - 98) / 18 + 4 * ((y - 397) / 18) + 1;
    // Second block: y from 433 to 448 gives row (y - 397) / 18 = 2, and x up to 131 gives columns
    // 0 and 1, so codes 9 and 10.
    if (98 < x && x < 132 && 432 < y && y < 449)
        return (x - 98) / 18 + 4 * ((y - 397) / 18) + 1;
    // The eraser's own square, set apart from both blocks.
    if (146 < x && x < 160 && 443 < y && y < 456)
        return EmptyCell;
    return std::nullopt;
}

TEST_F(EditorTest, PalettePressesOnBothSidesOfEverySwatchBorder)
{
    QSignalSpy skinPresses(&view, &BoardEditorView::skinPressed);
    int probes = 0;
    // Runs through every code from 1 up to EmptyCell, so the eraser's swatch is probed too.
    for (CellCode code = 1; code <= EmptyCell; ++code) {
        const L::Rect s = L::PaletteArea(code);
        const int cx = s.x + s.w / 2;
        const int cy = s.y + s.h / 2;
        // Each edge pixel of the swatch and the pixel just outside it, plus two corners, so a
        // border shifted by one pixel is caught.
        const QPoint probesOfSwatch[] = {{s.x, cy},  {s.x - 1, cy},          {s.Right(), cy},  {s.Right() + 1, cy},
                                         {cx, s.y},  {cx, s.y - 1},          {cx, s.Bottom()}, {cx, s.Bottom() + 1},
                                         {s.x, s.y}, {s.Right(), s.Bottom()}};
        for (QPoint p : probesOfSwatch) {
            SCOPED_TRACE(testing::Message() << "swatch " << code << " press at " << p.x() << "," << p.y());
            const std::optional<CellCode> hit = PaletteRule(p.x(), p.y());
            // The colour beforehand always differs from the colour expected, so a press that
            // picked nothing can be told apart from one that picked.
            const CellCode before = hit == 10 ? 1 : 10;
            PickColour(before);
            PressPage(p.x(), p.y());
            // A press that misses every swatch leaves the colour as it was.
            EXPECT_EQ(view.CurrentColour(), hit.value_or(before));
            EXPECT_TRUE(IsTileColour(Swatch(), view.CurrentColour()));
            ++probes;
        }
    }
    // Points beside the blocks and the eraser, and far from the palette, must all leave colour 7.
    for (QPoint p : {QPoint(10, 10), QPoint(400, 300), QPoint(170, 410), QPoint(140, 440)}) {
        PickColour(7);
        PressPage(p.x(), p.y());
        EXPECT_EQ(view.CurrentColour(), 7) << p.x() << "," << p.y();
    }
    // Each probe makes two page presses, PickColour's and its own, and the last loop four pairs,
    // so a press emits skinPressed whether or not it hits a swatch.
    EXPECT_EQ(skinPresses.count(), 2 * probes + 8) << "every press on the page closes a drop-down menu";
}

TEST_F(EditorTest, ShiftsMoveEveryCellOneStepUnlessAColourLiesOnThatEdge)
{
    const struct {
        const char* hotspot;
        int dx, dy;
        CellPos onEdge;
    } cases[] = {
        {"LPlanszaTop", 0, -1, {4, 1}},
        {"LPlanszaDown", 0, 1, {7, 10}},
        {"LPlanszaLeft", -1, 0, {1, 9}},
        {"LPlanszaRight", 1, 0, {10, 2}},
    };
    // Two colours, one cell next to each edge but not on it.
    const BoardCells start = [] {
        // Colour 3 at 2,2 and 9,9 lies one step from every edge; colour 8 at 5,5 and 5,6 lies in
        // the middle.
        BoardCells cells = CellsFromList({{2, 2}, {9, 9}}, 3);
        PutCells(cells, {{5, 5}, {5, 6}}, 8);
        return cells;
    }();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hotspot);
        Edit(start);
        QTest::mouseClick(Child(view, c.hotspot), Qt::LeftButton);
        BoardCells moved = EmptyBoardCells();
        // The expected board moves each non-empty cell by dx, dy.
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                if (start[CellIndex(x, y)] != EmptyCell)
                    moved[CellIndex(x + c.dx, y + c.dy)] = start[CellIndex(x, y)];
        EXPECT_EQ(Cells(), moved);
        EXPECT_TRUE(document.IsBoardModified());
        EXPECT_TRUE(IsTileColour(DrawnCell(2 + c.dx, 2 + c.dy), 3));
        // A near-white grey level is how an empty cell is drawn.
        EXPECT_GT(qGray(DrawnCell(2, 2)), 240) << "the cell left behind is drawn empty";

        BoardCells blocked = start;
        // Colour 6 placed on the edge the shift moves towards blocks it.
        blocked[CellIndex(c.onEdge.x, c.onEdge.y)] = 6;
        Edit(blocked);
        QTest::mouseClick(Child(view, c.hotspot), Qt::LeftButton);
        EXPECT_EQ(Cells(), blocked) << "refused";
        EXPECT_TRUE(document.IsBoardModified()) << "a refused shift still counts as a change";
    }
    // On an empty board the shift hotspots do nothing at all.
    Edit(EmptyBoardCells());
    for (const auto& c : cases)
        QTest::mouseClick(Child(view, c.hotspot), Qt::LeftButton);
    // Shifts of an empty board change nothing and leave the board unmodified.
    EXPECT_FALSE(document.IsBoardModified());
    EXPECT_TRUE(IsEmptyBoard(Cells()));
}

TEST_F(EditorTest, EveryOpeningStartsWithColourOneAndTheCaptions)
{
    // A fresh package of three boards, to be opened after changing the name and the language.
    document.Open(NumberedBoards(3), {});
    document.RenameBoard(2, "B2 & co");
    host.language = {"ang"};
    document.DiscardEditedBoard();

    // Colour 8 is picked before the opening, to show that the opening resets it to 1.
    PickColour(8);
    document.BeginEditingBoard(2);
    EXPECT_FALSE(document.IsEditedBoardNew());
    EXPECT_EQ(view.CurrentColour(), 1);
    EXPECT_TRUE(IsTileColour(Swatch(), 1));
    EXPECT_EQ(Cells(), document.BoardAt(2).cells);
    EXPECT_TRUE(IsTileColour(DrawnCell(1, 1), 3));
    EXPECT_TRUE(IsTileColour(DrawnCell(10, 10), 6));
    // The captions follow the host's language at the time the board is opened, English here.
    EXPECT_EQ(Child<HotspotLabel>(view, "LNazwaZestawu")->Caption(), "Package name: Zestaw   Author: Autor");
    // A name is shown as written: its "&" is not an accelerator mark.
    EXPECT_EQ(Child<HotspotLabel>(view, "LNazwaPlanszy")->Caption(), "Boards name: B2 && co");

    PickColour(8);
    document.DiscardEditedBoard();
    host.language = {"pl"};
    // A new board opens empty with colour 1, and its caption follows the Polish set just before.
    document.BeginNewBoard("Nowa");
    EXPECT_EQ(view.CurrentColour(), 1);
    EXPECT_TRUE(IsTileColour(Swatch(), 1));
    EXPECT_TRUE(IsEmptyBoard(Cells()));
    EXPECT_GT(qGray(DrawnCell(1, 1)), 240);
    EXPECT_TRUE(document.IsEditedBoardNew()) << "a new board stays new";
    EXPECT_EQ(Child<HotspotLabel>(view, "LNazwaPlanszy")->Caption(), "Plansza o nazwie: Nowa");
}

TEST_F(EditorTest, CommandLabelsReturnToRestBeforeTheirCommandRuns)
{
    QSignalSpy saves(&view, &BoardEditorView::saveBoardClicked);
    QSignalSpy ends(&view, &BoardEditorView::endEditClicked);
    auto* save = Child<HotspotLabel>(view, "LDodajDoZestawu");
    auto* end = Child<HotspotLabel>(view, "LZakonczEdycje");
    QColor colourWhenSaved;
    // Records the save label's colour at the moment its signal fires.
    QObject::connect(&view, &BoardEditorView::saveBoardClicked, [&] { colourWhenSaved = save->TextColour(); });

    QTest::mouseMove(save, QPoint(5, 5));
    // Hovering gives the label its hover colour.
    EXPECT_EQ(save->TextColour(), HotspotLabel::CommandHoverColour());
    QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(5, 5));
    // By the time the save signal fires, the label is back to its resting colour.
    EXPECT_EQ(colourWhenSaved, HotspotLabel::CommandTextColour());
    QTest::mouseClick(end, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(view.SaveIndicatorWidget()->isVisible()) << "the save indicator starts hidden";
}

}  // namespace
