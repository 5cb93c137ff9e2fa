#pragma once
// A linear undo history: the steps done, a position among them (the steps before it can be
// undone, the ones after it redone), and the position that matches what was stored, the
// "clean" one. A step knows how to undo and redo itself; the history only keeps them in order.
//
// Recording a step drops every step that could be redone. When the clean position was among
// them it can no longer be reached, and the history stays unclean until marked again. The
// oldest steps are forgotten beyond `limit`, so a long session keeps bounded memory.

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

template <typename Step> class UndoHistory {
public:
    explicit UndoHistory(std::size_t limit) : limit_(limit) { }

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    std::size_t StepCount() const { return steps_.size(); }

    void Record(Step step)
    {
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
        if (clean_ && *clean_ > position_)
            clean_.reset();
        steps_.push_back(std::move(step));
        ++position_;
        if (steps_.size() > limit_) {
            steps_.pop_front();
            --position_;
            if (clean_)
                clean_ = *clean_ == 0 ? std::nullopt : std::optional<std::size_t>(*clean_ - 1);
        }
    }

    // The step Record added last, while it is still the one to undo; null otherwise. A step
    // still being made (a stroke of the pointer) grows through it.
    Step* LastDone() { return CanUndo() && position_ == steps_.size() ? &steps_.back() : nullptr; }

    // The step to undo, now counted as undone; null when there is none.
    Step* Undo() { return CanUndo() ? &steps_[--position_] : nullptr; }
    // The step to redo, now counted as done again; null when there is none.
    Step* Redo() { return CanRedo() ? &steps_[position_++] : nullptr; }

    bool IsClean() const { return clean_ == position_; }
    void MarkClean() { clean_ = position_; }

    // No steps; clean when `clean`, as after opening a file.
    void Clear(bool clean)
    {
        steps_.clear();
        position_ = 0;
        clean_ = clean ? std::optional<std::size_t>(0) : std::nullopt;
    }

private:
    std::size_t limit_;
    std::deque<Step> steps_;
    std::size_t position_ = 0;
    std::optional<std::size_t> clean_ = 0;
};
