#pragma once
// The board-name dialog: the name of a new board, or a new name for the current one. The name
// goes into the application state's currentBoardName.

#include "gui/dialogs/SkinnedDialog.h"

struct AppState;
class PackageStore;
class QLineEdit;

enum class BoardNameDialogMode {
    Rename = 0,    // the field starts with currentBoardName
    NewBoard = 1,  // the field starts with the next board's default name, "Board nr N"
};

class BoardNameDialog : public SkinnedDialog {
    Q_OBJECT
public:
    BoardNameDialog(QWidget* mainWindow, AppState& state, const PackageStore& store, MessageBox& messageBox);

    // Shows the dialog modally with the whole name selected, so typing replaces it; true when
    // it was closed with OK, currentBoardName then holding the name.
    bool ShowBoardNameDialog(BoardNameDialogMode mode);
    bool isAccepted() const { return accepted_; }

    void reject() override;

protected:
    void EnterPressed() override { Ok(); }
    void EscapePressed() override { reject(); }

private:
    void Ok();

    AppState& state_;
    const PackageStore& store_;
    MessageBox& messageBox_;
    bool accepted_ = false;
    QLineEdit* name_ = nullptr;
};
