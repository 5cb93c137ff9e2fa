#include "core/document/PackageDocument.h"

#include <algorithm>
#include <optional>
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
    boardModified_ = false;
}

// ---- The whole package ----

void PackageDocument::Open(Package package, std::filesystem::path path)
{
    Change change(*this);
    if (editing_)
        change.EditedBoard();
    EndEditing();
    package_ = std::move(package);
    filePath_ = std::move(path);
    currentIndex_ = package_.boards.empty() ? -1 : 0;
    packageModified_ = false;
    change.PackageReplaced();
    change.Tell();
}

void PackageDocument::NewPackage(std::string name, std::string author)
{
    Change change(*this);
    if (editing_)
        change.EditedBoard();
    EndEditing();
    package_ = Package{std::move(author), std::move(name), {}};
    filePath_.clear();
    currentIndex_ = -1;
    packageModified_ = true;
    change.PackageReplaced();
    change.Tell();
}

void PackageDocument::SetPackageInfo(std::string name, std::string author)
{
    Change change(*this);
    if (name != package_.name || author != package_.author)
        change.PackageInfo();
    package_.name = std::move(name);
    package_.author = std::move(author);
    packageModified_ = true;
    change.Tell();
}

void PackageDocument::MarkSaved(std::filesystem::path path)
{
    Change change(*this);
    filePath_ = std::move(path);
    packageModified_ = false;
    change.Tell();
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

void PackageDocument::SwapBoards(int a, int b)
{
    if (!IsValidIndex(a) || !IsValidIndex(b) || a == b)
        return;
    Change change(*this);
    std::swap(package_.boards[static_cast<std::size_t>(a)], package_.boards[static_cast<std::size_t>(b)]);
    currentIndex_ = IndexAfterSwap(currentIndex_, a, b);
    editedIndex_ = IndexAfterSwap(editedIndex_, a, b);
    packageModified_ = true;
    change.Boards({std::min(a, b), std::max(a, b)});
    change.Tell();
}

void PackageDocument::MoveBoard(int from, int to)
{
    if (!IsValidIndex(from) || !IsValidIndex(to) || from == to)
        return;
    Change change(*this);
    auto& boards = package_.boards;
    // Rotating the range between the two places removes the board at `from` and inserts it at `to`.
    if (to < from)
        std::rotate(boards.begin() + to, boards.begin() + from, boards.begin() + from + 1);
    else
        std::rotate(boards.begin() + from, boards.begin() + from + 1, boards.begin() + to + 1);
    currentIndex_ = IndexAfterMove(currentIndex_, from, to);
    editedIndex_ = IndexAfterMove(editedIndex_, from, to);
    packageModified_ = true;
    change.Boards({std::min(from, to), std::max(from, to)});
    change.Tell();
}

void PackageDocument::RenameBoard(int index, std::string name)
{
    if (!IsValidIndex(index))
        return;
    Change change(*this);
    std::string& target = package_.boards[static_cast<std::size_t>(index)].name;
    if (target != name)
        change.Boards({index, index});
    target = std::move(name);
    packageModified_ = true;
    change.Tell();
}

void PackageDocument::DeleteBoard(int index)
{
    if (!IsValidIndex(index))
        return;
    Change change(*this);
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
    packageModified_ = true;
    change.Boards({index, countBefore - 1});
    change.Tell();
}

BoardVerdict PackageDocument::AcceptPastedBoard(const Board& board)
{
    BoardVerdict verdict = CheckBoard(board.cells);
    if (!verdict.Ok())
        return verdict;
    Change change(*this);
    package_.boards.push_back(board);
    currentIndex_ = BoardCount() - 1;
    packageModified_ = true;
    change.Boards({currentIndex_, currentIndex_});
    change.Tell();
    return verdict;
}

// ---- The board being edited ----

void PackageDocument::BeginEditingBoard(int index)
{
    if (!IsValidIndex(index))
        return;
    Change change(*this);
    editing_ = true;
    edited_ = BoardAt(index);
    editedIndex_ = index;
    currentIndex_ = index;
    boardModified_ = false;
    change.EditedBoard();
    change.Tell();
}

void PackageDocument::BeginNewBoard(std::string name)
{
    Change change(*this);
    editing_ = true;
    edited_ = Board{std::move(name), EmptyBoardCells()};
    editedIndex_ = -1;
    boardModified_ = true;
    packageModified_ = true;
    change.EditedBoard();
    change.Tell();
}

void PackageDocument::PaintCell(int x, int y, CellCode code)
{
    if (!editing_ || !IsValidCellCode(code))
        return;
    Change change(*this);
    if (IsOnBoard(x, y) && edited_.cells[CellIndex(x, y)] != code) {
        edited_.cells[CellIndex(x, y)] = code;
        change.EditedBoard();
    }
    boardModified_ = true;
    change.Tell();
}

bool PackageDocument::ShiftBoard(ShiftDirection direction)
{
    if (!editing_ || IsEmptyBoard(edited_.cells))
        return false;
    Change change(*this);
    const std::optional<BoardCells> shifted = ShiftedCells(edited_.cells, direction);
    if (shifted) {
        edited_.cells = *shifted;
        change.EditedBoard();
    }
    boardModified_ = true;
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
        package_.boards.push_back(edited_);
        currentIndex_ = BoardCount() - 1;
    } else {
        package_.boards[static_cast<std::size_t>(editedIndex_)] = edited_;
        currentIndex_ = editedIndex_;
    }
    change.Boards({currentIndex_, currentIndex_});
    change.EditedBoard();
    EndEditing();
    packageModified_ = true;
    change.Tell();
    return verdict;
}

void PackageDocument::DiscardEditedBoard()
{
    if (!editing_)
        return;
    Change change(*this);
    EndEditing();
    if (package_.boards.empty())
        packageModified_ = false;
    change.EditedBoard();
    change.Tell();
}
