#include <gtest/gtest.h>

#include <utility>

#include "core/model/BoardShift.h"
#include "support/BoardText.h"

namespace {

// Every cell moves one step the way of the shift; a colour on the edge it moves towards
// refuses the whole shift, which never wraps round and never drops a cell.
TEST(ShiftedCells, MovesEveryCellOneStepOrNoneAtTheEdge)
{
    const struct {
        ShiftDirection direction;
        std::pair<int, int> to;  // where the cell at (5, 5) goes
        std::pair<int, int> edge;  // a cell that cannot go
    } cases[] = {
        {ShiftDirection::Up, {5, 4}, {3, 1}},
        {ShiftDirection::Down, {5, 6}, {3, 10}},
        {ShiftDirection::Left, {4, 5}, {1, 3}},
        {ShiftDirection::Right, {6, 5}, {10, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShiftedCells(CellsFromList({{5, 5}}, 2), c.direction), CellsFromList({c.to}, 2))
            << static_cast<int>(c.direction);
        BoardCells atEdge = CellsFromList({{5, 5}}, 2);
        PutCells(atEdge, {c.edge}, 3);
        EXPECT_FALSE(ShiftedCells(atEdge, c.direction)) << static_cast<int>(c.direction);
    }
}

}  // namespace
