#pragma once
// The one open package, the selected board and the working board the editor changes.
//
// Every change to the package goes through these operations. Indices are 0-based board
// indices, x and y are 1 .. 10. Callers check their preconditions; an operation given an
// index or cell outside the package does nothing rather than touch memory it does not own.

#include <string>

#include "core/model/Package.h"

class PackageStore {
public:
    const Package& package() const { return package_; }
    // An empty board for an index outside the package.
    const Board& board(int index) const;
    int BoardCount() const { return static_cast<int>(package_.boards.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < BoardCount(); }

    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }

    const BoardCells& workingCells() const { return workingCells_; }
    // EmptyCell for a cell outside the board.
    CellCode WorkingCell(int x, int y) const { return IsOnBoard(x, y) ? workingCells_[CellIndex(x, y)] : EmptyCell; }

    // boards := none, author and name := the texts the package dialog left, no board current.
    void ClearPackage(const std::string& enteredPackageName, const std::string& enteredAuthor);
    // Replaces the whole package (a loaded file); the caller sets currentIndex.
    void ReplacePackage(Package package);

    // Grows the package by one board and makes it current; StoreWorkingBoard fills it.
    void AppendBoard();
    // board[currentIndex] := currentBoardName and the working cells.
    void StoreWorkingBoard(const std::string& currentBoardName);
    // Working cells := the cells of board[index]; the name is not copied.
    void LoadWorkingBoard(int index);
    void ClearWorkingBoard();
    void SetWorkingCells(const BoardCells& cells);
    void SetWorkingCell(CellCode code, int x, int y);
    // True when every working cell is empty (11).
    bool IsBoardEmpty() const;

    // Removes board s; the board that takes its place becomes current, or the new last
    // board when s was the last one (-1 when the package is now empty).
    void RemoveBoard(int s);
    void SwapBoards(int a, int b);
    // Takes the board at `from` out and inserts it at `to`; the boards between shift by one.
    // currentIndex is left to the caller.
    void MoveBoard(int from, int to);
    void SetBoardName(int index, const std::string& text);
    void SetPackageInfo(const std::string& name, const std::string& author);

private:
    Package package_;
    int currentIndex_ = -1;
    BoardCells workingCells_ = EmptyBoardCells();
};
