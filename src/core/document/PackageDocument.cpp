#include "core/document/PackageDocument.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// Where the board at `index` is after the board at `from` was moved to `to`.
int IndexAfterMove(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (to < from && index >= to && index < from)
        return index + 1;
    return index;
}

int IndexAfterSwap(int index, int a, int b)
{
    return index == a ? b : index == b ? a : index;
}

}  // namespace

template <typename Notice> void PackageDocument::Tell(Notice notice) const
{
    // A listener may remove itself while it is told.
    const std::vector<DocumentListener*> listeners = listeners_;
    for (DocumentListener* listener : listeners)
        notice(*listener);
}

// What one operation changed, told to the listeners once it is complete. The selection, the
// flags and the file path are compared with what they were when the operation began, so an
// operation cannot forget to tell them, nor tell them when they stayed.
class PackageDocument::Change {
public:
    explicit Change(PackageDocument& document)
        : document_(document),
          currentIndex_(document.currentIndex_),
          packageModified_(document.packageModified_),
          boardModified_(document.boardModified_),
          filePath_(document.filePath_),
          selection_(document.selection_.Runs())
    { }

    void PackageReplaced() { replaced_ = true; }
    void PackageInfo() { info_ = true; }
    void Boards(BoardRange range) { boards_ = range; }
    void EditedBoard() { edited_ = true; }

    void Tell() const
    {
        const PackageDocument& d = document_;
        if (replaced_)
            d.Tell([](DocumentListener& l) { l.PackageReplaced(); });
        if (info_)
            d.Tell([](DocumentListener& l) { l.PackageInfoChanged(); });
        if (boards_)
            d.Tell([range = *boards_](DocumentListener& l) { l.BoardsChanged(range); });
        if (edited_)
            d.Tell([](DocumentListener& l) { l.EditedBoardChanged(); });
        if (d.filePath_ != filePath_)
            d.Tell([](DocumentListener& l) { l.FilePathChanged(); });
        // A new package brings its own selection, which PackageReplaced already says.
        if (!replaced_ && d.currentIndex_ != currentIndex_)
            d.Tell([previous = currentIndex_, current = d.currentIndex_](DocumentListener& l) {
                l.SelectionChanged(previous, current);
            });
        if (!replaced_ && d.selection_.Runs() != selection_)
            d.Tell([](DocumentListener& l) { l.SelectedBoardsChanged(); });
        if (d.packageModified_ != packageModified_ || d.boardModified_ != boardModified_)
            d.Tell([](DocumentListener& l) { l.ModifiedChanged(); });
    }

private:
    const PackageDocument& document_;
    const int currentIndex_;
    const bool packageModified_;
    const bool boardModified_;
    const std::filesystem::path filePath_;
    const std::vector<BoardSelection::Run> selection_;
    bool replaced_ = false;
    bool info_ = false;
    std::optional<BoardRange> boards_;
    bool edited_ = false;
};

const Board& PackageDocument::BoardAt(int index) const
{
    static const Board none;
    return IsValidIndex(index) ? package_.boards[static_cast<std::size_t>(index)] : none;
}

bool PackageDocument::BreaksRules(int index) const
{
    return IsValidIndex(index) && breaksRules_[static_cast<std::size_t>(index)];
}

int PackageDocument::NextRuleBreaking(int from, bool forward) const
{
    const int count = BoardCount();
    if (ruleBreakingCount_ == 0 || count == 0)
        return -1;
    // Without a current board, the place just before the first (forward) or after the last.
    const int start = IsValidIndex(from) ? from : forward ? -1 : count;
    for (int step = 1; step <= count; ++step) {
        const int index = ((start + (forward ? step : -step)) % count + count) % count;
        if (breaksRules_[static_cast<std::size_t>(index)])
            return index;
    }
    return -1;
}

// Once per package: afterwards only the boards that come in or change are checked.
void PackageDocument::CheckAllBoards()
{
    breaksRules_.assign(package_.boards.size(), false);
    ruleBreakingCount_ = 0;
    for (std::size_t i = 0; i < package_.boards.size(); ++i) {
        breaksRules_[i] = !PassesCheck(package_.boards[i].cells);
        ruleBreakingCount_ += breaksRules_[i] ? 1 : 0;
    }
}

void PackageDocument::AddListener(DocumentListener& listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void PackageDocument::RemoveListener(DocumentListener& listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void PackageDocument::EndEditing()
{
    editing_ = false;
    edited_ = Board{};
    editedIndex_ = -1;
    boardTouched_ = false;
    strokeOpen_ = false;
    editHistory_.Clear(true);
    UpdateModified();
}

void PackageDocument::UpdateModified()
{
    packageModified_ = newBoardPending_ || !packageHistory_.IsClean();
    boardModified_ = editing_ && (boardTouched_ || !editHistory_.IsClean());
}

// ---- The whole package ----

// What opening, recovering and making a package share: the edited board dropped, the package
// and its file in place, the first board current, the history started afresh (`clean` as after
// reading a file, or changed from the start).
void PackageDocument::ReplacePackage(Change& change, Package package, std::filesystem::path path,
                                     std::optional<platform::FileStamp> stamp, bool clean)
{
    if (editing_)
        change.EditedBoard();
    EndEditing();
    package_ = std::move(package);
    open_ = true;
    filePath_ = std::move(path);
    fileStamp_ = stamp;
    currentIndex_ = package_.boards.empty() ? -1 : 0;
    CheckAllBoards();
    SelectAfterStep({});
    newBoardPending_ = false;
    packageHistory_.Clear(clean);
    change.PackageReplaced();
}

void PackageDocument::Open(Package package, std::filesystem::path path, std::optional<platform::FileStamp> stamp)
{
    Change change(*this);
    ReplacePackage(change, std::move(package), std::move(path), stamp, true);
    UpdateModified();
    change.Tell();
}

void PackageDocument::Recover(Package package, std::filesystem::path path, std::optional<platform::FileStamp> stamp, int current,
                              std::optional<Board> edited, int editedIndex)
{
    Change change(*this);
    ReplacePackage(change, std::move(package), std::move(path), stamp, false);
    if (IsValidIndex(current))
        currentIndex_ = current;
    SelectAfterStep({});
    if (edited) {
        editing_ = true;
        edited_ = std::move(*edited);
        editedIndex_ = IsValidIndex(editedIndex) ? editedIndex : -1;
        newBoardPending_ = editedIndex_ < 0;
        editHistory_.Clear(false);
        change.EditedBoard();
    }
    UpdateModified();
    change.Tell();
}

void PackageDocument::NewPackage(std::string name, std::string author)
{
    Change change(*this);
    ReplacePackage(change, Package{std::move(author), std::move(name), {}}, {}, std::nullopt, false);
    UpdateModified();
    change.Tell();
}

void PackageDocument::SetPackageInfo(std::string name, std::string author)
{
    // Recorded also when the texts are the ones it had: the user accepted them, and undoing
    // that acceptance is one step like any other.
    Change change(*this);
    Do(change, PackageInfoStep{package_.name, package_.author, std::move(name), std::move(author)});
    change.Tell();
}

void PackageDocument::MarkSaved(std::filesystem::path path, std::optional<platform::FileStamp> stamp)
{
    Change change(*this);
    filePath_ = std::move(path);
    fileStamp_ = stamp;
    newBoardPending_ = false;
    packageHistory_.MarkClean();
    UpdateModified();
    change.Tell();
}

// The one way the package's boards and info change: the step is done and goes into the
// history, which decides the changed state. Undo and redo take it back and do it again the same
// way (Apply).
void PackageDocument::Do(Change& change, PackageStep step)
{
    SelectAfterStep(Apply(change, step, true).selected);
    packageHistory_.Record(std::move(step));
    UpdateModified();
}

// ---- The boards of the package ----

// `selected` boards, or the current board alone when none are given.
void PackageDocument::SelectAfterStep(const std::vector<int>& selected)
{
    if (!selected.empty())
        selection_.SelectIndices(selected);
    else if (currentIndex_ >= 0)
        selection_.SelectOnly(currentIndex_);
    else
        selection_.Clear();
}

void PackageDocument::Select(int index)
{
    if (!IsValidIndex(index))
        return;
    Change change(*this);
    currentIndex_ = index;
    selection_.SelectOnly(index);
    change.Tell();
}

void PackageDocument::SelectRange(int index)
{
    if (!IsValidIndex(index))
        return;
    Change change(*this);
    currentIndex_ = index;
    selection_.SelectRangeTo(index);
    change.Tell();
}

void PackageDocument::ToggleSelected(int index)
{
    if (!IsValidIndex(index) || (selection_.Contains(index) && selection_.Count() == 1))
        return;
    Change change(*this);
    selection_.Toggle(index);
    // Taking out another board leaves the board the user is looking at where it is.
    if (selection_.Contains(index))
        currentIndex_ = index;
    else if (index == currentIndex_)
        currentIndex_ = selection_.Nearest(index);
    change.Tell();
}

void PackageDocument::SelectAll()
{
    if (BoardCount() == 0)
        return;
    Change change(*this);
    selection_.SelectRun(0, BoardCount() - 1);
    change.Tell();
}

// The inserted board becomes current.
void PackageDocument::InsertBoard(Change& change, int index, Board board)
{
    const bool breaks = !PassesCheck(board.cells);
    package_.boards.insert(package_.boards.begin() + index, std::move(board));
    breaksRules_.insert(breaksRules_.begin() + index, breaks);
    ruleBreakingCount_ += breaks ? 1 : 0;
    if (editedIndex_ >= index)
        ++editedIndex_;
    currentIndex_ = index;
    change.Boards({index, BoardCount() - 1});
}

void PackageDocument::RemoveBoard(Change& change, int index)
{
    const int countBefore = BoardCount();
    package_.boards.erase(package_.boards.begin() + index);
    ruleBreakingCount_ -= breaksRules_[static_cast<std::size_t>(index)] ? 1 : 0;
    breaksRules_.erase(breaksRules_.begin() + index);
    if (currentIndex_ == index)
        currentIndex_ = index < BoardCount() ? index : index - 1;
    else if (currentIndex_ > index)
        --currentIndex_;
    if (editing_ && editedIndex_ == index) {
        // Its place is gone: should the user accept the board, it is kept as a new one.
        editedIndex_ = -1;
        change.EditedBoard();
    } else if (editedIndex_ > index) {
        --editedIndex_;
    }
    change.Boards({index, countBefore - 1});
}

void PackageDocument::PlaceBoard(Change& change, int from, int to)
{
    auto& boards = package_.boards;
    // Rotating the range between the two places removes the board at `from` and inserts it at `to`.
    const auto rotate = [from, to](auto& list) {
        if (to < from)
            std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
        else
            std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    };
    rotate(boards);
    rotate(breaksRules_);
    currentIndex_ = IndexAfterMove(currentIndex_, from, to);
    editedIndex_ = IndexAfterMove(editedIndex_, from, to);
    change.Boards({std::min(from, to), std::max(from, to)});
}

void PackageDocument::TradeBoards(Change& change, int a, int b)
{
    std::swap(package_.boards[static_cast<std::size_t>(a)], package_.boards[static_cast<std::size_t>(b)]);
    std::vector<bool>::swap(breaksRules_[static_cast<std::size_t>(a)], breaksRules_[static_cast<std::size_t>(b)]);
    currentIndex_ = IndexAfterSwap(currentIndex_, a, b);
    editedIndex_ = IndexAfterSwap(editedIndex_, a, b);
    change.Boards({std::min(a, b), std::max(a, b)});
}

// Inserts `boards` so that they stand at `indices` (ascending) afterwards, in one pass.
void PackageDocument::InsertBoards(Change& change, const std::vector<int>& indices, const std::vector<Board>& boards)
{
    const std::size_t total = package_.boards.size() + boards.size();
    std::vector<Board> merged;
    std::vector<bool> marks;
    merged.reserve(total);
    marks.reserve(total);
    std::size_t old = 0;
    std::size_t added = 0;
    for (std::size_t place = 0; place < total; ++place) {
        if (added < indices.size() && static_cast<std::size_t>(indices[added]) == place) {
            merged.push_back(boards[added]);
            marks.push_back(!PassesCheck(boards[added].cells));
            ruleBreakingCount_ += marks.back() ? 1 : 0;
            ++added;
        } else {
            merged.push_back(std::move(package_.boards[old]));
            marks.push_back(breaksRules_[old]);
            ++old;
        }
    }
    package_.boards = std::move(merged);
    breaksRules_ = std::move(marks);
    currentIndex_ = indices.front();
    change.Boards({indices.front(), BoardCount() - 1});
}

// Removes the boards at `indices` (ascending) in one pass. The board that takes the first one's
// place becomes current, or the new last board.
void PackageDocument::RemoveBoards(Change& change, const std::vector<int>& indices)
{
    const int countBefore = BoardCount();
    std::vector<bool> removed(package_.boards.size(), false);
    for (int index : indices)
        removed[static_cast<std::size_t>(index)] = true;
    std::size_t kept = 0;
    int editedAfter = -1;
    for (std::size_t i = 0; i < package_.boards.size(); ++i) {
        if (removed[i]) {
            ruleBreakingCount_ -= breaksRules_[i] ? 1 : 0;
            continue;
        }
        if (static_cast<int>(i) == editedIndex_)
            editedAfter = static_cast<int>(kept);
        // The boards before the first removed one stay where they are: moving a board onto
        // itself would empty its name.
        if (kept != i) {
            package_.boards[kept] = std::move(package_.boards[i]);
            breaksRules_[kept] = breaksRules_[i];
        }
        ++kept;
    }
    package_.boards.resize(kept);
    breaksRules_.resize(kept);
    if (editing_ && editedIndex_ >= 0 && editedAfter < 0)
        change.EditedBoard();
    editedIndex_ = editedIndex_ >= 0 ? editedAfter : -1;
    currentIndex_ = std::min(indices.front(), BoardCount() - 1);
    change.Boards({indices.front(), countBefore - 1});
}

// The boards at `from` go to the places `to`; the others fill the places left in their order.
void PackageDocument::ReorderBoards(Change& change, const std::vector<int>& from, const std::vector<int>& to)
{
    const std::size_t count = package_.boards.size();
    std::vector<bool> moving(count, false);
    std::vector<bool> target(count, false);
    for (std::size_t i = 0; i < from.size(); ++i) {
        moving[static_cast<std::size_t>(from[i])] = true;
        target[static_cast<std::size_t>(to[i])] = true;
    }
    std::vector<Board> boards(count);
    std::vector<bool> marks(count);
    std::vector<int> placeOf(count);
    std::size_t nextMoving = 0;
    std::size_t nextStaying = 0;
    for (std::size_t place = 0; place < count; ++place) {
        std::size_t source;
        if (target[place]) {
            source = static_cast<std::size_t>(from[nextMoving++]);
        } else {
            while (moving[nextStaying])
                ++nextStaying;
            source = nextStaying++;
        }
        boards[place] = std::move(package_.boards[source]);
        marks[place] = breaksRules_[source];
        placeOf[source] = static_cast<int>(place);
    }
    package_.boards = std::move(boards);
    breaksRules_ = std::move(marks);
    const auto moved = [&placeOf](int index) { return index >= 0 ? placeOf[static_cast<std::size_t>(index)] : index; };
    currentIndex_ = moved(currentIndex_);
    editedIndex_ = moved(editedIndex_);
    change.Boards({std::min(from.front(), to.front()), std::max(from.back(), to.back())});
}

// Does a step (forward) or takes it back. Says which board the step is about where it is now,
// which undo and redo make current so the user sees what they did (none for the info, and none
// when a board left the package: the deletion chose the current board), and which boards a step
// of several boards leaves selected.
PackageDocument::Applied PackageDocument::Apply(Change& change, const PackageStep& step, bool forward)
{
    const auto boardAt = [this](int index) -> Board& { return package_.boards[static_cast<std::size_t>(index)]; };
    return std::visit(
        [&](const auto& s) -> Applied {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, PackageInfoStep>) {
                const std::string& name = forward ? s.nameAfter : s.nameBefore;
                const std::string& author = forward ? s.authorAfter : s.authorBefore;
                if (name != package_.name || author != package_.author)
                    change.PackageInfo();
                package_.name = name;
                package_.author = author;
                return {};
            } else if constexpr (std::is_same_v<S, RenameStep>) {
                std::string& target = boardAt(s.index).name;
                const std::string& name = forward ? s.after : s.before;
                if (target != name)
                    change.Boards({s.index, s.index});
                target = name;
                return {s.index, {}};
            } else if constexpr (std::is_same_v<S, MoveStep>) {
                PlaceBoard(change, forward ? s.from : s.to, forward ? s.to : s.from);
                return {forward ? s.to : s.from, {}};
            } else if constexpr (std::is_same_v<S, SwapStep>) {
                TradeBoards(change, s.from, s.to);
                return {forward ? s.to : s.from, {}};
            } else if constexpr (std::is_same_v<S, InsertStep>) {
                if (forward) {
                    InsertBoard(change, s.index, s.board);
                    return {s.index, {}};
                }
                RemoveBoard(change, s.index);
                return {s.currentBefore, {}};
            } else if constexpr (std::is_same_v<S, DeleteStep>) {
                if (!forward) {
                    InsertBoard(change, s.index, s.board);
                    return {s.index, {}};
                }
                RemoveBoard(change, s.index);
                return {};
            } else if constexpr (std::is_same_v<S, ReplaceStep>) {
                boardAt(s.index) = forward ? s.after : s.before;
                const bool breaks = !PassesCheck(boardAt(s.index).cells);
                ruleBreakingCount_ += (breaks ? 1 : 0) - (breaksRules_[static_cast<std::size_t>(s.index)] ? 1 : 0);
                breaksRules_[static_cast<std::size_t>(s.index)] = breaks;
                change.Boards({s.index, s.index});
                return {s.index, {}};
            } else if constexpr (std::is_same_v<S, InsertBoardsStep>) {
                std::vector<int> indices(s.boards.size());
                for (std::size_t i = 0; i < indices.size(); ++i)
                    indices[i] = s.first + static_cast<int>(i);
                if (!forward) {
                    RemoveBoards(change, indices);
                    return {s.currentBefore, {}};
                }
                InsertBoards(change, indices, s.boards);
                return {s.first, indices};
            } else if constexpr (std::is_same_v<S, DeleteBoardsStep>) {
                if (!forward) {
                    InsertBoards(change, s.indices, s.boards);
                    return {s.indices.front(), s.indices};
                }
                RemoveBoards(change, s.indices);
                return {};
            } else {
                static_assert(std::is_same_v<S, ReorderStep>);
                const std::vector<int>& from = forward ? s.from : s.to;
                const std::vector<int>& to = forward ? s.to : s.from;
                ReorderBoards(change, from, to);
                return {currentIndex_, to};
            }
        },
        step);
}

void PackageDocument::SwapBoards(int a, int b)
{
    if (!IsValidIndex(a) || !IsValidIndex(b) || a == b)
        return;
    Change change(*this);
    Do(change, SwapStep{a, b});
    change.Tell();
}

void PackageDocument::MoveBoard(int from, int to)
{
    if (!IsValidIndex(from) || !IsValidIndex(to) || from == to)
        return;
    Change change(*this);
    Do(change, MoveStep{from, to});
    change.Tell();
}

void PackageDocument::RenameBoard(int index, std::string name)
{
    if (!IsValidIndex(index))
        return;
    Change change(*this);
    Do(change, RenameStep{index, BoardAt(index).name, std::move(name)});
    change.Tell();
}

void PackageDocument::DeleteBoard(int index)
{
    if (!IsValidIndex(index))
        return;
    Change change(*this);
    Do(change, DeleteStep{index, BoardAt(index)});
    change.Tell();
}

BoardVerdict PackageDocument::AcceptPastedBoard(const Board& board)
{
    BoardVerdict verdict = CheckBoard(board.cells);
    if (!verdict.Ok())
        return verdict;
    Change change(*this);
    Do(change, InsertStep{BoardCount(), board, currentIndex_});
    change.Tell();
    return verdict;
}

// ---- Several boards at once ----

void PackageDocument::DeleteSelectedBoards()
{
    if (selection_.IsEmpty())
        return;
    if (selection_.Count() == 1) {
        DeleteBoard(selection_.Runs().front().first);
        return;
    }
    Change change(*this);
    DeleteBoardsStep step{selection_.Indices(), {}};
    step.boards.reserve(step.indices.size());
    for (int index : step.indices)
        step.boards.push_back(BoardAt(index));
    Do(change, std::move(step));
    change.Tell();
}

bool PackageDocument::MoveSelectedBoardsBy(int offset)
{
    if (selection_.IsEmpty() || offset == 0)
        return false;
    const std::vector<BoardSelection::Run>& runs = selection_.Runs();
    if (!IsValidIndex(runs.front().first + offset) || !IsValidIndex(runs.back().last + offset))
        return false;
    Change change(*this);
    if (selection_.Count() == 1) {
        const int from = runs.front().first;
        if (offset == 1 || offset == -1)
            Do(change, SwapStep{from, from + offset});
        else
            Do(change, MoveStep{from, from + offset});
    } else {
        std::vector<int> from = selection_.Indices();
        std::vector<int> to = from;
        for (int& index : to)
            index += offset;
        Do(change, ReorderStep{std::move(from), std::move(to)});
    }
    change.Tell();
    return true;
}

void PackageDocument::MoveSelectedBoardsTo(int before)
{
    if (selection_.IsEmpty() || before < 0 || before > BoardCount())
        return;
    std::vector<int> from = selection_.Indices();
    // The boards in front of the place that move with the selection leave it earlier.
    const int first = before - static_cast<int>(std::lower_bound(from.begin(), from.end(), before) - from.begin());
    std::vector<int> to(from.size());
    for (std::size_t i = 0; i < to.size(); ++i)
        to[i] = first + static_cast<int>(i);
    if (to == from)
        return;
    Change change(*this);
    Do(change, ReorderStep{std::move(from), std::move(to)});
    change.Tell();
}

std::vector<BoardVerdict> PackageDocument::AcceptPastedBoards(const std::vector<Board>& boards)
{
    std::vector<BoardVerdict> verdicts;
    InsertBoardsStep step{BoardCount(), {}, currentIndex_};
    for (const Board& board : boards) {
        verdicts.push_back(CheckBoard(board.cells));
        if (verdicts.back().Ok())
            step.boards.push_back(board);
    }
    if (step.boards.empty())
        return verdicts;
    Change change(*this);
    Do(change, std::move(step));
    change.Tell();
    return verdicts;
}

// ---- The board being edited ----

void PackageDocument::BeginEditingBoard(int index)
{
    if (!IsValidIndex(index))
        return;
    Change change(*this);
    EndEditing();
    editing_ = true;
    edited_ = BoardAt(index);
    editedIndex_ = index;
    currentIndex_ = index;
    selection_.SelectOnly(index);
    UpdateModified();
    change.EditedBoard();
    change.Tell();
}

void PackageDocument::BeginNewBoard(std::string name)
{
    Change change(*this);
    EndEditing();
    editing_ = true;
    edited_ = Board{std::move(name), EmptyBoardCells()};
    editedIndex_ = -1;
    editHistory_.Clear(false);
    newBoardPending_ = true;
    UpdateModified();
    change.EditedBoard();
    change.Tell();
}

void PackageDocument::PaintCell(int x, int y, CellCode code, PaintStroke stroke)
{
    if (!editing_ || !IsValidCellCode(code))
        return;
    Change change(*this);
    if (stroke == PaintStroke::Begin)
        strokeOpen_ = false;
    if (IsOnBoard(x, y) && edited_.cells[CellIndex(x, y)] != code) {
        const BoardCells before = edited_.cells;
        edited_.cells[CellIndex(x, y)] = code;
        EditStep* open = strokeOpen_ ? editHistory_.LastDone() : nullptr;
        if (open)
            open->after = edited_.cells;
        else
            editHistory_.Record(EditStep{before, edited_.cells});
        strokeOpen_ = true;
        change.EditedBoard();
    } else {
        boardTouched_ = true;
    }
    UpdateModified();
    change.Tell();
}

bool PackageDocument::ShiftBoard(ShiftDirection direction)
{
    if (!editing_ || IsEmptyBoard(edited_.cells))
        return false;
    Change change(*this);
    strokeOpen_ = false;
    const std::optional<BoardCells> shifted = ShiftedCells(edited_.cells, direction);
    if (shifted) {
        editHistory_.Record(EditStep{edited_.cells, *shifted});
        edited_.cells = *shifted;
        change.EditedBoard();
    } else {
        boardTouched_ = true;
    }
    UpdateModified();
    change.Tell();
    return shifted.has_value();
}

BoardVerdict PackageDocument::AcceptEditedBoard()
{
    // While no board is edited, the edited board is empty and refused as such.
    BoardVerdict verdict = CheckBoard(edited_.cells);
    if (!editing_ || !verdict.Ok())
        return verdict;
    Change change(*this);
    if (editedIndex_ < 0) {
        // The new board is in the package now, where undo can take it out again.
        newBoardPending_ = false;
        Do(change, InsertStep{BoardCount(), edited_, currentIndex_});
    } else {
        currentIndex_ = editedIndex_;
        Do(change, ReplaceStep{editedIndex_, BoardAt(editedIndex_), edited_});
    }
    change.EditedBoard();
    EndEditing();
    change.Tell();
    return verdict;
}

void PackageDocument::DiscardEditedBoard()
{
    if (!editing_)
        return;
    Change change(*this);
    EndEditing();
    if (package_.boards.empty() && filePath_.empty()) {
        // A new package that never had a board stored nor a file is dropped with its history:
        // nothing of it can be shown. One that came from a file stays, with its changes.
        open_ = false;
        newBoardPending_ = false;
        packageHistory_.Clear(true);
        UpdateModified();
    }
    change.EditedBoard();
    change.Tell();
}

// ---- Undo and redo ----

bool PackageDocument::CanUndo() const
{
    return editing_ ? editHistory_.CanUndo() : packageHistory_.CanUndo();
}

bool PackageDocument::CanRedo() const
{
    return editing_ ? editHistory_.CanRedo() : packageHistory_.CanRedo();
}

bool PackageDocument::Undo()
{
    return StepThroughHistory(false);
}

bool PackageDocument::Redo()
{
    return StepThroughHistory(true);
}

// Takes back the last step done (forward false) or does again the next step undone.
bool PackageDocument::StepThroughHistory(bool forward)
{
    Change change(*this);
    strokeOpen_ = false;
    if (editing_) {
        const EditStep* step = forward ? editHistory_.Redo() : editHistory_.Undo();
        if (!step)
            return false;
        edited_.cells = forward ? step->after : step->before;
        change.EditedBoard();
    } else {
        const PackageStep* step = forward ? packageHistory_.Redo() : packageHistory_.Undo();
        if (!step)
            return false;
        const Applied applied = Apply(change, *step, forward);
        if (applied.shown && IsValidIndex(*applied.shown))
            currentIndex_ = *applied.shown;
        SelectAfterStep(applied.selected);
    }
    UpdateModified();
    change.Tell();
    return true;
}
