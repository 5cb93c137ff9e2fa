#include "gui/window/MainWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMimeData>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "core/settings/SettingsFile.h"
#include "core/text/ViewCaptions.h"
#include "gui/dialogs/AboutBox.h"
#include "gui/dialogs/BoardNameDialog.h"
#include "gui/dialogs/FindBoardDialog.h"
#include "gui/dialogs/GoToBoardDialog.h"
#include "gui/dialogs/DropDownMenu.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/PackageDialog.h"
#include "gui/views/BoardEditorView.h"
#include "gui/commands/FailureReason.h"
#include "gui/commands/KeyFilter.h"
#include "gui/views/BoardListView.h"
#include "gui/views/DocumentSignals.h"
#include "gui/views/StartScreen.h"
#include "gui/widgets/CommandLabelGroup.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "gui/widgets/SaveIndicator.h"
#include "gui/window/ApplyLanguage.h"
#include "gui/window/DroppedFile.h"
#include "gui/window/FileDialogSetup.h"
#include "gui/window/ProgramFolder.h"
#include "gui/window/RecoveryKeeper.h"
#include "gui/window/WindowInteraction.h"
#include "skin/SkinFont.h"
#include "skin/LayoutRect.h"
#include "skin/SkinResources.h"

namespace {

namespace L = skin_layout;

// The save indicators lie in the two views; they are found by name so that the window does
// not depend on how a view builds them.
constexpr const char* ListSaveIndicatorName = "ImZapisGif";
constexpr const char* EditorSaveIndicatorName = "ImZapiszEdycjaGif";

CommandId ShiftCommand(ShiftDirection direction)
{
    switch (direction) {
    case ShiftDirection::Up: return CommandId::ShiftBoardUp;
    case ShiftDirection::Down: return CommandId::ShiftBoardDown;
    case ShiftDirection::Left: return CommandId::ShiftBoardLeft;
    case ShiftDirection::Right: break;
    }
    return CommandId::ShiftBoardRight;
}

CommandId MoveCommand(ListMove move)
{
    switch (move) {
    case ListMove::Up: return CommandId::MoveBoardUp;
    case ListMove::Down: return CommandId::MoveBoardDown;
    case ListMove::Left: return CommandId::MoveBoardLeft;
    case ListMove::Right: break;
    }
    return CommandId::MoveBoardRight;
}

}  // namespace

MainWindow::MainWindow(std::filesystem::path configFolder, std::filesystem::path stateFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      configFolder_(std::move(configFolder)),
      documentSignals_(std::make_unique<DocumentSignals>(document_)),
      recoveryFolder_(RecoveryFolder(stateFolder)),
      recoveryKeeper_(std::make_unique<RecoveryKeeper>(*documentSignals_, recoveryFolder_))
{
    setObjectName("TFGlowny");
    setWindowTitle(ApplicationTitle);
    setFixedSize(ToQRect(L::WindowArea).size());
    setFont(SkinFont());
    setAcceptDrops(true);

    openDialog_ = new FileDialogSetup(this, "DlOpenZestaw", QString::fromUtf8("Wskaż plik zestawu"));
    saveDialog_ = new FileDialogSetup(this, "DlgZapiszZestaw", QString::fromUtf8("Zapis pliku zestawu"));
    BuildChrome();
    BuildEnglishMenuTitles();
    BuildViews();
    BuildSecondaryWindows();
    ConnectChrome();
    ConnectViews();

    saveIndicatorTimer_ = new QTimer(this);
    saveIndicatorTimer_->setObjectName("TTimer");
    saveIndicatorTimer_->setInterval(500);
    connect(saveIndicatorTimer_, &QTimer::timeout, this, [this] {
        saveIndicatorTimer_->stop();
        HideSaveIndicators();
    });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow()
{
    // The file is written only when it would say something else than it does: a run that
    // changed nothing leaves it (and its time stamp) alone. Without a settings folder the
    // language was kept for this run only. Nothing depends on the settings being written: a
    // failure only costs the language choice, so it is reported and the program ends as asked.
    if (storedLanguage_ == state_.language || !configFolder_.is_absolute())
        return;
    const SettingsWriteStatus written = SaveSettings(configFolder_, state_.language, random_);
    if (!written.ok)
        qWarning("%s", written.error.c_str());
}

void MainWindow::BuildChrome()
{
    backgroundPanel_ = new QWidget(this);
    backgroundPanel_->setObjectName("PTlo");
    backgroundPanel_->setGeometry(ToQRect(L::WindowArea));
    backgroundImage_ = new ImageControl(backgroundPanel_, "ImTlo", ToQRect(L::WindowArea));
    backgroundImage_->SetPicture(LoadLayoutImage(u"tlo"));

    titleStrip_ = new HotspotLabel(backgroundPanel_, "LListwa", ToQRect(L::TitleStrip), false);
    helpMark_ = new HotspotLabel(backgroundPanel_, "LHelp", ToQRect(L::HelpMark));
    minimiseMark_ = new HotspotLabel(backgroundPanel_, "LMinime", ToQRect(L::MinimiseMark));
    closeMark_ = new HotspotLabel(backgroundPanel_, "LClose", ToQRect(L::CloseMark));
    fileMenuTitle_ = new HotspotLabel(backgroundPanel_, "LMenuPlik", ToQRect(L::MenuPlikTitle));
    helpMenuTitle_ = new HotspotLabel(backgroundPanel_, "LMenuPomoc", ToQRect(L::MenuPomocTitle));

    connect(titleStrip_, &HotspotLabel::pressed, this, [this] {
        dropDownMenu_->HideDropDownMenu();
        drag_.Start();
    });
    connect(titleStrip_, &HotspotLabel::moved, this, [this] { drag_.Follow(*this); });
    connect(titleStrip_, &HotspotLabel::released, this, [this] { drag_.End(); });
}

// The English menu titles lie over the Polish ones painted into the background; the language
// decides whether the panel shows.
void MainWindow::BuildEnglishMenuTitles()
{
    englishMenuPanel_ = new QWidget(backgroundPanel_);
    englishMenuPanel_->setObjectName("PMenu");
    englishMenuPanel_->setGeometry(ToQRect(L::MenuOverlay));
    auto* picture = new ImageControl(englishMenuPanel_, "ImMenu", QRect(QPoint(0, 0), englishMenuPanel_->size()));
    picture->SetPicture(LoadLayoutImage(u"menu"));
    englishFileMenuTitle_ = new HotspotLabel(englishMenuPanel_, "LMenuFile", ToQRect(L::MenuFileTitle));
    englishHelpMenuTitle_ = new HotspotLabel(englishMenuPanel_, "LMenuHelp", ToQRect(L::MenuHelpTitle));
}

void MainWindow::BuildViews()
{
    startScreen_ = new StartScreen(backgroundPanel_, state_.language);
    // The editor first, so the list lies above it.
    editorView_ = new BoardEditorView(backgroundPanel_, *documentSignals_, state_.language);
    listView_ = new BoardListView(backgroundPanel_, *documentSignals_, state_.language);
    ShowDocumentView();
    // Opening, making or dropping a package and beginning or ending a board's editing are
    // what changes the view.
    connect(documentSignals_.get(), &DocumentSignals::packageReplaced, this, &MainWindow::ShowDocumentView);
    connect(documentSignals_.get(), &DocumentSignals::editedBoardChanged, this, &MainWindow::ShowDocumentView);
}

// The windows every command may need, made once, then the commands, then the drop-down that
// starts some of them.
void MainWindow::BuildSecondaryWindows()
{
    messageBox_ = std::make_unique<MessageBox>(state_.language);
    boardNameDialog_ = std::make_unique<BoardNameDialog>(this, state_.language, *messageBox_);
    packageDialog_ = std::make_unique<PackageDialog>(this, state_.language, *messageBox_);
    goToBoardDialog_ = std::make_unique<GoToBoardDialog>(this, state_.language, *messageBox_);
    findBoardDialog_ = std::make_unique<FindBoardDialog>(this, state_.language, *messageBox_);
    aboutBox_ = std::make_unique<AboutBox>(this, state_.language);
    interaction_ = std::make_unique<WindowInteraction>(
        InteractionWindows{this, messageBox_.get(), boardNameDialog_.get(), packageDialog_.get(), goToBoardDialog_.get(),
                           findBoardDialog_.get(), openDialog_, saveDialog_, &desktop_,
                           [this](bool covered) { CoverViews(covered); }},
        state_.language);
    EditorScreen& screen = *this;
    commands_ = std::make_unique<EditorCommands>(document_, state_, *interaction_, screen);
    dropDownMenu_ = std::make_unique<DropDownMenu>(this, state_.language, commands_->Registry());
    ApplyCaptionColumn(CaptionColumn::DesignTime, CaptionForms{nullptr, dropDownMenu_.get()});
}

void MainWindow::ConnectChrome()
{
    connect(minimiseMark_, &HotspotLabel::clicked, this, [this] { showMinimized(); });
    connect(closeMark_, &HotspotLabel::clicked, this, [this] { commands_->Run(CommandId::QuitProgram); });
    connect(helpMark_, &HotspotLabel::clicked, this, [this] { commands_->Run(CommandId::OpenHelp); });
    connect(backgroundImage_, &ImageControl::pressed, this, [this] { dropDownMenu_->HideDropDownMenu(); });

    // A click on a menu title opens its drop-down; moving along the titles switches between
    // them, but only while one is already open.
    const struct {
        HotspotLabel* title;
        int menu;
    } menuTitles[] = {{fileMenuTitle_, 1}, {englishFileMenuTitle_, 1}, {helpMenuTitle_, 2}, {englishHelpMenuTitle_, 2}};
    for (const auto& entry : menuTitles) {
        connect(entry.title, &HotspotLabel::clicked, this, [this, menu = entry.menu] { dropDownMenu_->ShowDropDownMenu(menu); });
        connect(entry.title, &HotspotLabel::moved, this, [this, menu = entry.menu] {
            if (dropDownMenu_->isVisible())
                dropDownMenu_->ShowDropDownMenu(menu);
        });
    }
}

// Every request of a view is a command; the views have set their labels back to rest first.
void MainWindow::ConnectViews()
{
    const auto run = [this](CommandId id) { return [this, id] { commands_->Run(id); }; };
    const auto hideMenu = [this] { dropDownMenu_->HideDropDownMenu(); };

    connect(startScreen_, &StartScreen::newPackageClicked, this, run(CommandId::NewPackage));
    connect(startScreen_, &StartScreen::openPackageClicked, this, run(CommandId::OpenPackage));
    connect(startScreen_, &StartScreen::helpClicked, this, run(CommandId::OpenHelp));
    connect(startScreen_, &StartScreen::skinPressed, this, hideMenu);
    connect(startScreen_, &StartScreen::recentPackageChosen, this, &MainWindow::OpenRecent);

    connect(editorView_, &BoardEditorView::saveBoardClicked, this, run(CommandId::SaveBoard));
    connect(editorView_, &BoardEditorView::endEditClicked, this, run(CommandId::EndEdit));
    connect(editorView_, &BoardEditorView::skinPressed, this, hideMenu);
    // The left button paints with the current colour, any other empties the cell; a drag does
    // to each cell it crosses what its press did.
    const auto paint = [this](PaintStroke stroke) {
        return [this, stroke](QPoint cell, Qt::MouseButton button) {
            const CellCode code = button == Qt::LeftButton ? editorView_->CurrentColour() : EmptyCell;
            commands_->PaintCell(cell.x(), cell.y(), code, stroke);
        };
    };
    connect(editorView_, &BoardEditorView::gridPressed, this, paint(PaintStroke::Begin));
    connect(editorView_, &BoardEditorView::gridDragged, this, paint(PaintStroke::Continue));
    connect(editorView_, &BoardEditorView::shiftClicked, this,
            [this](ShiftDirection direction) { commands_->Run(ShiftCommand(direction)); });

    connect(listView_, &BoardListView::editBoardClicked, this, run(CommandId::EditBoard));
    connect(listView_, &BoardListView::newBoardClicked, this, run(CommandId::NewBoard));
    connect(listView_, &BoardListView::deleteBoardClicked, this, run(CommandId::DeleteBoard));
    connect(listView_, &BoardListView::renameBoardClicked, this, run(CommandId::RenameBoard));
    connect(listView_, &BoardListView::savePackageClicked, this, run(CommandId::SavePackage));
    connect(listView_, &BoardListView::editPackageInfoClicked, this, run(CommandId::EditPackageInfo));
    connect(listView_, &BoardListView::copyBoardClicked, this, run(CommandId::CopyBoard));
    connect(listView_, &BoardListView::pasteBoardClicked, this, run(CommandId::PasteBoard));
    connect(listView_, &BoardListView::skinPressed, this, hideMenu);
    // Shift selects a range from the anchor, Ctrl adds or removes one board; a press may hold both.
    connect(listView_, &BoardListView::boardPressed, this, [this](int index, Qt::KeyboardModifiers modifiers) {
        if (modifiers & Qt::ShiftModifier)
            commands_->ExtendSelectionTo(index);
        else if (modifiers & Qt::ControlModifier)
            commands_->ToggleBoardSelection(index);
        else
            commands_->SelectBoard(index);
    });
    connect(listView_, &BoardListView::boardsDropped, this, [this](int before) { commands_->MoveSelectedBoardsTo(before); });
    connect(listView_, &BoardListView::boardDoubleClicked, this, [this](int index) { commands_->EditBoardAt(index); });
    // Queued, so that the arrow's own click and repaint are over before the list is redrawn.
    connect(
        listView_, &BoardListView::moveClicked, this, [this](ListMove move) { commands_->Run(MoveCommand(move)); },
        Qt::QueuedConnection);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

// Start-up, run once when the window is first shown, after every window exists.
void MainWindow::FormShow()
{
    const LoadedSettings settings = LoadSettings(configFolder_, random_, firstStartLanguage_);
    state_.language = settings.language;
    storedLanguage_ = settings.stored;
    recent_ = LoadRecentPackages(configFolder_);
    startScreen_->ShowRecent(recent_.Entries());
    ApplyLanguage();
    ShowDocumentView();
    state_.programFolder = ProgramFolderFor(QCoreApplication::applicationDirPath()).toStdString();
    HideSaveIndicators();
    random_.SeedFromClock();
    // The questions wait for the event loop, as OpenAtStart explains. Restored work is not
    // replaced by the package named on the command line.
    QTimer::singleShot(0, this, [this, path = std::exchange(packageToOpenAtStart_, std::filesystem::path())] {
        if (!commands_->OfferRecoveredWork(recoveryFolder_) && !path.empty())
            commands_->OpenPackageFile(path);
    });
}

void MainWindow::ApplyLanguage()
{
    ::ApplyLanguage(state_.language, CaptionForms{this, dropDownMenu_.get()});
    qtTranslation_.Use(state_.language);
    editorView_->RefreshCaptions();
    listView_->RefreshCaptions();
    startScreen_->RefreshLanguage();
}

void MainWindow::ShowSaveIndicator()
{
    const ViewMode shown = ShownView(document_);
    const char* name = shown == ViewMode::BoardEditor ? EditorSaveIndicatorName
        : shown == ViewMode::BoardList                ? ListSaveIndicatorName
                                                      : nullptr;
    if (!name)
        return;
    if (auto* indicator = findChild<QWidget*>(name))
        indicator->show();
    saveIndicatorTimer_->start();
}

void MainWindow::PackageFileUsed(const std::filesystem::path& path)
{
    recent_.Add({path, document_.Contents().name, QDateTime::currentSecsSinceEpoch()});
    SaveRecent();
}

void MainWindow::SaveRecent()
{
    // The list is a convenience: a failure to write it costs only the list.
    if (const SettingsWriteStatus written = SaveRecentPackages(configFolder_, recent_); !written.ok)
        qWarning("%s", written.error.c_str());
    startScreen_->ShowRecent(recent_.Entries());
}

void MainWindow::OpenRecent(const std::filesystem::path& path)
{
    dropDownMenu_->HideDropDownMenu();
    if (RecentFileMissing(path)) {
        interaction_->Tell(Message::RecentFileMissing, MessageIcon::Error, PathForDisplay(path));
        recent_.Remove(path);
        SaveRecent();
        return;
    }
    commands_->OpenDroppedFile(path);
}

void MainWindow::HideSaveIndicators()
{
    for (const char* name : {ListSaveIndicatorName, EditorSaveIndicatorName})
        if (auto* indicator = findChild<QWidget*>(name))
            indicator->hide();
}

// The views are hidden while a dialog is open over them. What shows through then is the bare
// background: the start screen only while no package is open, never behind a dialog opened
// over an open package, as if it had been closed.
void MainWindow::ShowDocumentView()
{
    const ViewMode mode = ShownView(document_);
    editorView_->setVisible(mode == ViewMode::BoardEditor && !viewsCovered_);
    listView_->setVisible(mode == ViewMode::BoardList && !viewsCovered_);
    startScreen_->setVisible(mode == ViewMode::NoPackage);
}

void MainWindow::CoverViews(bool covered)
{
    viewsCovered_ = covered;
    ShowDocumentView();
}

void MainWindow::ShowRefusedCells()
{
    editorView_->ShowRefusedCells();
}

void MainWindow::ChooseColour(CellCode code)
{
    editorView_->ChooseColour(code);
}

void MainWindow::ScrollList(ListScroll scroll)
{
    switch (scroll) {
    case ListScroll::ToTop: listView_->ScrollToTop(); break;
    case ListScroll::ToEnd: listView_->ScrollToEnd(); break;
    case ListScroll::WindowUp: listView_->ScrollByWindows(-1); break;
    case ListScroll::WindowDown: listView_->ScrollByWindows(1); break;
    }
}

// The about box lies over the view panel, which is hidden so that it does not show through.
void MainWindow::ShowAboutBox()
{
    const ViewMode mode = ShownView(document_);
    QWidget* shown = mode == ViewMode::BoardEditor ? static_cast<QWidget*>(editorView_)
        : mode == ViewMode::BoardList              ? static_cast<QWidget*>(listView_)
                                                   : nullptr;
    if (shown)
        shown->hide();
    aboutBox_->ShowAbout(shown);
}

void MainWindow::Quit()
{
    quitting_ = true;
    QApplication::quit();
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
    QTimer::singleShot(0, this, [this, path] { commands_->OpenPackageFile(path); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedPackageFile(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (DroppedPackageFile(*event->mimeData()))
        event->acceptProposedAction();
}

// The questions about unsaved work wait until the drop is over, so the program the file came
// from is not held while they are answered.
void MainWindow::dropEvent(QDropEvent* event)
{
    const std::optional<std::filesystem::path> path = DroppedPackageFile(*event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, file = *path] {
        dropDownMenu_->HideDropDownMenu();
        commands_->OpenDroppedFile(file);
    });
}

// A close request from the window manager is the Close command: it asks about unsaved work.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (quitting_) {
        event->accept();
        return;
    }
    event->ignore();
    commands_->Run(CommandId::QuitProgram);
}

bool MainWindow::HandleKey(const QKeyEvent& event)
{
    // An open drop-down takes its own keys first, so that Enter or an arrow meant for it never
    // reaches the view behind it.
    if (dropDownMenu_->HandleKey(event.key(), event.modifiers()))
        return true;
    const bool mouseButtonHeld = QGuiApplication::mouseButtons() != Qt::NoButton;
    const KeyMatch match = MatchKey(commands_->Registry(), event.key(), event.modifiers(), mouseButtonHeld);
    if (match.command)
        commands_->Run(*match.command);
    return match.consumed;
}

WindowKeyFilter::WindowKeyFilter(QCoreApplication& application, MainWindow& window) : application_(application), window_(&window)
{
    application_.installEventFilter(this);
}

WindowKeyFilter::~WindowKeyFilter()
{
    application_.removeEventFilter(this);
}

bool WindowKeyFilter::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !window_)
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != window_)
        return false;
    return window_->HandleKey(static_cast<const QKeyEvent&>(*event));
}
