/*
 * Carries out the commands' questions on the secondary windows. Messages become message-box texts
 * in language_, and file, board-name, board-number, search-text and package-info questions go to
 * the file dialogs or the matching dialog. Most dialogs hide the view panels while they are open
 * through CoveredViews. CoveredViews is a guard that calls the coverViews callback with true when
 * it is made and false when it is destroyed, so the panels come back on every way out. Saving a
 * file and opening an address leave the panels as they are.
 */
#include "gui/window/WindowInteraction.h"

#include "gui/dialogs/BoardNameDialog.h"
#include "gui/dialogs/FindBoardDialog.h"
#include "gui/dialogs/GoToBoardDialog.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/PackageDialog.h"
#include "gui/window/DesktopServices.h"
#include "gui/window/FileDialogSetup.h"

namespace {

// The view panels hidden for as long as it lives.
class CoveredViews {
public:
    // Holds only a reference to the callback, which must outlive the guard; an empty callback
    // makes both steps do nothing.
    explicit CoveredViews(const std::function<void(bool)>& cover) : cover_(cover) { Cover(true); }
    ~CoveredViews() { Cover(false); }
    CoveredViews(const CoveredViews&) = delete;
    CoveredViews& operator=(const CoveredViews&) = delete;

private:
    void Cover(bool covered) const
    {
        if (cover_)
            cover_(covered);
    }
    const std::function<void(bool)>& cover_;
};

}  // namespace

WindowInteraction::WindowInteraction(const InteractionWindows& windows, const LanguageCode& language)
    : windows_(windows), language_(language)
{ }

Answer WindowInteraction::Ask(Message message, MessageIcon icon, const QString& detail)
{
    const QString text = QString::fromStdU16String(MessageText(message, language_));
    // Any answer other than Yes or No maps to Cancel, so a caller goes on only after an explicit
    // Yes or No.
    switch (windows_.messageBox->ShowMessageBox(MessageBoxKind::YesNoCancel, icon, text, detail)) {
    case MessageBoxAnswer::Yes: return Answer::Yes;
    case MessageBoxAnswer::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

void WindowInteraction::Tell(Message message, MessageIcon icon, const QString& detail)
{
    const QString text = QString::fromStdU16String(MessageText(message, language_));
    // Close-only: the message box's answer is not used.
    windows_.messageBox->ShowMessageBox(MessageBoxKind::CloseOnly, icon, text, detail);
}

QString WindowInteraction::ChooseFileToOpen(const QString& folder)
{
    // The return value is computed before the guard's destructor runs, so the dialog's result is
    // taken while the panels are still hidden.
    const CoveredViews covered(windows_.coverViews);
    // The file filter's texts follow the interface language, Polish or not.
    return windows_.desktop->chooseFileToOpen(
        {windows_.mainWindow, windows_.openDialog->Title(), folder, PackageFileFilter(UsesPolishTexts(language_))});
}

QString WindowInteraction::ChooseFileToSave(const QString& proposed)
{
    // Unlike opening, the save dialog is shown without hiding the view panels.
    return windows_.desktop->chooseFileToSave(
        {windows_.mainWindow, windows_.saveDialog->Title(), proposed, PackageFileFilter(UsesPolishTexts(language_))});
}

std::optional<std::string> WindowInteraction::AskBoardName(const QString& proposed)
{
    const CoveredViews covered(windows_.coverViews);
    // The dialog's optional result is passed on unchanged, empty or not.
    return windows_.boardNameDialog->ShowBoardNameDialog(proposed);
}

std::optional<int> WindowInteraction::AskBoardNumber(int boardCount)
{
    const CoveredViews covered(windows_.coverViews);
    return windows_.goToBoardDialog->ShowGoToBoardDialog(boardCount);
}

std::optional<QString> WindowInteraction::AskSearchText(const QString& proposed)
{
    const CoveredViews covered(windows_.coverViews);
    return windows_.findBoardDialog->ShowFindBoardDialog(proposed);
}

std::optional<PackageInfo> WindowInteraction::AskNewPackageInfo()
{
    const CoveredViews covered(windows_.coverViews);
    return windows_.packageDialog->ShowPackageDialog(PackageDialogMode::NewPackage);
}

std::optional<PackageInfo> WindowInteraction::AskPackageInfo(const PackageInfo& current)
{
    const CoveredViews covered(windows_.coverViews);
    return windows_.packageDialog->ShowPackageDialog(PackageDialogMode::EditInfo, current);
}

bool WindowInteraction::OpenUrl(const QUrl& url)
{
    // Returns the desktop service's own success value.
    return windows_.desktop->openUrl(url);
}
