// The board commands of the main window: edit, new, delete, rename, save and leave a board,
// and the two questions that guard unsaved work.

#include "core/model/BoardRules.h"
#include "gui/dialogs/BoardNameDialog.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/window/MainWindow.h"

void MainWindow::EditBoard()
{
    // Works only in the list view with a valid current board; otherwise nothing happens.
    if (state_.viewMode != ViewMode::BoardList || !store_.IsValidIndex(store_.currentIndex()))
        return;
    listView_->hide();
    editorView_->OpenBoardEditor(store_.currentIndex());
    state_.viewMode = ViewMode::BoardEditor;
}

void MainWindow::NewBoard()
{
    if (state_.viewMode != ViewMode::BoardList)
        return;
    // The new board starts only once any unsaved board is settled; Cancel, or a refused save,
    // stops here.
    if (!ConfirmLeaveEditor())
        return;
    listView_->hide();
    // The list is hidden while the name dialog shows, and comes back if the dialog is cancelled.
    if (!boardNameDialog_->ShowBoardNameDialog(BoardNameDialogMode::NewBoard)) {
        listView_->show();
        return;
    }
    state_.viewMode = ViewMode::BoardEditor;
    state_.boardIsNew = true;
    editorView_->StartNewBoard();
    // A new board counts as unsaved from the start, so leaving it asks the question and saving it
    // appends it.
    state_.boardModified = true;
    state_.packageModified = true;
}

void MainWindow::DeleteBoard()
{
    if (state_.viewMode != ViewMode::BoardList || !store_.IsValidIndex(store_.currentIndex()))
        return;
    // Only Yes deletes; No, Cancel or a closed box keep the board.
    if (Ask(3, MessageBoxKind::YesNoCancel, MessageBoxIcon::Information) != MessageBoxAnswer::Yes)
        return;
    store_.RemoveBoard(store_.currentIndex());
    // The name follows whichever board the store makes current after the removal, and is emptied
    // when none is valid.
    state_.currentBoardName = store_.IsValidIndex(store_.currentIndex()) ? store_.board(store_.currentIndex()).name : "";
    state_.packageModified = true;
    listView_->DrawBoardList();
}

void MainWindow::RenameBoard()
{
    if (state_.viewMode != ViewMode::BoardList || !store_.IsValidIndex(store_.currentIndex()))
        return;
    listView_->hide();
    // Only an accepted dialog renames the listed entry and marks the package changed; in either
    // case the list shows again.
    if (boardNameDialog_->ShowBoardNameDialog(BoardNameDialogMode::Rename)) {
        listView_->RenameListedBoard(store_.currentIndex(), state_.currentBoardName);
        state_.packageModified = true;
    }
    listView_->show();
}

bool MainWindow::SaveBoard()
{
    if (state_.viewMode != ViewMode::BoardEditor)
        return false;
    // An empty board and one that breaks the board rules are both refused before anything is
    // stored.
    if (store_.IsBoardEmpty()) {
        Ask(8, MessageBoxKind::CloseOnly, MessageBoxIcon::Warning);
        return false;
    }
    if (!ValidateBoard(store_.workingCells())) {
        Ask(9, MessageBoxKind::CloseOnly, MessageBoxIcon::Warning);
        editorView_->ShowRefusedCells();
        return false;
    }
    // A new board is appended first and the working board stored; since the list grew, it is
    // redrawn with its captions, while an edited board needs only its own thumbnail redrawn.
    if (state_.boardIsNew) {
        store_.AppendBoard();
        store_.StoreWorkingBoard(state_.currentBoardName);
        state_.boardModified = false;
        state_.packageModified = true;
        state_.viewMode = ViewMode::BoardList;
        listView_->DrawBoardList();
        listView_->RefreshCaptions();
    } else {
        store_.StoreWorkingBoard(state_.currentBoardName);
        listView_->DrawThumbnail(store_.currentIndex());
        state_.packageModified = true;
        state_.boardModified = false;
        state_.viewMode = ViewMode::BoardList;
        listView_->show();
    }
    editorView_->hide();
    return true;
}

void MainWindow::EndEdit()
{
    if (state_.viewMode != ViewMode::BoardEditor)
        return;
    if (ConfirmLeaveEditor())
        ShowAfterEditor();
}

bool MainWindow::ConfirmLeaveEditor()
{
    if (!state_.boardModified) {
        ShowAfterEditor();
        return true;
    }
    // With unsaved changes, Yes leaves only if the save succeeds, No discards, and anything else
    // stays in the editor.
    switch (Ask(1, MessageBoxKind::YesNoCancel, MessageBoxIcon::Question)) {
    case MessageBoxAnswer::Yes:
        // A board that is refused stays in the editor instead of being lost on the way.
        return SaveBoard();
    case MessageBoxAnswer::No:
        if (state_.boardIsNew)
            state_.boardModified = false;
        ShowAfterEditor();
        return true;
    default:
        return false;
    }
}

bool MainWindow::ConfirmDiscardPackage()
{
    // With no changes, the views hide at once; after Yes they hide only once the save has
    // succeeded.
    if (!state_.packageModified) {
        HideViews();
        return true;
    }
    switch (Ask(2, MessageBoxKind::YesNoCancel, MessageBoxIcon::Question)) {
    case MessageBoxAnswer::Yes:
        // A save that returns false keeps the package open.
        if (!SaveThePackage())
            return false;
        state_.packageModified = false;
        HideViews();
        return true;
    case MessageBoxAnswer::No:
        HideViews();
        state_.packageModified = false;
        return true;
    default:
        return false;
    }
}

void MainWindow::ShowAfterEditor()
{
    // With boards left, the list returns with its current board's name; with none, the window goes
    // back to the no-package state and clears the package's changed flag.
    if (store_.BoardCount() > 0) {
        state_.viewMode = ViewMode::BoardList;
        state_.boardModified = false;
        state_.currentBoardName = store_.IsValidIndex(store_.currentIndex()) ? store_.board(store_.currentIndex()).name : "";
        editorView_->hide();
        listView_->show();
    } else {
        state_.viewMode = ViewMode::NoPackage;
        state_.packageModified = false;
        HideViews();
    }
}
