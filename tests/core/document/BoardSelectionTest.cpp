/*
 * Checks BoardSelection, which holds selected board indices as ascending runs of consecutive
 * indices together with an anchor index. Each table case applies its actions in order to a fresh
 * selection. It then compares the runs as RunsText writes them, the count, emptiness, the anchor,
 * Indices and Contains. Nearest is checked on its own, against a fixed set of indices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/document/BoardSelection.h"

namespace {

// The runs as "2-4,7": a run of one board is its index alone.
std::string RunsText(const BoardSelection& selection)
{
    std::string text;
    for (const BoardSelection::Run& run : selection.Runs()) {
        if (!text.empty())
            text += ',';
        text += std::to_string(run.first);
        if (run.last != run.first)
            text += '-' + std::to_string(run.last);
    }
    return text;
}

using Action = std::function<void(BoardSelection&)>;
// Each helper returns a closure that captures its arguments by value, so the action lists can sit
// in the case table and run later.
Action Only(int index)
{
    return [=](BoardSelection& s) { s.SelectOnly(index); };
}
Action RangeTo(int index)
{
    return [=](BoardSelection& s) { s.SelectRangeTo(index); };
}
Action Toggle(int index)
{
    return [=](BoardSelection& s) { s.Toggle(index); };
}
Action SelectRun(int first, int last)
{
    return [=](BoardSelection& s) { s.SelectRun(first, last); };
}
Action Indices(std::vector<int> indices)
{
    return [=](BoardSelection& s) { s.SelectIndices(indices); };
}
Action Clear()
{
    return [](BoardSelection& s) { s.Clear(); };
}

TEST(BoardSelection, EachWayOfSelectingLeavesTheRunsAndAnchorItSays)
{
    // SelectRangeTo replaces the whole selection with anchor to index: Only(6), RangeTo(2),
    // RangeTo(8) leaves 6-8, not 2-8.
    const struct {
        const char* what;
        std::vector<Action> actions;
        std::string runs;
        int count;
        int anchor;
    } cases[] = {
        {"nothing at first", {}, "", 0, -1},
        {"one board", {Only(3)}, "3", 1, 3},
        {"one board replaces a range", {SelectRun(1, 6), Only(8)}, "8", 1, 8},
        {"a run", {SelectRun(2, 5)}, "2-5", 4, 2},
        {"range forward", {Only(3), RangeTo(6)}, "3-6", 4, 3},
        {"range backward", {Only(6), RangeTo(2)}, "2-6", 5, 6},
        {"a range redrawn from the same anchor", {Only(6), RangeTo(2), RangeTo(8)}, "6-8", 3, 6},
        {"a range replaces what was toggled", {Only(1), Toggle(9), RangeTo(7)}, "7-9", 3, 9},
        {"a range without an anchor", {RangeTo(4)}, "4", 1, 4},
        {"toggle splits a run", {SelectRun(2, 6), Toggle(4)}, "2-3,5-6", 4, 4},
        {"toggle joins two runs", {Indices({2, 3, 5, 6}), Toggle(4)}, "2-6", 5, 4},
        {"toggle removes the last of a run", {SelectRun(2, 6), Toggle(6)}, "2-5", 4, 6},
        {"toggle removes the first of a run", {SelectRun(2, 6), Toggle(2)}, "3-6", 4, 2},
        {"toggle removes a run of one", {Indices({1, 4, 5, 6, 9}), Toggle(9)}, "1,4-6", 4, 9},
        {"toggle inside the middle run", {Indices({1, 4, 5, 6, 9}), Toggle(5)}, "1,4,6,9", 4, 5},
        {"toggle adds apart", {Only(2), Toggle(5)}, "2,5", 2, 5},
        {"toggle adds before, apart", {Only(5), Toggle(0)}, "0,5", 2, 0},
        {"toggle adds after a run", {SelectRun(2, 3), Toggle(4)}, "2-4", 3, 4},
        {"toggle adds before a run", {SelectRun(2, 3), Toggle(1)}, "1-3", 3, 1},
        {"toggle adds between runs", {Indices({0, 4, 8}), Toggle(6)}, "0,4,6,8", 4, 6},
        {"toggle the only board off", {Only(3), Toggle(3)}, "", 0, 3},
        {"indices in any order, with repeats", {Indices({7, 3, 4, 3, 9, 8})}, "3-4,7-9", 5, 7},
        {"no indices", {Only(2), Indices({})}, "", 0, -1},
        {"clear", {SelectRun(2, 5), Clear()}, "", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardSelection selection;
        for (const Action& action : c.actions)
            action(selection);
        EXPECT_EQ(RunsText(selection), c.runs);
        EXPECT_EQ(selection.Count(), c.count);
        EXPECT_EQ(selection.IsEmpty(), c.count == 0);
        // SelectOnly, Toggle and a range without an anchor set the anchor to their index.
        // SelectRun sets it to its first index and SelectIndices to the first listed index. Clear
        // or an empty list resets it to -1, while toggling the last board off keeps it.
        EXPECT_EQ(selection.Anchor(), c.anchor);
        const std::vector<int> indices = selection.Indices();
        EXPECT_EQ(indices.size(), static_cast<std::size_t>(c.count));
        // Indices -1 to 11 reach past every selection here. Requiring a count of exactly 1 also
        // shows Indices lists each selected index once.
        for (int index = -1; index <= 11; ++index)
            EXPECT_EQ(selection.Contains(index), std::count(indices.begin(), indices.end(), index) == 1) << index;
    }
}

TEST(BoardSelection, NearestIsTheClosestSelectedBoardAndTheLaterOfTwo)
{
    BoardSelection selection;
    EXPECT_EQ(selection.Nearest(3), -1);
    selection.SelectIndices({1, 2, 6, 7, 12});
    const struct {
        int index;
        int nearest;
    } cases[] = {
        {-5, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 6}, {5, 6}, {8, 7}, {9, 7}, {10, 12}, {11, 12}, {12, 12}, {40, 12},
    };
    // Index 4 is 2 away from both 2 and 6 and gets 6, the later. Index 9 is 2 from 7 and 3 from 12
    // and gets 7. Indices past either end get the first or last selected board.
    for (const auto& c : cases)
        EXPECT_EQ(selection.Nearest(c.index), c.nearest) << c.index;
}

}  // namespace
