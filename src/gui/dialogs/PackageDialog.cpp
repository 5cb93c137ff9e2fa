#include "gui/dialogs/PackageDialog.h"

#include <QLineEdit>

#include "gui/widgets/AnsiText.h"
#include "gui/widgets/HotspotLabel.h"
#include "skin/LayoutRect.h"

PackageDialog::PackageDialog(QWidget* mainWindow, const LanguageCode& language, MessageBox& messageBox)
    : SkinnedDialog(mainWindow, "TFNowyZestaw", "ImNowyZestaw", QSize(385, 250), QPoint(235, 149)),
      language_(language),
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

std::optional<PackageInfo> PackageDialog::ShowPackageDialog(PackageDialogMode mode, const PackageInfo& shown)
{
    mode_ = mode;
    entered_.reset();
    shown_ = shown;
    const bool newPackage = mode == PackageDialogMode::NewPackage;
    packageName_->setText(newPackage ? QString() : AnsiToQString(shown.name));
    author_->setText(newPackage ? QString() : AnsiToQString(shown.author));
    // The package info is the name and the author; the board name belongs to the new package
    // alone, so editing the info neither shows nor takes one.
    boardName_->setText(newPackage ? QString() : AnsiToQString(shown.boardName));
    boardName_->setVisible(newPackage);
    packageName_->setFocus();
    const bool polish = UsesPolishTexts(language_);
    ShowAtPlace(newPackage ? (polish ? u"nowyzestawpol" : u"nowyzestawang") : (polish ? u"infozestawpol" : u"infozestawang"));
    return entered_;
}

// The fields are tested in the order the user fills them; a refused entry leaves the dialog
// open with everything typed so far.
void PackageDialog::Ok()
{
    const bool newPackage = mode_ == PackageDialogMode::NewPackage;
    if (packageName_->text().isEmpty() || author_->text().isEmpty() || (newPackage && boardName_->text().isEmpty())) {
        WarnAboutField(messageBox_, language_, Message::RequiredField);
        return;
    }
    // An untouched field may show only the start of a long name: the name itself is kept.
    const auto entered = [](const QLineEdit* field, const std::string& shown) {
        return field->isModified() ? QStringToAnsi(field->text()) : std::optional<std::string>(shown);
    };
    const auto packageName = entered(packageName_, shown_.name);
    const auto author = entered(author_, shown_.author);
    const auto boardName = entered(boardName_, shown_.boardName);
    if (!packageName || !author || !boardName) {
        WarnAboutField(messageBox_, language_, Message::UnsupportedCharacters);
        return;
    }
    entered_ = PackageInfo{*packageName, *author, *boardName};
    accept();
}

// Cancel, Escape and a close by the window manager all leave everything as it was.
void PackageDialog::reject()
{
    entered_.reset();
    SkinnedDialog::reject();
}
