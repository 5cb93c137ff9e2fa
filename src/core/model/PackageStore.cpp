/*
 * Holds one package, the current board's index and a separate array of working cells. Cell edits
 * go only to the working array and reach the package through StoreWorkingBoard, while
 * LoadWorkingBoard copies a stored board's cells back. Operations that take an index first check
 * IsValidIndex and otherwise do nothing.
 */
#include "core/model/PackageStore.h"

#include <algorithm>
#include <utility>

const Board& PackageStore::board(int index) const
{
    // A function-local static lives for the whole program, so the reference returned for a bad
    // index stays valid.
    static const Board none;
    return IsValidIndex(index) ? package_.boards[static_cast<std::size_t>(index)] : none;
}

void PackageStore::ClearPackage(const std::string& enteredPackageName, const std::string& enteredAuthor)
{
    package_.boards.clear();
    package_.author = enteredAuthor;
    package_.name = enteredPackageName;
    currentIndex_ = -1;
}

void PackageStore::ReplacePackage(Package package)
{
    // currentIndex and the working cells are left as they were.
    package_ = std::move(package);
}

void PackageStore::AppendBoard()
{
    package_.boards.emplace_back();
    // With three boards already present, the new board is index 3.
    currentIndex_ = BoardCount() - 1;
}

void PackageStore::StoreWorkingBoard(const std::string& currentBoardName)
{
    // With no current board (-1), the working cells are stored nowhere.
    if (!IsValidIndex(currentIndex_))
        return;
    Board& target = package_.boards[static_cast<std::size_t>(currentIndex_)];
    target.name = currentBoardName;
    target.cells = workingCells_;
}

void PackageStore::LoadWorkingBoard(int index)
{
    if (IsValidIndex(index))
        workingCells_ = board(index).cells;
}

void PackageStore::ClearWorkingBoard()
{
    workingCells_.fill(EmptyCell);
}

void PackageStore::SetWorkingCells(const BoardCells& cells)
{
    workingCells_ = cells;
}

void PackageStore::SetWorkingCell(CellCode code, int x, int y)
{
    // Cells off the board and codes outside 1 .. 11 are ignored.
    if (IsOnBoard(x, y) && IsValidCellCode(code))
        workingCells_[CellIndex(x, y)] = code;
}

bool PackageStore::IsBoardEmpty() const
{
    return IsEmptyBoard(workingCells_);
}

void PackageStore::RemoveBoard(int s)
{
    if (!IsValidIndex(s))
        return;
    package_.boards.erase(package_.boards.begin() + s);
    const int remaining = BoardCount();
    // With five boards, removing index 4 makes 3 current and removing index 2 keeps 2; removing
    // the only board gives -1.
    currentIndex_ = s < remaining ? s : s - 1;
}

void PackageStore::SwapBoards(int a, int b)
{
    if (IsValidIndex(a) && IsValidIndex(b))
        std::swap(package_.boards[static_cast<std::size_t>(a)], package_.boards[static_cast<std::size_t>(b)]);
}

void PackageStore::MoveBoard(int from, int to)
{
    if (!IsValidIndex(from) || !IsValidIndex(to) || from == to)
        return;
    // For example, moving from 1 to 3 turns A B C D E into A C D B E.
    auto& boards = package_.boards;
    // Rotating the range between the two places is the same as removing the board at
    // `from` and inserting it at `to`.
    if (to < from)
        std::rotate(boards.begin() + to, boards.begin() + from, boards.begin() + from + 1);
    else
        std::rotate(boards.begin() + from, boards.begin() + from + 1, boards.begin() + to + 1);
}

void PackageStore::SetBoardName(int index, const std::string& text)
{
    if (IsValidIndex(index))
        package_.boards[static_cast<std::size_t>(index)].name = text;
}

void PackageStore::SetPackageInfo(const std::string& name, const std::string& author)
{
    package_.name = name;
    package_.author = author;
}
