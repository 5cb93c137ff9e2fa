/*
 * Checks CellLine, which turns two board positions into the list of cells a straight line between
 * them crosses, each cell sharing a side with the next. One test compares fixed cases with their
 * exact cell lists, including lines that pass exactly through cell corners, where the step in x
 * comes first. The other walks every pair of positions on a board with coordinates 1 to 10 and
 * checks the endpoints, the length, the side steps and the bounding box.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/model/CellLine.h"

namespace {

TEST(CellLine, CrossesEveryCellBetweenTheTwoBySideSteps)
{
    // Each case lists the expected cells from `from` to `to`, both ends included; a line from a
    // cell to itself is that one cell.
    const struct {
        CellPos from, to;
        std::vector<CellPos> cells;
    } cases[] = {
        {{4, 4}, {4, 4}, {{4, 4}}},
        {{2, 3}, {3, 3}, {{2, 3}, {3, 3}}},
        {{1, 5}, {5, 5}, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {{7, 9}, {7, 6}, {{7, 9}, {7, 8}, {7, 7}, {7, 6}}},
        // Exactly through the corners: the cell in the direction of x first.
        {{1, 1}, {3, 3}, {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}},
        {{3, 3}, {1, 1}, {{3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1}}},
        {{10, 1}, {9, 2}, {{10, 1}, {9, 1}, {9, 2}}},
        // Shallow and steep: the row (column) changes where the line crosses its boundary.
        {{1, 1}, {5, 2}, {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 2}, {5, 2}}},
        {{5, 2}, {1, 1}, {{5, 2}, {4, 2}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}},
        {{2, 1}, {3, 7}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 4}, {3, 5}, {3, 6}, {3, 7}}},
        {{1, 10},
         {10, 1},
         {{1, 10},
          {2, 10},
          {2, 9},
          {3, 9},
          {3, 8},
          {4, 8},
          {4, 7},
          {5, 7},
          {5, 6},
          {6, 6},
          {6, 5},
          {7, 5},
          {7, 4},
          {8, 4},
          {8, 3},
          {9, 3},
          {9, 2},
          {10, 2},
          {10, 1}}},
    };
    // The message names both endpoints, so a failing row can be found in the table.
    for (const auto& c : cases)
        EXPECT_EQ(CellLine(c.from, c.to), c.cells)
            << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")";
}

TEST(CellLine, EveryLineOnTheBoardIsJoinedBySidesAndStaysInItsBox)
{
    // Four loops of ten give 10,000 start and end pairs, every line the board can hold, including
    // both directions of each.
    for (int x0 = 1; x0 <= 10; ++x0)
        for (int y0 = 1; y0 <= 10; ++y0)
            for (int x1 = 1; x1 <= 10; ++x1)
                for (int y1 = 1; y1 <= 10; ++y1) {
                    const std::vector<CellPos> line = CellLine({x0, y0}, {x1, y1});
                    ASSERT_EQ(line.front(), (CellPos{x0, y0}));
                    ASSERT_EQ(line.back(), (CellPos{x1, y1}));
                    // A line joined only by sides takes one step per unit of x and per unit of y,
                    // so (1, 1) to (3, 3) holds 2 + 2 + 1 = 5 cells, as in the corner rows of the
                    // table.
                    ASSERT_EQ(line.size(), static_cast<std::size_t>(std::abs(x1 - x0) + std::abs(y1 - y0) + 1));
                    for (std::size_t i = 1; i < line.size(); ++i) {
                        // Each step changes exactly one coordinate by one, so no diagonal step can
                        // slip in.
                        ASSERT_EQ(std::abs(line[i].x - line[i - 1].x) + std::abs(line[i].y - line[i - 1].y), 1);
                        // ASSERT ends the test at the first bad line instead of reporting every
                        // line that fails.
                        ASSERT_LE(std::min(x0, x1), line[i].x);
                        ASSERT_LE(line[i].x, std::max(x0, x1));
                        ASSERT_LE(std::min(y0, y1), line[i].y);
                        ASSERT_LE(line[i].y, std::max(y0, y1));
                    }
                }
}

}  // namespace
