#include "gui/window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "core/settings/SettingsFile.h"
#include "core/text/ViewCaptions.h"
#include "gui/dialogs/AboutBox.h"
#include "gui/dialogs/BoardNameDialog.h"
#include "gui/dialogs/DropDownMenu.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/PackageDialog.h"
#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/widgets/CommandLabelGroup.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "gui/widgets/SaveIndicator.h"
#include "gui/window/ApplyLanguage.h"
#include "gui/window/FileDialogSetup.h"
#include "gui/window/ProgramFolder.h"
#include "skin/SkinFont.h"
#include "skin/LayoutRect.h"
#include "skin/SkinResources.h"

namespace {

namespace L = skin_layout;

// The save indicators lie in the two views; they are found by name so that the window does
// not depend on how a view builds them.
constexpr const char* ListSaveIndicatorName = "ImZapisGif";
constexpr const char* EditorSaveIndicatorName = "ImZapiszEdycjaGif";

} // namespace

MainWindow::MainWindow(std::filesystem::path configFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), configFolder_(std::move(configFolder))
{
    setObjectName("TFGlowny");
    setWindowTitle(ApplicationTitle);
    setFixedSize(850, 600);
    setFont(SkinFont());

    BuildChrome();
    BuildEnglishMenuTitles();
    BuildViews();
    BuildSecondaryWindows();
    ConnectCommands();

    openDialog_ = new FileDialogSetup(this, "DlOpenZestaw", QString::fromUtf8("Wskaż plik zestawu"));
    saveDialog_ = new FileDialogSetup(this, "DlgZapiszZestaw", QString::fromUtf8("Zapis pliku zestawu"));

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
    backgroundPanel_->setGeometry(0, 0, 850, 600);
    backgroundImage_ = new ImageControl(backgroundPanel_, "ImTlo", QRect(0, 0, 850, 600));
    backgroundImage_->setPicture(LoadLayoutImage(u"tlo"));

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
    picture->setPicture(LoadLayoutImage(u"menu"));
    englishFileMenuTitle_ = new HotspotLabel(englishMenuPanel_, "LMenuFile", ToQRect(L::MenuFileTitle));
    englishHelpMenuTitle_ = new HotspotLabel(englishMenuPanel_, "LMenuHelp", ToQRect(L::MenuHelpTitle));
}

void MainWindow::BuildViews()
{
    // The editor first, so the list lies above it.
    editorView_ = new BoardEditorView(backgroundPanel_, store_, state_);
    editorView_->hide();
    listView_ = new BoardListView(backgroundPanel_, store_, state_);
    listView_->hide();
}

// The windows every command may need, made once, in the order the commands expect them.
void MainWindow::BuildSecondaryWindows()
{
    messageBox_ = std::make_unique<MessageBox>(state_.language);
    dropDownMenu_ = std::make_unique<DropDownMenu>(this, state_, *this);
    boardNameDialog_ = std::make_unique<BoardNameDialog>(this, state_, store_, *messageBox_);
    packageDialog_ = std::make_unique<PackageDialog>(this, state_, *messageBox_);
    aboutBox_ = std::make_unique<AboutBox>(this, state_);
}

void MainWindow::ConnectCommands()
{
    connect(minimiseMark_, &HotspotLabel::clicked, this, [this] { showMinimized(); });
    connect(closeMark_, &HotspotLabel::clicked, this, &MainWindow::QuitProgram);
    connect(helpMark_, &HotspotLabel::clicked, this, &MainWindow::OpenHelp);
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

    // Commands started from a text label set it back to its resting colour first, so that it
    // is not left grey behind a question or a dialog.
    auto fromEditor = [this](void (BoardEditorView::*signal)(), auto command) {
        connect(editorView_, signal, this, [this, command] {
            editorView_->commandLabels()->Reset();
            (this->*command)();
        });
    };
    fromEditor(&BoardEditorView::saveBoardClicked, &MainWindow::SaveBoard);
    fromEditor(&BoardEditorView::endEditClicked, &MainWindow::EndEdit);
    connect(editorView_, &BoardEditorView::skinPressed, this, [this] { dropDownMenu_->HideDropDownMenu(); });

    auto fromList = [this](void (BoardListView::*signal)(), auto command) {
        connect(listView_, signal, this, [this, command] {
            listView_->commandLabels()->Reset();
            (this->*command)();
        });
    };
    fromList(&BoardListView::editBoardClicked, &MainWindow::EditBoard);
    fromList(&BoardListView::newBoardClicked, &MainWindow::NewBoard);
    fromList(&BoardListView::deleteBoardClicked, &MainWindow::DeleteBoard);
    fromList(&BoardListView::renameBoardClicked, &MainWindow::RenameBoard);
    fromList(&BoardListView::savePackageClicked, &MainWindow::SavePackage);
    fromList(&BoardListView::editPackageInfoClicked, &MainWindow::EditPackageInfo);
    fromList(&BoardListView::copyBoardClicked, &MainWindow::CopyBoard);
    fromList(&BoardListView::pasteBoardClicked, &MainWindow::PasteBoard);
    connect(listView_, &BoardListView::boardDoubleClicked, this, &MainWindow::EditBoard);
    connect(listView_, &BoardListView::skinPressed, this, [this] { dropDownMenu_->HideDropDownMenu(); });

    // The window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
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
    const LoadedSettings settings = LoadSettings(configFolder_, random_);
    state_.language = settings.language;
    storedLanguage_ = settings.stored;
    ApplyLanguage();
    HideViews();
    state_.enteredPackageName.clear();
    state_.currentBoardName.clear();
    state_.boardIsNew = false;
    state_.enteredAuthor.clear();
    state_.packageFileName.clear();
    state_.viewMode = ViewMode::NoPackage;
    state_.programFolder = ProgramFolderFor(QCoreApplication::applicationDirPath()).toStdString();
    state_.packageModified = false;
    state_.boardModified = false;
    HideSaveIndicators();
    random_.SeedFromClock();
    editorView_->ResetEditor();
    if (!packageToOpenAtStart_.empty())
        OpenAtStart(std::exchange(packageToOpenAtStart_, std::filesystem::path()));
}

void MainWindow::ApplyLanguage()
{
    ::ApplyLanguage(state_.language, CaptionForms{this, dropDownMenu_.get()});
    RefreshCaptions();
}

void MainWindow::RefreshCaptions()
{
    editorView_->RefreshCaptions();
    listView_->RefreshCaptions();
}

void MainWindow::ShowSaveIndicator()
{
    const char* name = state_.viewMode == ViewMode::BoardEditor ? EditorSaveIndicatorName
        : state_.viewMode == ViewMode::BoardList                ? ListSaveIndicatorName
                                                                : nullptr;
    if (!name)
        return;
    if (auto* indicator = findChild<QWidget*>(name))
        indicator->show();
    saveIndicatorTimer_->start();
}

void MainWindow::HideSaveIndicators()
{
    for (const char* name : {ListSaveIndicatorName, EditorSaveIndicatorName})
        if (auto* indicator = findChild<QWidget*>(name))
            indicator->hide();
}


void MainWindow::HideViews()
{
    editorView_->hide();
    listView_->hide();
}

void MainWindow::ShowCurrentView()
{
    editorView_->setVisible(state_.viewMode == ViewMode::BoardEditor);
    listView_->setVisible(state_.viewMode == ViewMode::BoardList);
}
