/*
 * Builds the board list page and turns the document's notices and the canvas's mouse events into
 * repaints, scrolling and requests. The page picture, captions, command labels and arrows are made
 * first, then the white window with the canvas, scroll bar and drag helper laid over it. Board
 * changes either repaint single slots or set the scroll range again, and every scroll change
 * passes from the bar to the canvas's offset. A press is told at once, or held until the release
 * when it may start a drag of several selected boards. The status numbers keep their width at the
 * caption line's end, and the package caption is fitted into the rest.
 */
#include "gui/views/BoardListView.h"

#include <QPalette>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "core/document/PackageDocument.h"
#include "core/text/ViewCaptions.h"
#include "gui/views/FittedCaption.h"
#include "gui/views/BoardListCanvas.h"
#include "gui/views/ListDragMove.h"
#include "gui/views/ListStatusCaption.h"
#include "gui/views/ViewParts.h"
#include "gui/widgets/ListScrollBar.h"
#include "gui/widgets/SaveIndicator.h"
#include "gui/views/DocumentSignals.h"
#include "skin/LayoutRect.h"
#include "skin/SkinResources.h"

namespace L = skin_layout;
namespace G = list_geometry;

namespace {

// Presses from this X on hit no board: the strip right of the third column.
constexpr int NoBoardFromX = 420;
// Between the package caption and the numbers after it.
constexpr int StatusGap = 12;
// The English title overlay shows the first 100 pixels of its picture.
constexpr int TitlePanelWidth = 100;
// The window onto the list shows two whole rows, each with its name: the current board is kept
// within them, and Page Up and Page Down scroll by them.
constexpr int RowsInView = 2;

}  // namespace

BoardListView::BoardListView(QWidget* parent, const DocumentSignals& notices, const LanguageCode& language)
    : QWidget(parent), document_(notices.Document()), language_(language)
{
    setObjectName("PWyborBrikka");
    setGeometry(ToQRect(L::ViewArea));
    BuildChildren();
    // The list window is made after the page picture, so as a later sibling it lies above it.
    BuildList();
    // A new package can have any board count, so the scroll range is set again before the captions
    // are fitted to the new name.
    connect(&notices, &DocumentSignals::packageReplaced, this, [this] {
        UpdateListScroll();
        RefreshCaptions();
    });
    connect(&notices, &DocumentSignals::packageInfoChanged, this, &BoardListView::RefreshCaptions);
    connect(&notices, &DocumentSignals::boardsChanged, this, &BoardListView::BoardsChanged);
    connect(&notices, &DocumentSignals::selectionChanged, this, &BoardListView::SelectionChanged);
    // Cards show only while several boards are selected, so one change can add or remove the card
    // of every board at once: the whole canvas repaints.
    connect(&notices, &DocumentSignals::selectedBoardsChanged, canvas_, qOverload<>(&QWidget::update));
}

void BoardListView::BuildChildren()
{
    pagePicture_ = new ImageControl(this, "ImListaPlansz", QRect(0, 0, L::ViewArea.w, L::ViewArea.h));
    pagePicture_->SetPicture(LoadLayoutImage(u"listaplansz"));
    connect(pagePicture_, &ImageControl::pressed, this, &BoardListView::skinPressed);

    packageCaption_ = new HotspotLabel(this, "LNazwaZestawuLista", ToQRect(L::ListPackageCaption), false);
    status_ = new ListStatusCaption(this, "LNumerPlanszyLista");
    status_->setGeometry(ToQRect(L::ListPackageCaption));

    commandLabels_ = new CommandLabelGroup(this);
    commandLabels_->ResetOn(pagePicture_);
    // Each label pairs its object name and layout place with the signal it sends when clicked.
    const struct {
        const char* name;
        L::Rect place;
        void (BoardListView::*signal)();
    } commands[] = {
        {"LEdytujPlansze", L::ListCommandLabels[0], &BoardListView::editBoardClicked},
        {"LNowaPlansza", L::ListCommandLabels[1], &BoardListView::newBoardClicked},
        {"LUsunPlansze", L::ListCommandLabels[2], &BoardListView::deleteBoardClicked},
        {"LZmienNazwePlanszy", L::ListCommandLabels[3], &BoardListView::renameBoardClicked},
        {"LzapiszZmiany", L::ListCommandLabels[4], &BoardListView::savePackageClicked},
        {"LEdytujNazweZestawu", L::ListCommandLabels[5], &BoardListView::editPackageInfoClicked},
        {"LKopiujPlansze", L::CopyLabel, &BoardListView::copyBoardClicked},
        {"LWklejPlansze", L::PasteLabel, &BoardListView::pasteBoardClicked},
    };
    for (const auto& command : commands)
        AddCommand(commandLabels_, new HotspotLabel(this, command.name, ToQRect(command.place)), this, command.signal);

    const struct {
        const char* name;
        L::Rect place;
        ListMove move;
    } moves[] = {
        {"LPrzesunDoGory", L::MoveUp, ListMove::Up},
        {"LPrzesunWLewo", L::MoveLeft, ListMove::Left},
        {"LPrzesunwprawo", L::MoveRight, ListMove::Right},
        {"LPrzesunDoDolu", L::MoveDown, ListMove::Down},
    };
    for (const auto& move : moves) {
        auto* hotspot = new HotspotLabel(this, move.name, ToQRect(move.place));
        // The direction is captured by value, so each arrow sends its own.
        connect(hotspot, &HotspotLabel::clicked, this, [this, m = move.move] { emit moveClicked(m); });
    }

    saveIndicator_ = new SaveIndicator(this, "ImZapisGif", ToQRect(L::ListSaveIndicator));

    QRect titlePanel = ToQRect(L::ListTitle);
    titlePanel.setWidth(TitlePanelWidth);
    AddPanelImage(this, "PPackage", "ImPackage", titlePanel, QSize(L::ListTitle.w, L::ListTitle.h))
        ->SetPicture(LoadLayoutImage(u"package"));
}

void BoardListView::BuildList()
{
    viewport_ = new QWidget(this);
    viewport_->setObjectName("PPodkladListy");
    viewport_->setGeometry(ToQRect(L::ListViewport));
    QPalette white = viewport_->palette();
    white.setColor(QPalette::Window, Qt::white);
    viewport_->setPalette(white);
    viewport_->setAutoFillBackground(true);

    // The canvas is only as tall as the window; the scroll offset, not its position, decides which
    // rows it shows.
    canvas_ = new BoardListCanvas(viewport_, document_, language_, QRect(G::Left, 0, G::Width, L::ListViewport.h));
    connect(canvas_, &BoardListCanvas::pressed, this, &BoardListView::ListPressed);
    // The point is not needed: a press on a board of a multiple selection was already remembered.
    connect(canvas_, &BoardListCanvas::released, this, [this](QPoint, Qt::MouseButton button) { ListReleased(button); });
    connect(canvas_, &BoardListCanvas::doubleClicked, this,
            [this](QPoint at) { emit boardDoubleClicked(BoardAtPoint(at.x(), at.y())); });

    // The scroll bar lies over the list's right edge, as in the page's picture.
    scrollBar_ =
        new ListScrollBar(viewport_, "Listwa", ToQRect(L::ListScrollBar).translated(-L::ListViewport.x, -L::ListViewport.y));
    // Hidden until the list has more rows than the window shows; UpdateListScroll decides.
    scrollBar_->hide();
    connect(scrollBar_, &QScrollBar::valueChanged, this, &BoardListView::ScrollListTo);
    connect(canvas_, &BoardListCanvas::wheeled, this, [this](int angle) {
        // A wheel turn over a list that fits its window scrolls nothing.
        if (!scrollBar_->isHidden())
            scrollBar_->ScrollByWheel(angle);
    });

    drag_ = new ListDragMove(*canvas_, *scrollBar_, document_, this);
    connect(drag_, &ListDragMove::dropped, this, &BoardListView::boardsDropped);
    connect(canvas_, &BoardListCanvas::moved, this, [this](QPoint at) {
        // Once the pointer has dragged, the held press is dropped, so the release does not narrow
        // the selection to the one board pressed.
        if (drag_->Follow(at))
            pressToTellAtRelease_ = -1;
    });
}

void BoardListView::ListPressed(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    emit skinPressed();
    const int index = BoardAtPoint(at.x(), at.y());
    // Made ready before the press is told: selecting a board half in view scrolls the list, and
    // the drag distance is measured where the press was in the window.
    if (button == Qt::LeftButton && index >= 0)
        drag_->Prepare(at);
    // For example, with boards 2, 3 and 4 selected, a plain left press on 3 is held until the
    // release; a press with Shift or Ctrl, or on an unselected board, is told at once.
    const bool plainLeft = button == Qt::LeftButton && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    pressToTellAtRelease_ = -1;
    if (plainLeft && document_.SelectedCount() > 1 && document_.IsSelected(index))
        pressToTellAtRelease_ = index;
    else
        emit boardPressed(index, modifiers);
}

void BoardListView::ListReleased(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    // Finish is always called, so a drag ends at any left release; its result decides whether the
    // held press is told.
    const bool dragged = drag_->Finish();
    // The held press is cleared at every left release, told or not.
    const int index = std::exchange(pressToTellAtRelease_, -1);
    if (!dragged && index >= 0)
        emit boardPressed(index, Qt::NoModifier);
}

void BoardListView::BoardsChanged(int first, int last)
{
    RefreshStatus(false);
    // A new board count, or a range of four or more boards, takes the full path: boards 0 .. 3 set
    // the scroll bar again, while boards 2 .. 4 only repaint their three slots.
    if (document_.BoardCount() != shownBoardCount_ || last - first >= G::BoardsPerRow) {
        UpdateListScroll();
        return;
    }
    for (int index = first; index <= last; ++index)
        if (document_.IsValidIndex(index))
            canvas_->UpdateSlot(index);
}

void BoardListView::SelectionChanged(int previous, int current)
{
    // The red name moves, so both the old and the new current board's names are repainted; -1 or a
    // deleted index is skipped.
    for (int index : {previous, current})
        if (document_.IsValidIndex(index))
            canvas_->UpdateName(index);
    ShowCurrentBoard();
    RefreshStatus(false);
}

int BoardListView::BoardAtPoint(int x, int y) const
{
    if (x < 0 || y < 0 || x >= NoBoardFromX)
        return -1;
    // Rows are counted with Y moved by RowBorderShift, and the point is not checked against the
    // picture, so gaps between slots still give a board.
    const int index = (y + G::RowBorderShift) / G::RowHeight * G::BoardsPerRow + x / G::ColumnPitch;
    // Past the last board this gives the last one; in an empty package it gives -1.
    return std::min(index, document_.BoardCount() - 1);
}

void BoardListView::UpdateListScroll()
{
    shownBoardCount_ = document_.BoardCount();
    canvas_->update();
    const int rows = G::RowCount(document_.BoardCount());
    // For example, 7 boards fill three rows, which is more than two, so the bar ranges over
    // positions 0 .. 1.
    if (rows > RowsInView) {
        // The bar clamps the position it keeps to the new range.
        scrollBar_->setRange(0, rows - RowsInView);
        scrollBar_->show();
    } else {
        scrollBar_->hide();
    }
    // Called outright: hiding the bar sends no value change, yet a hidden bar must leave the
    // offset at 0.
    ScrollListTo();
    // After a change the current board may lie outside the rows the bar now shows.
    ShowCurrentBoard();
}

// The least scroll that shows the current board's whole row, its name included.
void BoardListView::ShowCurrentBoard()
{
    const int current = document_.CurrentIndex();
    if (scrollBar_->isHidden() || current < 0)
        return;
    const int row = G::Row(current);
    const int top = scrollBar_->Position();
    // With position 3 and the current board in row 6, the bar moves to 5, so rows 5 and 6 show; a
    // board in row 1 moves it to 1.
    if (row < top)
        scrollBar_->SetPosition(row);
    else if (row >= top + RowsInView)
        scrollBar_->SetPosition(row - RowsInView + 1);
}

void BoardListView::ScrollListTo()
{
    // The bar counts whole rows, so the offset is always a multiple of the row height.
    canvas_->SetScrollOffset(scrollBar_->isHidden() ? 0 : scrollBar_->Position() * G::RowHeight);
}

// A hidden bar keeps the range of the last long list: a short list has nothing to scroll.
void BoardListView::ScrollToTop()
{
    if (!scrollBar_->isHidden())
        scrollBar_->SetPosition(scrollBar_->minimum());
}

void BoardListView::ScrollToEnd()
{
    if (!scrollBar_->isHidden())
        scrollBar_->SetPosition(scrollBar_->maximum());
}

// The bar clamps the position to its range.
void BoardListView::ScrollByWindows(int windows)
{
    if (!scrollBar_->isHidden())
        scrollBar_->SetPosition(scrollBar_->Position() + windows * RowsInView);
}

int BoardListView::ListTop() const
{
    return -canvas_->ScrollOffset();
}

QImage BoardListView::RenderedList()
{
    // Only the canvas is rendered, at its own size, without the scroll bar that lies over the
    // window.
    QImage image(canvas_->size(), QImage::Format_RGB32);
    canvas_->render(&image);
    return image;
}

void BoardListView::RefreshCaptions()
{
    // Board numbers are written in the language's way.
    canvas_->update();
    // A change of language can change the numbers' width as well as the caption's words, so the
    // package caption is always fitted again.
    RefreshStatus(true);
}

// The numbers keep their room at the line's end and the package caption takes the rest, so a
// long package name is shortened rather than the numbers.
void BoardListView::RefreshStatus(bool refit)
{
    const int ruleBreaking = document_.RuleBreakingCount();
    // The rule-breaking number is left empty while every board keeps the colour rules.
    status_->SetTexts(QString::fromStdU16String(BoardPositionText(document_.CurrentIndex(), document_.BoardCount(), language_)),
                      ruleBreaking > 0 ? QString::fromStdU16String(GroupedNumber(ruleBreaking, language_)) : QString());
    const int statusWidth = status_->ContentWidth();
    // A board change that leaves the numbers as wide as before keeps the fitted package caption.
    if (!refit && statusWidth == status_->width())
        return;
    const QRect line = ToQRect(L::ListPackageCaption);
    // The numbers are set flush with the line's right edge; the package caption takes what is left
    // less the gap, never a negative width.
    status_->setGeometry(line.right() + 1 - statusWidth, line.top(), statusWidth, line.height());
    packageCaption_->resize(std::max(0, line.width() - statusWidth - StatusGap), line.height());
    packageCaption_->SetCaption(LiteralCaption(FitCaption(PackageCaptionPieces(document_.Contents(), language_),
                                                          packageCaption_->fontMetrics(), packageCaption_->width())));
}
