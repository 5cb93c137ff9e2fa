#include "gui/window/MainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "skin/SkinResources.h"
#include "skin/LayoutRect.h"

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("TFGlowny");
    setWindowTitle(ApplicationTitle);
    setFixedSize(850, 600);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);

    BuildChrome();
    BuildViews();

    saveIndicatorTimer_ = new QTimer(this);
    saveIndicatorTimer_->setObjectName("TTimer");
    saveIndicatorTimer_->setInterval(500);
    connect(saveIndicatorTimer_, &QTimer::timeout, this, &MainWindow::SaveIndicatorTimerElapsed);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildChrome()
{
    backgroundPanel_ = new QWidget(this);
    backgroundPanel_->setObjectName("PTlo");
    backgroundPanel_->setGeometry(0, 0, 850, 600);
    backgroundImage_ = new ImageControl(backgroundPanel_, "ImTlo", QRect(0, 0, 850, 600));
    backgroundImage_->setPicture(LoadLayoutImage(u"tlo"));

    namespace L = skin_layout;
    titleStrip_ = new HotspotLabel(backgroundPanel_, "LListwa", ToQRect(L::TitleStrip), false);
    helpMark_ = new HotspotLabel(backgroundPanel_, "LHelp", ToQRect(L::HelpMark));
    minimiseMark_ = new HotspotLabel(backgroundPanel_, "LMinime", ToQRect(L::MinimiseMark));
    closeMark_ = new HotspotLabel(backgroundPanel_, "LClose", ToQRect(L::CloseMark));
    fileMenuTitle_ = new HotspotLabel(backgroundPanel_, "LMenuPlik", ToQRect(L::MenuPlikTitle));
    helpMenuTitle_ = new HotspotLabel(backgroundPanel_, "LMenuPomoc", ToQRect(L::MenuPomocTitle));
    closeMark_->setToolTip("Close");
    minimiseMark_->setToolTip("Minimize");
    helpMark_->setToolTip("Help");

    connect(titleStrip_, &HotspotLabel::pressed, this, [this] { StartDrag(); });
    connect(titleStrip_, &HotspotLabel::moved, this, [this] { ContinueDrag(); });
    connect(titleStrip_, &HotspotLabel::released, this, [this] { EndDrag(); });
    connect(minimiseMark_, &HotspotLabel::clicked, this, [this] { showMinimized(); });
    connect(closeMark_, &HotspotLabel::clicked, this, &MainWindow::QuitProgram);
}

void MainWindow::BuildViews()
{
    // The editor panel first, so the list panel lies above it.
    boardEditorPanel_ = new QWidget(backgroundPanel_);
    boardEditorPanel_->setObjectName("PEdycjaBrikka");
    boardEditorPanel_->setGeometry(ToQRect(skin_layout::ViewArea));
    boardEditorPanel_->hide();
    boardListPanel_ = new QWidget(backgroundPanel_);
    boardListPanel_->setObjectName("PWyborBrikka");
    boardListPanel_->setGeometry(ToQRect(skin_layout::ViewArea));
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
    boardEditorPanel_->hide();
    boardListPanel_->hide();
    state_.enteredPackageName.clear();
    state_.currentBoardName.clear();
    state_.boardIsNew = false;
    state_.enteredAuthor.clear();
    state_.packageFileName.clear();
    state_.viewMode = ViewMode::NoPackage;
    state_.programFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/").toStdString();
    state_.packageModified = false;
    state_.boardModified = false;
    store_.ClearWorkingBoard();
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

void MainWindow::SaveIndicatorTimerElapsed()
{
    saveIndicatorTimer_->stop();
}
