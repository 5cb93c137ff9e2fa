#pragma once
// The open package and everything the editor keeps about it: its file, the current board,
// the board being edited, and what has changed since the package was last saved or opened
// (package modified) and since the edited board was opened (board modified).
//
// Every change is one operation below; the two flags follow from the operations and cannot
// be set from outside. The changes to the package's boards and info can be undone while the
// package is open, and the changes to the edited board's cells while it is edited (Undo):
// undoing back to what was opened, saved or stored counts as unchanged again. Each operation tells the listeners what it changed (DocumentListener).
// An index outside the package, or an editing operation while no board is being edited,
// changes nothing and tells nothing. The document reads and writes no files: the caller
// loads a Package and hands it to Open, and reports a successful write with MarkSaved.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/document/BoardSelection.h"
#include "core/document/DocumentListener.h"
#include "core/document/DocumentSteps.h"
#include "core/document/UndoHistory.h"
#include "core/model/BoardShift.h"
#include "core/model/BoardVerdict.h"
#include "core/model/Package.h"
#include "core/platform/Platform.h"

enum class PaintStroke { Begin, Continue };

class PackageDocument {
public:
    // The oldest steps are forgotten beyond these. A package step holds at most a board or
    // two names (a few hundred bytes), an edit step two boards' cells (200 bytes).
    static constexpr std::size_t MaxPackageSteps = 10000;
    static constexpr std::size_t MaxEditSteps = 10000;

    // ---- Reading ----
    const Package& Contents() const { return package_; }
    int BoardCount() const { return static_cast<int>(package_.boards.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < BoardCount(); }
    // An empty board for an index outside the package.
    const Board& BoardAt(int index) const;
    // Empty for a package that was never saved or opened.
    const std::filesystem::path& FilePath() const { return filePath_; }
    // What the file looked like when the package was read from it or last written to it, so
    // that a change by another program can be told; nothing when unknown.
    const std::optional<platform::FileStamp>& SyncedFileStamp() const { return fileStamp_; }
    // -1 when no board is current.
    int CurrentIndex() const { return currentIndex_; }
    // A package was opened or made and not dropped since; an open package may have no boards.
    bool IsOpen() const { return open_; }

    // The boards selected in the list: the current board and those selected with it. Any change
    // of the boards other than those of several boards below selects the current board alone.
    const BoardSelection& Selection() const { return selection_; }
    bool IsSelected(int index) const { return selection_.Contains(index); }
    int SelectedCount() const { return selection_.Count(); }

    // Boards that break the colour rules or are empty (CheckBoard), as a file may hold them:
    // checked when a package is opened and as each board comes in or changes, never all again.
    bool BreaksRules(int index) const;
    int RuleBreakingCount() const { return ruleBreakingCount_; }
    // The next board after `from` (forward) or before it that breaks the rules, going round the
    // ends; `from` itself when it is the only one; -1 when none does. With `from` outside the
    // boards (no current board) the first board is checked first (forward) or the last.
    int NextRuleBreaking(int from, bool forward) const;

    bool IsEditing() const { return editing_; }
    // The board being edited, name and cells; an empty board while none is.
    const Board& EditedBoard() const { return edited_; }
    // The stored board being edited, which it replaces when accepted; -1 for a new board,
    // which is appended, and while no board is edited.
    int EditedIndex() const { return editedIndex_; }
    bool IsEditedBoardNew() const { return editing_ && editedIndex_ < 0; }

    bool IsPackageModified() const { return packageModified_; }
    bool IsBoardModified() const { return boardModified_; }

    // The listener must outlive the document or be removed first.
    void AddListener(DocumentListener& listener);
    void RemoveListener(DocumentListener& listener);

    // ---- The whole package ----
    // A package that was read from `path` replaces this one: the first board current, no
    // board being edited, nothing changed.
    void Open(Package package, std::filesystem::path path, std::optional<platform::FileStamp> stamp = std::nullopt);
    // Work recovered after an editor ended without saving it: the package that was to go to
    // `path` (which looked like `stamp` when last read or written), changed, board `current`
    // current, and, when given, `edited` back in the editor, changed, as the stored board
    // `editedIndex` or (-1) as a new one. Nothing of it can be undone: the steps were lost.
    void Recover(Package package, std::filesystem::path path, std::optional<platform::FileStamp> stamp, int current,
                 std::optional<Board> edited, int editedIndex);
    // An empty package without a file, changed from the start. The command goes on with
    // BeginNewBoard for its first board.
    void NewPackage(std::string name, std::string author);
    // Marks the package changed, also when the texts are the ones it had: the user accepted them.
    void SetPackageInfo(std::string name, std::string author);
    // The package was written to `path`. The edited board keeps its changed state: the write
    // did not store it, and leaving the editor must still ask about it.
    void MarkSaved(std::filesystem::path path, std::optional<platform::FileStamp> stamp = std::nullopt);

    // ---- The boards of the package ----
    // The board alone is selected and current, and the anchor of a range.
    void Select(int index);
    // The boards from the anchor to `index` are selected; `index` becomes current.
    void SelectRange(int index);
    // Adds the board to the selection, current, or takes it out: when it was current, the
    // nearest selected board becomes current. The last selected board stays selected.
    void ToggleSelected(int index);
    // Every board; the current board stays current.
    void SelectAll();
    // The current board stays current at its new place; each marks the package changed.
    void SwapBoards(int a, int b);
    // Takes the board at `from` out and inserts it at `to`; the boards between move by one.
    void MoveBoard(int from, int to);
    void RenameBoard(int index, std::string name);
    // The board that takes the deleted one's place becomes current, or the new last board
    // when the last was deleted (-1 when none is left).
    void DeleteBoard(int index);
    // Appends a board from the clipboard when it passes CheckBoard and makes it current. A
    // refused board changes nothing.
    BoardVerdict AcceptPastedBoard(const Board& board);

    // ---- Several boards at once, each one step of the history ----
    // Deletes the selected boards; the board that takes the first one's place becomes current
    // (the new last board when none follows). Undo brings them back selected.
    void DeleteSelectedBoards();
    // Moves every selected board `offset` places, the others filling the places left in their
    // order; false, changing nothing, when a board would leave the package.
    bool MoveSelectedBoardsBy(int offset);
    // Moves the selected boards together, in their order, in front of the board now at `before`
    // (the board count for the end); they stay selected.
    void MoveSelectedBoardsTo(int before);
    // Appends the boards that pass CheckBoard, selected, the first of them current; returns each
    // board's verdict in order. Nothing changes when none passes.
    std::vector<BoardVerdict> AcceptPastedBoards(const std::vector<Board>& boards);

    // ---- The board being edited ----
    // Both beginnings drop a board that was being edited: the command asks about it first.
    // Opens stored board `index` in the editor and makes it current; not changed yet.
    void BeginEditingBoard(int index);
    // Opens an empty new board in the editor. A new board counts as changed, and so does the
    // package it is meant for.
    void BeginNewBoard(std::string name);
    // A press on the grid: cell (x, y) takes `code` (EmptyCell clears it). Every press counts
    // as a change of the board, also one that falls between or beside the cells (x or y
    // outside 1 .. 10) or repaints a cell with its own colour. A press begins a stroke; the
    // cells a drag paints after it continue that stroke, and a stroke is undone as one step.
    void PaintCell(int x, int y, CellCode code, PaintStroke stroke = PaintStroke::Begin);
    // Moves every cell one step; false when refused because a colour lies on that edge. On a
    // board that is not empty it counts as a change also when refused; on an empty board it
    // does nothing at all.
    bool ShiftBoard(ShiftDirection direction);
    // Stores the edited board when it passes CheckBoard: a new board is appended, a stored one
    // written back; it becomes current and editing ends. A refused board stays in the editor
    // unchanged. Returns the verdict either way.
    BoardVerdict AcceptEditedBoard();
    // Ends editing without storing the board. A package without a file (made new, never saved)
    // that has no board at all is dropped as its unstored board is left, so it is no longer open
    // nor changed; a package from a file stays open, changed, with its history.
    void DiscardEditedBoard();

    // ---- Undo and redo ----
    // While a board is edited they take back and do again the changes of its cells (presses,
    // strokes, shifts) since it was opened in the editor; otherwise the changes of the package
    // (boards stored, pasted, deleted, moved, swapped, renamed, and its info) since it was
    // opened or made. The changed states follow: back where the package was opened or saved,
    // it is unchanged, and so is the edited board where it was opened. A press or a refused
    // shift that changed no cell leaves no step, yet the board still counts as changed.
    bool CanUndo() const;
    bool CanRedo() const;
    // False when there was nothing to undo or redo.
    bool Undo();
    bool Redo();

private:
    class Change;

    void EndEditing();
    void ReplacePackage(Change& change, Package package, std::filesystem::path path, std::optional<platform::FileStamp> stamp,
                        bool clean);
    void UpdateModified();
    void InsertBoard(Change& change, int index, Board board);
    void RemoveBoard(Change& change, int index);
    void PlaceBoard(Change& change, int from, int to);
    void TradeBoards(Change& change, int a, int b);
    // What a step did: the board to show after undo or redo, and the boards it leaves selected
    // (none: the current board alone).
    struct Applied {
        std::optional<int> shown;
        std::vector<int> selected;
    };
    Applied Apply(Change& change, const PackageStep& step, bool forward);
    void InsertBoards(Change& change, const std::vector<int>& indices, const std::vector<Board>& boards);
    void RemoveBoards(Change& change, const std::vector<int>& indices);
    void ReorderBoards(Change& change, const std::vector<int>& from, const std::vector<int>& to);
    void SelectAfterStep(const std::vector<int>& selected);
    void CheckAllBoards();
    bool StepThroughHistory(bool forward);
    void Do(Change& change, PackageStep step);
    template <typename Notice> void Tell(Notice notice) const;

    Package package_;
    bool open_ = false;
    std::filesystem::path filePath_;
    std::optional<platform::FileStamp> fileStamp_;
    int currentIndex_ = -1;
    BoardSelection selection_;
    // Whether each board breaks the rules, in package order, and how many do.
    std::vector<bool> breaksRules_;
    int ruleBreakingCount_ = 0;
    bool editing_ = false;
    Board edited_;
    int editedIndex_ = -1;  // the stored board being edited; -1 for a new one
    bool packageModified_ = false;
    bool boardModified_ = false;
    // Changes that count without a step: a new board begun for the package (until it is
    // stored or the package saved), a press or shift that changed no cell.
    bool newBoardPending_ = false;
    bool boardTouched_ = false;
    UndoHistory<PackageStep> packageHistory_{MaxPackageSteps};
    UndoHistory<EditStep> editHistory_{MaxEditSteps};
    // The last edit step is a stroke that the next dragged cell continues.
    bool strokeOpen_ = false;
    std::vector<DocumentListener*> listeners_;
};
