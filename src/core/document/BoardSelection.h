#pragma once
// The boards selected in the list: a set of board indices kept as sorted, disjoint runs, so a
// range of any length costs one entry, and the anchor a range is drawn from. A click selects one
// board, Shift extends a range from the anchor, Ctrl adds or removes one board.

#include <vector>

class BoardSelection {
public:
    // A run of selected boards, first .. last inclusive.
    struct Run {
        int first;
        int last;
        bool operator==(const Run&) const = default;
    };

    // Nothing selected, no anchor.
    void Clear();
    // Only `index`, which becomes the anchor.
    void SelectOnly(int index);
    // Exactly the boards from the anchor to `index`, both included; the anchor stays. Without an
    // anchor it selects `index` alone.
    void SelectRangeTo(int index);
    // Adds `index` when it is not selected and removes it when it is; it becomes the anchor.
    void Toggle(int index);
    // The boards first .. last; `first` becomes the anchor.
    void SelectRun(int first, int last);
    // Exactly these boards (sorted or not, repeats allowed); the first becomes the anchor.
    void SelectIndices(const std::vector<int>& indices);

    bool Contains(int index) const;
    bool IsEmpty() const { return runs_.empty(); }
    int Count() const;
    int Anchor() const { return anchor_; }
    const std::vector<Run>& Runs() const { return runs_; }
    // Every selected index, ascending.
    std::vector<int> Indices() const;
    // The selected index nearest to `index` (the later one of two as near); -1 when empty.
    int Nearest(int index) const;

private:
    void Add(int first, int last);
    void Remove(int index);

    std::vector<Run> runs_;
    int anchor_ = -1;
};
