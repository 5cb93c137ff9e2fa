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
          filePath_(document.filePath_)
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
        if (d.packageModified_ != packageModified_ || d.boardModified_ != boardModified_)
            d.Tell([](DocumentListener& l) { l.ModifiedChanged(); });
    }

private:
    const PackageDocument& document_;
    const int currentIndex_;
    const bool packageModified_;
    const bool boardModified_;
    const std::filesystem::path filePath_;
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
    Apply(change, step, true);
    packageHistory_.Record(std::move(step));
    UpdateModified();
}

// ---- The boards of the package ----

void PackageDocument::Select(int index)
{
    if (!IsValidIndex(index))
        return;
    Change change(*this);
    currentIndex_ = index;
    change.Tell();
}

// The inserted board becomes current.
void PackageDocument::InsertBoard(Change& change, int index, Board board)
{
    package_.boards.insert(package_.boards.begin() + index, std::move(board));
    if (editedIndex_ >= index)
        ++editedIndex_;
    currentIndex_ = index;
    change.Boards({index, BoardCount() - 1});
}

void PackageDocument::RemoveBoard(Change& change, int index)
{
    const int countBefore = BoardCount();
    package_.boards.erase(package_.boards.begin() + index);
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
    if (to < from)
        std::rotate(boards.begin() + to, boards.begin() + from, boards.begin() + from + 1);
    else
        std::rotate(boards.begin() + from, boards.begin() + from + 1, boards.begin() + to + 1);
    currentIndex_ = IndexAfterMove(currentIndex_, from, to);
    editedIndex_ = IndexAfterMove(editedIndex_, from, to);
    change.Boards({std::min(from, to), std::max(from, to)});
}

void PackageDocument::TradeBoards(Change& change, int a, int b)
{
    std::swap(package_.boards[static_cast<std::size_t>(a)], package_.boards[static_cast<std::size_t>(b)]);
    currentIndex_ = IndexAfterSwap(currentIndex_, a, b);
    editedIndex_ = IndexAfterSwap(editedIndex_, a, b);
    change.Boards({std::min(a, b), std::max(a, b)});
}

// Does a step (forward) or takes it back. Returns the board the step is about where it is
// now, which undo and redo make current so the user sees what they did; none for the info,
// and none when a board left the package (the deletion chose the current board).
std::optional<int> PackageDocument::Apply(Change& change, const PackageStep& step, bool forward)
{
    const auto boardAt = [this](int index) -> Board& { return package_.boards[static_cast<std::size_t>(index)]; };
    return std::visit(
        [&](const auto& s) -> std::optional<int> {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, PackageInfoStep>) {
                const std::string& name = forward ? s.nameAfter : s.nameBefore;
                const std::string& author = forward ? s.authorAfter : s.authorBefore;
                if (name != package_.name || author != package_.author)
                    change.PackageInfo();
                package_.name = name;
                package_.author = author;
                return std::nullopt;
            } else if constexpr (std::is_same_v<S, RenameStep>) {
                std::string& target = boardAt(s.index).name;
                const std::string& name = forward ? s.after : s.before;
                if (target != name)
                    change.Boards({s.index, s.index});
                target = name;
                return s.index;
            } else if constexpr (std::is_same_v<S, MoveStep>) {
                PlaceBoard(change, forward ? s.from : s.to, forward ? s.to : s.from);
                return forward ? s.to : s.from;
            } else if constexpr (std::is_same_v<S, SwapStep>) {
                TradeBoards(change, s.from, s.to);
                return forward ? s.to : s.from;
            } else if constexpr (std::is_same_v<S, InsertStep>) {
                if (forward) {
                    InsertBoard(change, s.index, s.board);
                    return s.index;
                }
                RemoveBoard(change, s.index);
                return s.currentBefore;
            } else if constexpr (std::is_same_v<S, DeleteStep>) {
                if (!forward) {
                    InsertBoard(change, s.index, s.board);
                    return s.index;
                }
                RemoveBoard(change, s.index);
                return std::nullopt;
            } else {
                static_assert(std::is_same_v<S, ReplaceStep>);
                boardAt(s.index) = forward ? s.after : s.before;
                change.Boards({s.index, s.index});
                return s.index;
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
        if (const std::optional<int> shown = Apply(change, *step, forward); shown && IsValidIndex(*shown))
            currentIndex_ = *shown;
    }
    UpdateModified();
    change.Tell();
    return true;
}
