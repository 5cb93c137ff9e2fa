#include "gui/window/MainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "core/settings/SettingsFile.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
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

std::filesystem::path DefaultConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

MainWindow::MainWindow(std::filesystem::path configFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), configFolder_(std::move(configFolder))
{
    setObjectName("TFGlowny");
    setWindowTitle(ApplicationTitle);
    setFixedSize(850, 600);
    QFont font(SkinFontFamily);
    font.setPixelSize(SkinFontPixelSize);
    setFont(font);

    BuildChrome();
    BuildEnglishMenuTitles();
    BuildViews();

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
    // Nothing depends on the settings being written: a failure only costs the language
    // choice, so it is reported and the program ends as asked.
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

    connect(titleStrip_, &HotspotLabel::pressed, this, [this] { StartDrag(); });
    connect(titleStrip_, &HotspotLabel::moved, this, [this] { ContinueDrag(); });
    connect(titleStrip_, &HotspotLabel::released, this, [this] { EndDrag(); });
    connect(minimiseMark_, &HotspotLabel::clicked, this, [this] { showMinimized(); });
    connect(closeMark_, &HotspotLabel::clicked, this, &MainWindow::QuitProgram);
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
    // The editor panel first, so the list panel lies above it.
    boardEditorPanel_ = new QWidget(backgroundPanel_);
    boardEditorPanel_->setObjectName("PEdycjaBrikka");
    boardEditorPanel_->setGeometry(ToQRect(L::ViewArea));
    boardEditorPanel_->hide();
    boardListPanel_ = new QWidget(backgroundPanel_);
    boardListPanel_->setObjectName("PWyborBrikka");
    boardListPanel_->setGeometry(ToQRect(L::ViewArea));
    boardListPanel_->hide();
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
    state_.language = LoadSettings(configFolder_, random_).language;
    ApplyLanguage();
    boardEditorPanel_->hide();
    boardListPanel_->hide();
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
    store_.ClearWorkingBoard();
}

void MainWindow::ApplyLanguage()
{
    ::ApplyLanguage(state_.language, CaptionForms{this, nullptr});
    RefreshCaptions();
}

void MainWindow::RefreshCaptions()
{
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

// Dragging follows the cursor's screen position, not the event's, so the window keeps up
// with the cursor even while it moves under it.
void MainWindow::StartDrag()
{
    dragging_ = true;
    lastDragPoint_ = QCursor::pos();
}

void MainWindow::ContinueDrag()
{
    if (!dragging_)
        return;
    const QPoint now = QCursor::pos();
    move(x() + now.x() - lastDragPoint_.x(), y());
    move(x(), y() + now.y() - lastDragPoint_.y());
    lastDragPoint_ = now;
}

void MainWindow::EndDrag()
{
    dragging_ = false;
}

void MainWindow::QuitProgram()
{
    state_.boardModified = false;
    state_.packageModified = false;
    QApplication::quit();
}
