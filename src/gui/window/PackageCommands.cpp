// The package commands of the main window: new, open, save, package info, quit, help, and
// the language switch of the Help drop-down.

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "core/packagefile/PackageFile.h"
#include "gui/dialogs/AboutBox.h"
#include "gui/dialogs/DropDownMenu.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/PackageDialog.h"
#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/window/FailureReason.h"
#include "gui/window/FileDialogSetup.h"
#include "gui/window/MainWindow.h"

namespace {

// Where Home page leads. The project has no site of its own yet, so the build may set one;
// until then the help file's section about the program stands in.
#ifdef BRIKKO_HOME_PAGE
constexpr const char* HomePageAddress = BRIKKO_HOME_PAGE;
#else
constexpr const char* HomePageAddress = "";
#endif

QString WithPackageSuffix(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + "." + PackageDefaultSuffix : path;
}

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

void MainWindow::NewPackage()
{
    if (!ConfirmLeaveEditor() || !ConfirmDiscardPackage())
        return;
    if (!packageDialog_->ShowPackageDialog(PackageDialogMode::NewPackage)) {
        // The old package is still open: show its view again rather than none.
        ShowCurrentView();
        return;
    }
    state_.packageFileName.clear();
    store_.setCurrentIndex(-1);
    state_.viewMode = ViewMode::BoardEditor;
    store_.ClearPackage(state_.enteredPackageName, state_.enteredAuthor);
    state_.boardIsNew = true;
    listView_->UpdateListScroll();
    listView_->ScrollListTo();
    editorView_->StartNewBoard();
    listView_->RefreshCaptions();
    state_.boardModified = true;
    state_.packageModified = true;
}

void MainWindow::OpenPackage()
{
    if (!ConfirmLeaveEditor() || !ConfirmDiscardPackage())
        return;
    const QString path = desktop_.chooseFileToOpen(
        {this, openDialog_->title(), QString::fromStdString(state_.programFolder)});
    if (path.isEmpty()) {
        ShowCurrentView();
        return;
    }
    OpenPackageFile(ToPath(path));
}

bool MainWindow::OpenPackageFile(const std::filesystem::path& path)
{
    // The load replaces the package only when the whole file was read, so a failure leaves
    // the open package, its file name and the view as they were.
    PackageLoad load = LoadPackageFile(path);
    if (!load.package) {
        Ask(4, MessageBoxKind::CloseOnly, MessageBoxIcon::Information, LoadFailureReason(path, load.result, state_.language));
        ShowCurrentView();
        return false;
    }
    store_.ReplacePackage(std::move(*load.package));
    state_.packageFileName = path;
    store_.setCurrentIndex(store_.BoardCount() > 0 ? 0 : -1);
    state_.currentBoardName = store_.BoardCount() > 0 ? store_.board(0).name : std::string();
    editorView_->hide();
    listView_->DrawBoardList();
    state_.enteredPackageName = store_.package().name;
    state_.enteredAuthor = store_.package().author;
    listView_->RefreshCaptions();
    state_.viewMode = ViewMode::BoardList;
    return true;
}

void MainWindow::OpenAtStart(const std::filesystem::path& path)
{
    // Before the start-up the load would be wiped by it; and the start-up runs inside the
    // first show, where a failure's modal message box must not start its own event loop. So
    // the open waits for the event loop, after the window is on screen.
    if (!shownOnce_) {
        packageToOpenAtStart_ = path;
        return;
    }
    QTimer::singleShot(0, this, [this, path] { OpenPackageFile(path); });
}

bool MainWindow::SaveThePackage()
{
    if (state_.viewMode == ViewMode::NoPackage)
        return false;
    if (state_.packageFileName.empty())
        return SaveThePackageAs();
    return SavePackageTo(state_.packageFileName);
}

bool MainWindow::SaveThePackageAs()
{
    if (state_.viewMode == ViewMode::NoPackage)
        return false;
    const std::filesystem::path path = AskForSavePath();
    return !path.empty() && SavePackageTo(path);
}

std::filesystem::path MainWindow::AskForSavePath()
{
    // Beside the package's file, or in the user's documents for a new package: the program's
    // folder may be read-only once installed.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!state_.packageFileName.empty())
        folder = PathForDisplay(state_.packageFileName.parent_path());
    const QString path = desktop_.chooseFileToSave({this, saveDialog_->title(), folder});
    return path.isEmpty() ? std::filesystem::path() : ToPath(WithPackageSuffix(path));
}

// A failed save leaves the earlier file as it was and both flags set, so that nothing that
// would replace this package goes on without asking again. A successful one leaves the edited
// board's flag alone: the board in the editor is not part of what was written, and clearing
// the flag would let End edit and Close drop it without a question.
bool MainWindow::SavePackageTo(const std::filesystem::path& path)
{
    if (const SaveResult saved = SavePackageFile(path, store_.package()); !saved) {
        Ask(7, MessageBoxKind::CloseOnly, MessageBoxIcon::Warning, SaveFailureReason(path, saved));
        return false;
    }
    state_.packageFileName = path;
    state_.packageModified = false;
    ShowSaveIndicator();
    return true;
}

void MainWindow::EditPackageInfo()
{
    listView_->hide();
    if (packageDialog_->ShowPackageDialog(PackageDialogMode::EditInfo)) {
        store_.SetPackageInfo(state_.enteredPackageName, state_.enteredAuthor);
        state_.packageModified = true;
        listView_->RefreshCaptions();
    }
    listView_->show();
}

void MainWindow::QuitProgram()
{
    if (!ConfirmLeaveEditor() || !ConfirmDiscardPackage()) {
        ShowCurrentView();
        return;
    }
    state_.boardModified = false;
    state_.packageModified = false;
    quitting_ = true;
    QApplication::quit();
}

// A close request from the window manager is the Close command: it asks about unsaved work.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (quitting_) {
        event->accept();
        return;
    }
    event->ignore();
    QuitProgram();
}

void MainWindow::OpenHelp()
{
    desktop_.openUrl(QUrl::fromLocalFile(QString::fromStdString(state_.programFolder) + "Pomoc/index.htm"));
}

void MainWindow::OpenHomePage()
{
    QUrl address(QString::fromUtf8(HomePageAddress));
    if (address.isEmpty()) {
        address = QUrl::fromLocalFile(QString::fromStdString(state_.programFolder) + "Pomoc/index.htm");
        address.setFragment("about");
    }
    desktop_.openUrl(address);
}

void MainWindow::ShowAboutBox()
{
    QWidget* shown = state_.viewMode == ViewMode::BoardEditor ? static_cast<QWidget*>(editorView_)
        : state_.viewMode == ViewMode::BoardList                ? static_cast<QWidget*>(listView_)
                                                                : nullptr;
    if (shown)
        shown->hide();
    aboutBox_->ShowAbout(shown);
}

void MainWindow::SwitchLanguage(const LanguageCode& language)
{
    state_.language = language;
    ApplyLanguage();
}

MessageBoxAnswer MainWindow::Ask(int message, MessageBoxKind kind, MessageBoxIcon icon, const QString& detail)
{
    std::u16string text;
    MessageText(message, state_.language, store_.BoardCount(), text);
    return messageBox_->ShowMessageBox(kind, icon, QString::fromStdU16String(text), detail);
}
