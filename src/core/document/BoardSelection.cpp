/*
 * Keeps the selected board indices as ascending, disjoint runs plus an anchor index (-1 for none).
 * The selecting calls rebuild the runs outright, while Toggle goes through Add, which merges
 * touching runs, and Remove, which splits one. Contains and Remove find a run by binary search on
 * run ends, which relies on the runs staying sorted.
 */
#include "core/document/BoardSelection.h"

#include <algorithm>
#include <cstdlib>

void BoardSelection::Clear()
{
    runs_.clear();
    anchor_ = -1;
}

void BoardSelection::SelectOnly(int index)
{
    runs_.assign(1, Run{index, index});
    anchor_ = index;
}

void BoardSelection::SelectRun(int first, int last)
{
    runs_.assign(1, Run{first, last});
    anchor_ = first;
}

void BoardSelection::SelectRangeTo(int index)
{
    if (anchor_ < 0) {
        SelectOnly(index);
        return;
    }
    // The anchor is kept, so a later Shift-click measures from the same board: anchor 5 then index
    // 2 gives the single run [2, 5].
    runs_.assign(1, Run{std::min(anchor_, index), std::max(anchor_, index)});
}

void BoardSelection::Toggle(int index)
{
    if (Contains(index))
        Remove(index);
    else
        Add(index, index);
    anchor_ = index;
}

void BoardSelection::SelectIndices(const std::vector<int>& indices)
{
    runs_.clear();
    // The anchor is the first index as given, not the smallest: {7, 3, 4, 4} gives runs [3, 4] and
    // [7, 7] with anchor 7.
    anchor_ = indices.empty() ? -1 : indices.front();
    std::vector<int> sorted = indices;
    std::sort(sorted.begin(), sorted.end());
    for (int index : sorted) {
        if (!runs_.empty() && index <= runs_.back().last + 1)
            runs_.back().last = std::max(runs_.back().last, index);
        else
            runs_.push_back(Run{index, index});
    }
}

bool BoardSelection::Contains(int index) const
{
    // The first run that ends at or after `index` is the only one that can hold it.
    const auto run = std::lower_bound(runs_.begin(), runs_.end(), index, [](const Run& r, int i) { return r.last < i; });
    return run != runs_.end() && run->first <= index;
}

int BoardSelection::Count() const
{
    int count = 0;
    for (const Run& run : runs_)
        count += run.last - run.first + 1;
    return count;
}

std::vector<int> BoardSelection::Indices() const
{
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(Count()));
    for (const Run& run : runs_)
        for (int index = run.first; index <= run.last; ++index)
            indices.push_back(index);
    return indices;
}

int BoardSelection::Nearest(int index) const
{
    int nearest = -1;
    for (const Run& run : runs_) {
        const int candidate = std::clamp(index, run.first, run.last);
        // Ties go to the later run because `<=` lets it replace the earlier one: runs [1, 2] and
        // [6, 8] with index 4 give 6.
        if (nearest < 0 || std::abs(candidate - index) <= std::abs(nearest - index))
            nearest = candidate;
    }
    return nearest;
}

// Merges [first, last] with the runs it touches or overlaps.
void BoardSelection::Add(int first, int last)
{
    std::vector<Run> merged;
    merged.reserve(runs_.size() + 1);
    Run added{first, last};
    bool placed = false;
    for (const Run& run : runs_) {
        // Runs that end with a gap before the new one pass through, runs that start with a gap
        // after it follow it, and anything touching or overlapping widens `added`. Adding 4 to [1,
        // 2], [5, 6], [9, 9] gives [1, 2], [4, 6], [9, 9].
        if (run.last + 1 < added.first) {
            merged.push_back(run);
        } else if (added.last + 1 < run.first) {
            if (!placed) {
                merged.push_back(added);
                placed = true;
            }
            merged.push_back(run);
        } else {
            added = Run{std::min(run.first, added.first), std::max(run.last, added.last)};
        }
    }
    if (!placed)
        merged.push_back(added);
    runs_ = std::move(merged);
}

void BoardSelection::Remove(int index)
{
    const auto run = std::lower_bound(runs_.begin(), runs_.end(), index, [](const Run& r, int i) { return r.last < i; });
    if (run == runs_.end() || run->first > index)
        return;
    const Run whole = *run;
    const auto at = runs_.erase(run);
    std::vector<Run> pieces;
    // Removing 5 from [3, 7] leaves [3, 4] and [6, 7], removing 3 leaves [4, 7], and [5, 5] leaves
    // nothing; the pieces go where the old run stood, so order holds.
    if (whole.first < index)
        pieces.push_back(Run{whole.first, index - 1});
    if (index < whole.last)
        pieces.push_back(Run{index + 1, whole.last});
    runs_.insert(at, pieces.begin(), pieces.end());
}
