#pragma once
// The package dialog: the name and author of a new package and the name of its first board,
// or the name and author of the open package.

#include <optional>
#include <string>

#include "gui/commands/PackageInfo.h"
#include "gui/dialogs/SkinnedDialog.h"

class QLineEdit;

enum class PackageDialogMode {
    EditInfo = 0,  // name and author of the open package; the board-name field is hidden
    NewPackage = 1,  // all three fields start empty and are required
};

// The texts of the three fields, code page 1250.

class PackageDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `language` is read at every showing.
    PackageDialog(QWidget* mainWindow, const LanguageCode& language, MessageBox& messageBox);

    // Shows the dialog modally, in edit mode with the fields filled from `shown`. What was
    // entered when it was closed with OK (in edit mode the board name is `shown`'s); nothing
    // when it was cancelled. A field left as it was gives `shown`'s value back whole, also one
    // longer than the field takes.
    std::optional<PackageInfo> ShowPackageDialog(PackageDialogMode mode, const PackageInfo& shown = {});

    void reject() override;

protected:
    void EnterPressed() override { Ok(); }
    void EscapePressed() override { reject(); }

private:
    void Ok();

    const LanguageCode& language_;
    MessageBox& messageBox_;
    PackageDialogMode mode_ = PackageDialogMode::NewPackage;
    std::optional<PackageInfo> entered_;
    PackageInfo shown_;
    QLineEdit* packageName_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* boardName_ = nullptr;
};
