#pragma once
// The undoable changes of a PackageDocument, each holding only what it needs to be taken back
// and done again: a board that came or went, two names, two places. No step copies the package.

#include <string>
#include <variant>
#include <vector>

#include "core/model/Package.h"

// ---- Steps of the package ----
struct PackageInfoStep {
    std::string nameBefore;
    std::string authorBefore;
    std::string nameAfter;
    std::string authorAfter;
};
struct RenameStep {
    int index;
    std::string before;
    std::string after;
};
// The board at `from` taken out and put back at `to`.
struct MoveStep {
    int from;
    int to;
};
// The current board, at `from`, traded places with the one at `to`.
struct SwapStep {
    int from;
    int to;
};
// A board stored as a new one or pasted, at `index`, while `currentBefore` was current.
struct InsertStep {
    int index;
    Board board;
    int currentBefore;
};
struct DeleteStep {
    int index;
    Board board;
};
// An edited board stored back over the one it was opened from.
struct ReplaceStep {
    int index;
    Board before;
    Board after;
};
// ---- Steps of several boards at once ----
// Boards appended together (a paste of several) from `first` on, while `currentBefore` was current.
struct InsertBoardsStep {
    int first;
    std::vector<Board> boards;
    int currentBefore;
};
// Boards deleted together, each from its index (ascending).
struct DeleteBoardsStep {
    std::vector<int> indices;
    std::vector<Board> boards;
};
// The boards at `from` (ascending) moved to the places `to` (ascending, as many); the other
// boards keep their order in the places left. Undone by trading the two lists.
struct ReorderStep {
    std::vector<int> from;
    std::vector<int> to;
};
using PackageStep = std::variant<PackageInfoStep, RenameStep, MoveStep, SwapStep, InsertStep, DeleteStep, ReplaceStep,
                                 InsertBoardsStep, DeleteBoardsStep, ReorderStep>;

// ---- A step of the board being edited: a press or a whole stroke, or a shift ----
struct EditStep {
    BoardCells before;
    BoardCells after;
};
