#pragma once
// Every command of the editor, working on the open package (PackageDocument), speaking to the
// user only through UserInteraction and changing the screen only through EditorScreen. Each
// command is registered once, in EditorCommands.cpp, with its keys and the rule for when it is
// available; the rest is in one file per group: EditorCommandsPackage.cpp,
// EditorCommandsBoard.cpp, EditorCommandsUnsavedWork.cpp, EditorCommandsRecovery.cpp,
// EditorCommandsList.cpp, EditorCommandsClipboard.cpp.

#include <filesystem>

#include "core/document/PackageDocument.h"
#include "core/text/NameSearch.h"
#include "gui/commands/AppState.h"
#include "gui/commands/CommandRegistry.h"
#include "gui/commands/EditorScreen.h"
#include "gui/commands/ShownView.h"
#include "gui/commands/UserInteraction.h"

// Unsaved work kept (the board stored, the package saved), dropped, or the user stays.
enum class UnsavedWork { Keep, Drop, Stay };

class EditorCommands {
public:
    EditorCommands(PackageDocument& document, AppState& state, UserInteraction& user, EditorScreen& screen);

    CommandRegistry& Registry() { return registry_; }
    const CommandRegistry& Registry() const { return registry_; }
    bool Run(CommandId id) { return registry_.Run(id); }

    // ---- Requests of the views that carry a place ----
    // A press on the list: the board under it becomes current and selected alone; with Shift
    // the boards from the range's anchor to it are selected; with Ctrl it is added to the
    // selection or taken out of it.
    void SelectBoard(int index);
    void ExtendSelectionTo(int index);
    void ToggleBoardSelection(int index);
    // A drag in the list: the selected boards move in front of the board at `before` (the
    // board count for the end), as one step.
    void MoveSelectedBoardsTo(int before);
    // A file dropped on the window: opened as Open package does, asking about unsaved work
    // first.
    void OpenDroppedFile(const std::filesystem::path& path);
    // A double click on the list: the board under it is selected, then edited.
    void EditBoardAt(int index);
    // A press on the editor's grid: cell (x, y) takes `code`; x or y outside 1 .. 10 for a
    // press beside the cells, which still counts as a change of the board. The cells a drag
    // crosses continue the press's stroke, which undo takes back as one step.
    void PaintCell(int x, int y, CellCode code, PaintStroke stroke = PaintStroke::Begin);

    // Loads `path` as Open package does after its dialog: the package's list on success,
    // message 4 with the reason and nothing changed on failure. True when it was loaded.
    bool OpenPackageFile(const std::filesystem::path& path);
    // The open package written where it was opened or last saved, asking for a file the
    // first time; true when it was written. The commands run them only while a package is
    // open (their availability).
    bool SavePackage();
    bool SavePackageAs();

    // At start: offers the unsaved work of editors that ended without saving it, kept in the
    // recovery folder `folder`, the most recent first. Yes restores it (and ends the offer), No
    // removes it, Cancel keeps it for the next start; a copy that cannot be read is set aside
    // and reported. True when work was restored.
    bool OfferRecoveredWork(const std::filesystem::path& folder);

    // Proceed (true) or stay (false), asking first about unsaved work: the edited board is
    // stored (when the rules let it) or dropped, the package saved or let go.
    bool LeaveEditor();
    bool LetPackageGo();

private:
    void RegisterCommands();

    // Package commands
    void NewPackage();
    void OpenPackage();
    // Asks first when the file is the package's own and another program changed it.
    bool SavePackageTo(const std::filesystem::path& path);
    bool ChangedByAnotherProgram(const std::filesystem::path& path) const;
    QString ProposedSavePath() const;
    void EditPackageInfo();
    void QuitProgram();
    void OpenHelp();
    void OpenHomePage();
    void ShowAbout();
    void UseLanguage(const LanguageCode& language);

    // Board commands
    void EditBoard();
    void NewBoard();
    void DeleteBoard();
    void RenameBoard();
    // Stores the edited board; false when it was refused (messages 8 and 9).
    bool SaveBoard();
    // The first rule a refused board breaks, in the interface language: the detail line of
    // messages 9 and 14.
    QString RuleFinding(const BoardDiagnosis& diagnosis) const;
    void EndEdit();
    void ShiftBoard(ShiftDirection direction);

    // List commands
    // The selected boards can all move `offset` places within the package.
    bool SelectionCanMove(int offset) const;
    void GoToBoard();
    // Asks for a text, then finds the next board whose name holds it.
    void AskAndFindBoard();
    // The next or previous board whose name holds the text last searched for; asks for one
    // when none was.
    void FindBoard(SearchDirection direction);

    // What the user wants done with unsaved work; no question (Drop) when nothing is unsaved.
    UnsavedWork AskAboutEditedBoard();
    UnsavedWork AskAboutPackage();

    // Clipboard commands
    // The selected boards, one after another.
    void CopyBoard();
    void PasteBoard();
    QString Refusal(const BoardVerdict& verdict) const;

    // Availability
    bool InList() const { return ShownView(document_) == ViewMode::BoardList; }
    bool InEditor() const { return ShownView(document_) == ViewMode::BoardEditor; }
    bool PackageShown() const { return ShownView(document_) != ViewMode::NoPackage; }
    bool BoardCurrent() const { return InList() && document_.IsValidIndex(document_.CurrentIndex()); }
    // The current board in the list and the board `offset` places from it both exist.
    bool NeighbourExists(int offset) const;

    PackageDocument& document_;
    AppState& state_;
    UserInteraction& user_;
    EditorScreen& screen_;
    CommandRegistry registry_;
    // The text last searched for, as typed, for the next search's dialog and F3.
    QString searchText_;
};
