/*
 * Builds the main window and handles its own moving, minimising and closing. The constructor fixes
 * size and font, builds the chrome (background panel, picture and hotspot labels wired to the
 * handlers), then the two hidden view panels, sets up the timer and centres the window. The first
 * show runs FormShow, which hides both panels and resets the application state and working board.
 * Dragging the title label moves the window by the cursor's travel between press, moves and
 * release.
 */
#include "app/UGlowny.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include "ui/HotspotLabel.h"
#include "ui/ImageControl.h"
#include "ui/SkinResources.h"

// With no system title bar, moving, minimising and closing go only through the hotspot labels
// built in BuildChrome.
TFGlowny::TFGlowny(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("TFGlowny");
    setWindowTitle(ApplicationTitle);
    setFixedSize(850, 600);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);

    BuildChrome();
    // Must follow BuildChrome: the panels are parented on PTlo, which is still null before it.
    BuildViews();

    TTimer = new QTimer(this);
    TTimer->setObjectName("TTimer");
    TTimer->setInterval(500);
    // TTimerTimer stops the timer, so each start gives at most one timeout, 500 ms later.
    connect(TTimer, &QTimer::timeout, this, &TFGlowny::TTimerTimer);

    // Puts the window's centre on the available area's centre; for an area of 1920 x 1040 at the
    // origin, the top-left lands at (536, 221).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFGlowny::~TFGlowny() = default;

void TFGlowny::BuildChrome()
{
    PTlo = new QWidget(this);
    PTlo->setObjectName("PTlo");
    PTlo->setGeometry(0, 0, 850, 600);
    ImTlo = new ImageControl(PTlo, "ImTlo", QRect(0, 0, 850, 600));
    // Created before the labels, so it stays beneath them in stacking order.
    ImTlo->setPicture(LoadLayoutImage(u"tlo"));

    LListwa = new HotspotLabel(PTlo, "LListwa", QRect(8, 2, 745, 19), false);
    LHelp = new HotspotLabel(PTlo, "LHelp", QRect(764, 3, 18, 17));
    LMinime = new HotspotLabel(PTlo, "LMinime", QRect(796, 2, 18, 17));
    LClose = new HotspotLabel(PTlo, "LClose", QRect(818, 2, 18, 17));
    LMenuPlik = new HotspotLabel(PTlo, "LMenuPlik", QRect(41, 32, 49, 16));
    LMenuPomoc = new HotspotLabel(PTlo, "LMenuPomoc", QRect(103, 34, 49, 16));
    LClose->setToolTip("Close");
    LMinime->setToolTip("Minimize");
    LHelp->setToolTip("Help");

    connect(LListwa, &HotspotLabel::pressed, this, [this] { LListwaMouseDown(); });
    connect(LListwa, &HotspotLabel::moved, this, [this] { LListwaMouseMove(); });
    connect(LListwa, &HotspotLabel::released, this, [this] { LListwaMouseUp(); });
    connect(LMinime, &HotspotLabel::clicked, this, &TFGlowny::LMinimeClick);
    connect(LClose, &HotspotLabel::clicked, this, &TFGlowny::LCloseClick);
}

void TFGlowny::BuildViews()
{
    // The editor panel first, so the list panel lies above it.
    PEdycjaBrikka = new QWidget(PTlo);
    PEdycjaBrikka->setObjectName("PEdycjaBrikka");
    PEdycjaBrikka->setGeometry(23, 62, 800, 513);
    PEdycjaBrikka->hide();
    PWyborBrikka = new QWidget(PTlo);
    PWyborBrikka->setObjectName("PWyborBrikka");
    PWyborBrikka->setGeometry(23, 62, 800, 513);
    PWyborBrikka->hide();
}

void TFGlowny::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // showEvent can arrive more than once; the flag keeps the start-up reset to the first show.
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

// Start-up, run once when the window is first shown, after every window exists.
void TFGlowny::FormShow()
{
    PEdycjaBrikka->hide();
    PWyborBrikka->hide();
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
void TFGlowny::LListwaMouseDown()
{
    dragging_ = true;
    lastDragPoint_ = QCursor::pos();
}

void TFGlowny::LListwaMouseMove()
{
    if (!dragging_)
        return;
    const QPoint now = QCursor::pos();
    // The x move runs first and the y move reads the new position; a cursor going from (100, 100)
    // to (105, 98) shifts the window by +5, -2.
    move(x() + now.x() - lastDragPoint_.x(), y());
    move(x(), y() + now.y() - lastDragPoint_.y());
    // Measuring each move from the last point, not the press, keeps the offsets from adding up
    // twice.
    lastDragPoint_ = now;
}

void TFGlowny::LListwaMouseUp()
{
    dragging_ = false;
}

void TFGlowny::LMinimeClick()
{
    showMinimized();
}

void TFGlowny::LCloseClick()
{
    QuitProgram();
}

void TFGlowny::QuitProgram()
{
    state_.boardModified = false;
    state_.packageModified = false;
    // This only ends the event loop, so the window closes once control returns to it.
    QApplication::quit();
}

void TFGlowny::TTimerTimer()
{
    TTimer->stop();
}
