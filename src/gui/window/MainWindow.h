#pragma once
// The main window: a borderless 850 x 600 skinned window. It owns the open package (the
// document), builds the views, the secondary windows and the commands, and connects them:
// the views follow the document, and every label, drop-down entry and key runs a command of
// EditorCommands. What the commands change on screen beyond the document it does for them.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/document/PackageDocument.h"
#include "core/platform/Platform.h"
#include "core/settings/RandomSource.h"
#include "core/settings/RecentPackages.h"
#include "gui/commands/AppState.h"
#include "gui/commands/EditorCommands.h"
#include "gui/commands/EditorScreen.h"
#include "gui/widgets/CursorDrag.h"
#include "gui/window/DesktopServices.h"
#include "gui/window/QtTranslation.h"

class AboutBox;
class BoardEditorView;
class BoardListView;
class BoardNameDialog;
class FindBoardDialog;
class GoToBoardDialog;
class DocumentSignals;
class DropDownMenu;
class FileDialogSetup;
class HotspotLabel;
class ImageControl;
class MessageBox;
class PackageDialog;
class StartScreen;
class QCoreApplication;
class RecoveryKeeper;
class QKeyEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QTimer;
class WindowInteraction;

inline constexpr const char* ApplicationTitle = "Brikko v - Edytor";

class MainWindow : public QWidget, private EditorScreen {
    Q_OBJECT
public:
    // `configFolder` is where the settings file is read at start-up and written at exit.
    // `stateFolder` is where copies of unsaved work are kept (see RecoveryKeeper).
    explicit MainWindow(std::filesystem::path configFolder = platform::UserConfigFolder(),
                        std::filesystem::path stateFolder = platform::UserStateFolder(), QWidget* parent = nullptr);
    // Writes the settings.
    ~MainWindow() override;

    AppState& State() { return state_; }
    const AppState& State() const { return state_; }
    const PackageDocument& Document() const { return document_; }
    const DocumentSignals& Notices() const { return *documentSignals_; }
    EditorCommands& Commands() { return *commands_; }
    bool IsDragging() const { return drag_.IsActive(); }
    // The file dialogs and the desktop's handler; tests replace them.
    DesktopServices& Desktop() { return desktop_; }

    BoardEditorView& EditorView() const { return *editorView_; }
    BoardListView& ListView() const { return *listView_; }
    MessageBox& MessageBoxWindow() const { return *messageBox_; }
    DropDownMenu& DropDownMenuWindow() const { return *dropDownMenu_; }

    // The interface language of the very first start, when there is no settings file yet:
    // Polish unless set (the program sets the system's).
    void SetFirstStartLanguage(LanguageCode language) { firstStartLanguage_ = std::move(language); }

    // Opens `path` as Open package does after its dialog, once the window has been shown and
    // its start-up has run (the package given on the command line); called before show(), or
    // at any time after.
    void OpenAtStart(const std::filesystem::path& path);

    // Puts the texts of State().language on every window (a code other than "pl" or "ang"
    // changes nothing), then rewrites the package and board captions.
    void ApplyLanguage() override;

    // Shows the save indicator of the view on screen; both are hidden again 500 ms later.
    void ShowSaveIndicator() override;
    // Puts the file at the head of the recent packages, writes the list and shows it.
    void PackageFileUsed(const std::filesystem::path& path) override;

    const FileDialogSetup& OpenDialogSetup() const { return *openDialog_; }
    const FileDialogSetup& SaveDialogSetup() const { return *saveDialog_; }

    // A key pressed in this window, before the control that has the focus sees it: runs the
    // command registered for it. True when the key was the window's and is used up.
    bool HandleKey(const QKeyEvent& event);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A package file dragged from the desktop is accepted and opened when dropped.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildChrome();
    void BuildEnglishMenuTitles();
    void BuildViews();
    void BuildSecondaryWindows();
    void ConnectChrome();
    void ConnectViews();
    void SaveRecent();
    // A recent package chosen on the start screen: opened as Open package does, or, when its
    // file is gone, said so and taken off the list.
    void OpenRecent(const std::filesystem::path& path);
    void FormShow();

    void HideSaveIndicators();
    // Shows the view the document calls for (ShownView); the panels stay hidden while a
    // dialog covers them.
    void ShowDocumentView();
    void CoverViews(bool covered);

    // EditorScreen
    void ShowRefusedCells() override;
    void ChooseColour(CellCode code) override;
    void ScrollList(ListScroll scroll) override;
    void ShowAboutBox() override;
    void Quit() override;

    std::filesystem::path configFolder_;
    // What the settings file holds, as read or written at start; nothing when it holds no
    // settings of ours, so that they are written at the end.
    std::optional<LanguageCode> storedLanguage_;
    // The packages last opened or saved, as the start screen lists them.
    RecentPackages recent_;
    LanguageCode firstStartLanguage_;
    AppState state_;
    PackageDocument document_;
    // Destroyed before the document it listens to.
    std::unique_ptr<DocumentSignals> documentSignals_;
    std::filesystem::path recoveryFolder_;
    // Destroyed first, removing the copy: the program ends as the user asked.
    std::unique_ptr<RecoveryKeeper> recoveryKeeper_;
    RandomSource random_;
    DesktopServices desktop_ = SystemDesktopServices();
    // Qt's own dialogs follow the interface language.
    QtTranslation qtTranslation_;
    bool shownOnce_ = false;
    bool viewsCovered_ = false;
    std::filesystem::path packageToOpenAtStart_;
    bool quitting_ = false;
    CursorDrag drag_;

    // Children are owned by Qt's parent chain; each widget's objectName is its layout name.
    QWidget* backgroundPanel_ = nullptr;
    ImageControl* backgroundImage_ = nullptr;
    StartScreen* startScreen_ = nullptr;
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
    // The commands use them, and the drop-down uses the commands.
    std::unique_ptr<MessageBox> messageBox_;
    std::unique_ptr<BoardNameDialog> boardNameDialog_;
    std::unique_ptr<PackageDialog> packageDialog_;
    std::unique_ptr<GoToBoardDialog> goToBoardDialog_;
    std::unique_ptr<FindBoardDialog> findBoardDialog_;
    std::unique_ptr<AboutBox> aboutBox_;
    std::unique_ptr<WindowInteraction> interaction_;
    std::unique_ptr<EditorCommands> commands_;
    std::unique_ptr<DropDownMenu> dropDownMenu_;
};

// The main window sees every key pressed in it before the control that has the focus: one
// filter on the application hands each to MainWindow::HandleKey. It is installed where the
// program starts (and by tests that press keys), not by the window, so that making a window
// changes nothing program-wide; it removes itself when destroyed and does nothing once the
// window is gone.
class WindowKeyFilter : public QObject {
public:
    WindowKeyFilter(QCoreApplication& application, MainWindow& window);
    ~WindowKeyFilter() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QCoreApplication& application_;
    QPointer<MainWindow> window_;
};
