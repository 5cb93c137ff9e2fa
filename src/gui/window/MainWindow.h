#pragma once
// The main window: a borderless 850 x 600 skinned window holding the board list and board
// editor views, the application state and the package in memory, and every command of the
// editor. The commands live in one file per group: PackageCommands.cpp (new, open, save,
// package info, quit, help), BoardCommands.cpp (edit, new, delete, rename, save and leave a
// board, the confirmation questions), ClipboardCommands.cpp and KeyboardCommands.cpp.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/model/PackageStore.h"
#include "core/platform/Platform.h"
#include "core/settings/RandomSource.h"
#include "gui/dialogs/DropDownMenuCommands.h"
#include "gui/widgets/CursorDrag.h"
#include "gui/window/AppState.h"
#include "gui/window/DesktopServices.h"

class AboutBox;
class BoardEditorView;
class BoardListView;
class BoardNameDialog;
class DropDownMenu;
class FileDialogSetup;
class HotspotLabel;
class ImageControl;
class MessageBox;
class PackageDialog;
class QTimer;
enum class MessageBoxAnswer;
enum class MessageBoxIcon;
enum class MessageBoxKind;

inline constexpr const char* ApplicationTitle = "Brikko v - Edytor";

class MainWindow : public QWidget, public DropDownMenuCommands {
    Q_OBJECT
public:
    // `configFolder` is where the settings file is read at start-up and written at exit.
    explicit MainWindow(std::filesystem::path configFolder = platform::UserConfigFolder(), QWidget* parent = nullptr);
    // Writes the settings.
    ~MainWindow() override;

    AppState& state() { return state_; }
    const AppState& state() const { return state_; }
    PackageStore& store() { return store_; }
    const PackageStore& store() const { return store_; }
    bool isDragging() const { return drag_.active(); }
    // The file dialogs and the desktop's handler; tests replace them.
    DesktopServices& desktop() { return desktop_; }

    BoardEditorView& editorView() const { return *editorView_; }
    BoardListView& listView() const { return *listView_; }
    MessageBox& messageBox() const { return *messageBox_; }
    DropDownMenu& dropDownMenu() const { return *dropDownMenu_; }

    // ---- Package commands (PackageCommands.cpp) ----
    void NewPackage() override;
    void OpenPackage() override;
    // Loads `path` as OpenPackage does after its dialog: the list of the package on success,
    // message 4 with the reason and nothing changed on failure. True when the package was loaded.
    bool OpenPackageFile(const std::filesystem::path& path);
    // Opens `path` with OpenPackageFile once the window has been shown and its start-up has
    // run (the package given on the command line); called before show(), or at any time after.
    void OpenAtStart(const std::filesystem::path& path);
    // Writes the package where it was opened or last saved, asking for a file the first time.
    void SavePackage() override { SaveThePackage(); }
    // Always asks for the file first.
    void SavePackageAs() override { SaveThePackageAs(); }
    // The same, telling whether the package was written.
    bool SaveThePackage();
    bool SaveThePackageAs();
    void EditPackageInfo();
    // The Close command: asks about unsaved work first and ends the program when nothing is
    // left to lose or the user lets it go.
    void QuitProgram() override;
    void OpenHelp() override;
    void OpenHomePage() override;
    void ShowAboutBox() override;
    void SwitchLanguage(const LanguageCode& language) override;

    // ---- Board commands (BoardCommands.cpp) ----
    void EditBoard();
    void NewBoard();
    void DeleteBoard();
    void RenameBoard();
    // Stores the editor's board into the package; false when it was refused (messages 8, 9).
    bool SaveBoard();
    void EndEdit();
    // Proceed (true) or stay (false).
    bool ConfirmLeaveEditor();
    bool ConfirmDiscardPackage();
    void ShowAfterEditor();

    // ---- Clipboard (ClipboardCommands.cpp) ----
    void CopyBoard();
    void PasteBoard();
    // Appends the board the paste put into the working board; false when it was refused.
    bool AcceptPastedBoard();

    // Puts the texts of state().language on every window (a code other than "pl" or "ang"
    // changes nothing), then rewrites the package and board captions.
    void ApplyLanguage();
    // The package caption in both views and the editor's board caption, in the current language.
    void RefreshCaptions();

    // Shows the save indicator of the view on screen; both are hidden again 500 ms later.
    void ShowSaveIndicator();

    const FileDialogSetup& openDialogSetup() const { return *openDialog_; }
    const FileDialogSetup& saveDialogSetup() const { return *saveDialog_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildChrome();
    void BuildEnglishMenuTitles();
    void BuildViews();
    void BuildSecondaryWindows();
    void ConnectCommands();
    void FormShow();

    void HideSaveIndicators();

    // The panel of the current view mode shown, the other hidden (none in NoPackage).
    void ShowCurrentView();
    void HideViews();
    // `detail`, when given, is a line of its own below the message: the file and the reason.
    MessageBoxAnswer Ask(int message, MessageBoxKind kind, MessageBoxIcon icon, const QString& detail = {});
    bool SavePackageTo(const std::filesystem::path& path);
    std::filesystem::path AskForSavePath();
    // True when the key was the window's and is used up.
    bool HandleKey(QKeyEvent* event);

    std::filesystem::path configFolder_;
    // What the settings file holds, as read or written at start; nothing when it holds no
    // settings of ours, so that they are written at the end.
    std::optional<LanguageCode> storedLanguage_;
    AppState state_;
    PackageStore store_;
    RandomSource random_;
    DesktopServices desktop_ = SystemDesktopServices();
    bool shownOnce_ = false;
    std::filesystem::path packageToOpenAtStart_;
    bool quitting_ = false;
    CursorDrag drag_;

    // Children are owned by Qt's parent chain; each widget's objectName is its layout name.
    QWidget* backgroundPanel_ = nullptr;
    ImageControl* backgroundImage_ = nullptr;
    HotspotLabel* titleStrip_ = nullptr;
    HotspotLabel* helpMark_ = nullptr;
    HotspotLabel* minimiseMark_ = nullptr;
    HotspotLabel* closeMark_ = nullptr;
    HotspotLabel* fileMenuTitle_ = nullptr;
    HotspotLabel* helpMenuTitle_ = nullptr;
    QWidget* englishMenuPanel_ = nullptr;
    HotspotLabel* englishFileMenuTitle_ = nullptr;
    HotspotLabel* englishHelpMenuTitle_ = nullptr;
    BoardEditorView* editorView_ = nullptr;
    BoardListView* listView_ = nullptr;
    FileDialogSetup* openDialog_ = nullptr;
    FileDialogSetup* saveDialog_ = nullptr;
    QTimer* saveIndicatorTimer_ = nullptr;
    // The secondary windows, made once at start and reused. They are windows of their own,
    // not children: the caption table finds the main window's controls among its children.
    std::unique_ptr<MessageBox> messageBox_;
    std::unique_ptr<DropDownMenu> dropDownMenu_;
    std::unique_ptr<BoardNameDialog> boardNameDialog_;
    std::unique_ptr<PackageDialog> packageDialog_;
    std::unique_ptr<AboutBox> aboutBox_;
};
