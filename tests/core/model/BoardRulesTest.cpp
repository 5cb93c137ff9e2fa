/*
 * Tests the colour rules for a board whose cells run from 1 to 10 in each direction. A colour of
 * two or more cells breaks the neighbour rule when one of its cells has no same-colour cell beside
 * it, and the diagonal rule when two of its cells touch only at a corner. It breaks the span rules
 * when its occupied columns or rows have a gap. Fixed examples pin ValidateBoard's verdict, the
 * rule DiagnoseBoard names and the cells it and OffendingCells report. A random test compares
 * DiagnoseBoard with naive restatements of each rule, which also checks that neighbour is checked
 * before diagonal, and both before the spans.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/model/BoardRules.h"
#include "support/BoardText.h"

namespace {

using Cells = std::initializer_list<std::pair<int, int>>;

struct RuleCase {
    const char* what;
    BoardCells board;
    std::optional<BoardRule> failure;  // nullopt: the board passes
};

BoardCells TwoColours()
{
    // Colour 1 at (1,1) and (1,2) and colour 2 at (2,3) and (2,4) touch only at a corner, which no
    // rule forbids because each rule looks at one colour.
    BoardCells b = CellsFromList({{1, 1}, {1, 2}}, 1);
    PutCells(b, {{2, 3}, {2, 4}}, 2);
    return b;
}

BoardCells Full(CellCode colour)
{
    BoardCells b;
    // A board all one colour has no gaps, no lonely cells and no open corners.
    b.fill(colour);
    return b;
}

TEST(ValidateBoard, ExamplesOfTheThreeRules)
{
    // In "two cells with a gap", (1,1) and (1,3) share column 1, but neither has a same-colour
    // cell beside it, so the neighbour rule fails. The pairs in columns 1, 2, 5 and 6 leave
    // columns 3 and 4 empty, so that case fails the column span.
    const RuleCase cases[] = {
        {"single cell in a corner", CellsFromList({{10, 10}}), std::nullopt},
        {"empty board", EmptyBoardCells(), std::nullopt},
        {"whole board one colour", Full(4), std::nullopt},
        {"two cells with a gap", CellsFromList({{1, 1}, {1, 3}}), BoardRule::Neighbour},
        {"corner touch only", CellsFromList({{1, 1}, {2, 2}}), BoardRule::Neighbour},
        {"angle filled", CellsFromList({{1, 1}, {2, 1}, {2, 2}}), std::nullopt},
        {"open corner", CellsFromList({{1, 1}, {2, 1}, {3, 2}, {4, 2}}), BoardRule::Diagonal},
        {"corner closed", CellsFromList({{1, 1}, {2, 1}, {3, 2}, {4, 2}, {2, 2}}), std::nullopt},
        {"pairs with empty columns between", CellsFromList({{1, 1}, {2, 1}, {5, 1}, {6, 1}}), BoardRule::SpanColumns},
        {"pairs with an empty row between", CellsFromList({{1, 1}, {2, 1}, {3, 3}, {4, 3}}), BoardRule::SpanRows},
        // The order is part of what check prints: the columns are reported before the rows.
        {"gaps in both the columns and the rows", CellsFromList({{1, 1}, {2, 1}, {4, 3}, {5, 3}}), BoardRule::SpanColumns},
        {"two pieces, unbroken spans",
         CellsFromList({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {4, 4}, {5, 4}}), std::nullopt},
        {"pair on the border", CellsFromList({{10, 9}, {10, 10}}), std::nullopt},
        {"colours touching at a corner", TwoColours(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidateBoard(c.board), !c.failure.has_value()) << c.what;
        const auto diagnosis = DiagnoseBoard(c.board);
        ASSERT_EQ(diagnosis.has_value(), c.failure.has_value()) << c.what;
        if (diagnosis) {
            EXPECT_EQ(diagnosis->rule, *c.failure) << c.what;
        }
    }
}

TEST(DiagnoseBoard, NamesTheColourAndTheCellsThatShowIt)
{
    BoardCells board = CellsFromList({{1, 1}, {2, 1}, {3, 2}, {4, 2}}, 3);
    PutCells(board, {{7, 7}, {9, 9}}, 5);  // colour 5 breaks the neighbour rule, which is checked first
    auto d = DiagnoseBoard(board);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->rule, BoardRule::Neighbour);
    EXPECT_EQ(d->colour, 5);
    // Only the first lonely cell is named, though (9,9) is lonely too; OffendingCells lists both.
    EXPECT_EQ(d->cells, (std::vector<CellPos>{{7, 7}}));

    board = CellsFromList({{1, 1}, {2, 1}, {3, 2}, {4, 2}}, 3);
    d = DiagnoseBoard(board);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->rule, BoardRule::Diagonal);
    EXPECT_EQ(d->colour, 3);
    // The two cells that touch at the open corner.
    EXPECT_EQ(d->cells, (std::vector<CellPos>{{2, 1}, {3, 2}}));

    board = CellsFromList({{1, 1}, {2, 1}, {5, 1}, {6, 1}}, 10);
    d = DiagnoseBoard(board);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->colour, 10);
    // The cells on either side of the empty columns 3 and 4.
    EXPECT_EQ(d->cells, (std::vector<CellPos>{{2, 1}, {5, 1}}));
    EXPECT_STREQ(BoardRuleName(d->rule), "span-columns");
}

TEST(OffendingCells, EveryFailureOfEveryRuleAndColourRowByRow)
{
    // Builds a board from lists of (x, y) cells per colour, writing straight into the cell array.
    const auto board = [](std::initializer_list<std::pair<Cells, CellCode>> colours) {
        BoardCells b = EmptyBoardCells();
        for (const auto& [cells, colour] : colours)
            for (const auto& [x, y] : cells)
                b[static_cast<std::size_t>(CellIndex(x, y))] = colour;
        return b;
    };
    const struct {
        const char* what;
        BoardCells board;
        std::vector<CellPos> cells;
    } cases[] = {
        {"a board that passes", board({{{{1, 1}, {2, 1}}, 1}, {{{5, 5}}, 2}}), {}},
        {"an empty board", EmptyBoardCells(), {}},
        {"both lone cells, not only the first", board({{{{1, 1}, {1, 3}}, 1}}), {{1, 1}, {1, 3}}},
        {"a corner touch breaks two rules, each cell once", board({{{{1, 1}, {2, 2}}, 4}}), {{1, 1}, {2, 2}}},
        {"two colours, two rules",
         board({{{{1, 1}, {2, 1}, {3, 2}, {4, 2}}, 3}, {{{7, 7}, {9, 9}}, 5}, {{{6, 1}, {6, 2}}, 8}}),
         {{2, 1}, {3, 2}, {7, 7}, {9, 9}}},
        {"gaps in the columns and the rows", board({{{{1, 1}, {2, 1}, {4, 3}, {5, 3}}, 6}}), {{1, 1}, {2, 1}, {4, 3}, {5, 3}}},
        {"every gap of a colour",
         board({{{{1, 1}, {2, 1}, {4, 1}, {5, 1}, {7, 1}, {8, 1}}, 2}}),
         {{2, 1}, {4, 1}, {5, 1}, {7, 1}}},
    };
    // Expected cells are ordered by y, then by x within a row, and each cell appears once even
    // when it breaks two rules. In "every gap of a colour", columns 1, 2, 4, 5, 7 and 8 leave gaps
    // at 3 and 6, so the cells beside each gap are listed. The colour 8 pair at (6,1) and (6,2)
    // passes and adds nothing.
    for (const auto& c : cases)
        EXPECT_EQ(OffendingCells(c.board), c.cells) << c.what;
}

// Independent, deliberately naive statements of each rule for one colour.
bool Has(const BoardCells& b, CellCode k, int x, int y)
{
    // Cells off the board count as absent, so edge cells need no special case.
    return IsOnBoard(x, y) && b[static_cast<std::size_t>(CellIndex(x, y))] == k;
}
int Count(const BoardCells& b, CellCode k)
{
    return static_cast<int>(std::count(b.begin(), b.end(), k));
}
bool IsLonely(const BoardCells& b, CellCode k, CellPos p)
{
    return Has(b, k, p.x, p.y) && !Has(b, k, p.x - 1, p.y) && !Has(b, k, p.x + 1, p.y) && !Has(b, k, p.x, p.y - 1)
        && !Has(b, k, p.x, p.y + 1);
}
bool BreaksNeighbour(const BoardCells& b, CellCode k)
{
    // A colour with fewer than two cells can break no rule.
    if (Count(b, k) < 2)
        return false;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (IsLonely(b, k, {x, y}))
                return true;
    return false;
}
bool OpenCorner(const BoardCells& b, CellCode k, CellPos p, CellPos q)
{
    // p and q touch diagonally, and neither cell that would close the corner, (q.x, p.y) or (p.x,
    // q.y), has the colour.
    return Has(b, k, p.x, p.y) && Has(b, k, q.x, q.y) && std::abs(p.x - q.x) == 1 && std::abs(p.y - q.y) == 1
        && !Has(b, k, q.x, p.y) && !Has(b, k, p.x, q.y);
}
bool BreaksDiagonal(const BoardCells& b, CellCode k)
{
    if (Count(b, k) < 2)
        return false;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            for (int dx : {-1, 1})
                for (int dy : {-1, 1})
                    if (OpenCorner(b, k, {x, y}, {x + dx, y + dy}))
                        return true;
    return false;
}
bool LinesBroken(const BoardCells& b, CellCode k, bool columns)
{
    std::set<int> lines;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (Has(b, k, x, y))
                lines.insert(columns ? x : y);
    // The occupied lines are unbroken when they fill the range from lowest to highest: columns {1,
    // 2, 5, 6} span 6 lines but number only 4, so they are broken.
    return Count(b, k) >= 2 && !lines.empty() && *lines.rbegin() - *lines.begin() + 1 != static_cast<int>(lines.size());
}

BoardCells RandomBoard(std::mt19937& rng)
{
    // Rectangles of colour (which pass) with a few stray cells (which often do not), so
    // that every rule, and passing, come up often.
    BoardCells b = EmptyBoardCells();
    std::uniform_int_distribution<int> pos(1, 10), colour(1, 10), small(0, 3);
    // One to four rectangles, each one to four cells on a side and clipped at column and row 10; a
    // later rectangle may paint over an earlier one.
    const int rects = 1 + small(rng);
    for (int r = 0; r < rects; ++r) {
        const int x0 = pos(rng), y0 = pos(rng), w = 1 + small(rng), h = 1 + small(rng);
        const CellCode k = colour(rng);
        for (int x = x0; x < std::min(11, x0 + w); ++x)
            for (int y = y0; y < std::min(11, y0 + h); ++y)
                b[static_cast<std::size_t>(CellIndex(x, y))] = k;
    }
    // small gives 0 to 3, so this is -1 to 2 and the loop adds at most two stray cells, none for
    // -1 or 0.
    const int strays = small(rng) - 1;
    for (int s = 0; s < strays; ++s)
        b[static_cast<std::size_t>(CellIndex(pos(rng), pos(rng)))] = colour(rng);
    return b;
}

TEST(DiagnoseBoard, AgreesWithValidateAndWithTheRulesOnRandomBoards)
{
    // A fixed seed makes every run check the same boards, so a failure can be reproduced.
    std::mt19937 rng(20261212);
    std::map<BoardRule, int> seen;
    int passed = 0;
    for (int i = 0; i < 20000; ++i) {
        const BoardCells b = RandomBoard(rng);
        const auto d = DiagnoseBoard(b);
        ASSERT_EQ(ValidateBoard(b), !d.has_value());
        // Every failure shown includes the first one.
        const std::vector<CellPos> offending = OffendingCells(b);
        // OffendingCells finds something exactly when DiagnoseBoard reports a failure.
        ASSERT_EQ(offending.empty(), !d.has_value());
        if (d) {
            for (const CellPos& p : d->cells) {
                ASSERT_NE(std::find(offending.begin(), offending.end(), p), offending.end());
            }
        }
        bool anyNeighbour = false, anyDiagonal = false, anySpan = false;
        // Colours 1 to 10, the range RandomBoard paints with.
        for (CellCode k = 1; k <= 10; ++k) {
            anyNeighbour |= BreaksNeighbour(b, k);
            anyDiagonal |= BreaksDiagonal(b, k);
            anySpan |= LinesBroken(b, k, true) || LinesBroken(b, k, false);
        }
        if (!d) {
            ASSERT_FALSE(anyNeighbour || anyDiagonal || anySpan);
            ++passed;
            continue;
        }
        ++seen[d->rule];
        const CellCode k = d->colour;
        switch (d->rule) {
        case BoardRule::Neighbour:
            // A neighbour report names a single cell with no same-colour cell beside it.
            ASSERT_EQ(d->cells.size(), 1u);
            ASSERT_TRUE(IsLonely(b, k, d->cells[0]));
            break;
        case BoardRule::Diagonal:
            // A diagonal report means no colour broke the neighbour rule, which is checked first.
            ASSERT_FALSE(anyNeighbour);
            ASSERT_EQ(d->cells.size(), 2u);
            ASSERT_TRUE(OpenCorner(b, k, d->cells[0], d->cells[1]));
            break;
        case BoardRule::SpanColumns:
        case BoardRule::SpanRows:
            // A span report comes only when no colour broke either earlier rule, and every cell it
            // names has the reported colour.
            ASSERT_FALSE(anyNeighbour || anyDiagonal);
            ASSERT_TRUE(LinesBroken(b, k, d->rule == BoardRule::SpanColumns));
            for (const CellPos& p : d->cells)
                ASSERT_TRUE(Has(b, k, p.x, p.y));
            break;
        }
    }
    // The generator must exercise every outcome, or the property says little.
    EXPECT_GT(passed, 100);
    for (BoardRule r : {BoardRule::Neighbour, BoardRule::Diagonal, BoardRule::SpanColumns, BoardRule::SpanRows})
        EXPECT_GT(seen[r], 50) << BoardRuleName(r);
}

}  // namespace
