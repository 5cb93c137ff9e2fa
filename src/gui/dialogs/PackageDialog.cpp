#include "gui/dialogs/PackageDialog.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "gui/widgets/HotspotLabel.h"
#include "gui/window/AppState.h"
#include "skin/LayoutRect.h"

PackageDialog::PackageDialog(QWidget* mainWindow, AppState& state, MessageBox& messageBox)
    : SkinnedDialog(mainWindow, "TFNowyZestaw", "ImNowyZestaw", QSize(385, 250), QPoint(235, 149)),
      state_(state),
      messageBox_(messageBox)
{
    namespace L = skin_layout;
    packageName_ = AddField("ENazwaZestawu", L::PackageNameField);
    author_ = AddField("EAutor", L::PackageAuthorField);
    boardName_ = AddField("ENazwaPlanszy", L::PackageBoardField);
    auto* ok = new HotspotLabel(this, "LOk", ToQRect(L::PackageOk));
    auto* cancel = new HotspotLabel(this, "LCancel", ToQRect(L::PackageCancel));
    connect(ok, &HotspotLabel::clicked, this, &PackageDialog::Ok);
    connect(cancel, &HotspotLabel::clicked, this, &PackageDialog::reject);
}

bool PackageDialog::ShowPackageDialog(PackageDialogMode mode)
{
    mode_ = mode;
    if (mode == PackageDialogMode::NewPackage) {
        packageName_->clear();
        author_->clear();
        boardName_->clear();
        boardName_->setEnabled(true);
    } else {
        packageName_->setText(AnsiToQString(state_.enteredPackageName));
        author_->setText(AnsiToQString(state_.enteredAuthor));
        boardName_->setText(AnsiToQString(state_.currentBoardName));
        boardName_->setEnabled(false);
    }
    packageName_->setFocus();
    ShowAtPlace(UsesPolishTexts(state_.language) ? u"nowyzestawpol" : u"nowyzestawang");
    return accepted_;
}

// The fields are tested in the order the user fills them; a refused entry leaves the dialog
// open with everything typed so far.
void PackageDialog::Ok()
{
    const bool newPackage = mode_ == PackageDialogMode::NewPackage;
    if (packageName_->text().isEmpty() || author_->text().isEmpty() || (newPackage && boardName_->text().isEmpty())) {
        WarnAboutField(messageBox_, state_.language, RequiredFieldMessage);
        return;
    }
    const auto packageName = QStringToAnsi(packageName_->text());
    const auto author = QStringToAnsi(author_->text());
    const auto boardName = newPackage ? QStringToAnsi(boardName_->text()) : std::optional<std::string>("");
    if (!packageName || !author || !boardName) {
        WarnAboutField(messageBox_, state_.language, UnsupportedCharactersMessage);
        return;
    }
    accepted_ = true;
    state_.enteredPackageName = *packageName;
    state_.enteredAuthor = *author;
    if (newPackage)
        state_.currentBoardName = *boardName;
    accept();
    QCoreApplication::processEvents();
}

// Cancel, Escape and a close by the window manager all leave the state as it was.
void PackageDialog::reject()
{
    accepted_ = false;
    SkinnedDialog::reject();
}
