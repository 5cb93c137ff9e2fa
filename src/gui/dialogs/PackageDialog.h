#pragma once
// The package dialog: the name and author of a new package and the name of its first board,
// or the name and author of the open package. Its results go into the application state.

#include "gui/dialogs/SkinnedDialog.h"

struct AppState;
class QLineEdit;

enum class PackageDialogMode {
    EditInfo = 0,    // name and author of the open package; the board name is shown greyed
    NewPackage = 1,  // all three fields start empty and are required
};

class PackageDialog : public SkinnedDialog {
    Q_OBJECT
public:
    PackageDialog(QWidget* mainWindow, AppState& state, MessageBox& messageBox);

    // Shows the dialog modally; true when it was closed with OK. On OK the state holds the
    // entered texts (in edit mode the package name and author only).
    bool ShowPackageDialog(PackageDialogMode mode);
    // The result of the last OK or Cancel.
    bool isAccepted() const { return accepted_; }

    void reject() override;

protected:
    void EnterPressed() override { Ok(); }
    void EscapePressed() override { reject(); }

private:
    void Ok();

    AppState& state_;
    MessageBox& messageBox_;
    PackageDialogMode mode_ = PackageDialogMode::NewPackage;
    bool accepted_ = false;
    QLineEdit* packageName_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* boardName_ = nullptr;
};
