#include "gui/views/BoardListView.h"

#include <QPalette>
#include <QWheelEvent>

#include "core/document/PackageDocument.h"
#include "core/text/ViewCaptions.h"
#include "gui/views/FittedCaption.h"
#include "gui/views/BoardListCanvas.h"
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
// Moves the border between two rows down onto the line under the upper row.
constexpr int RowBorderShift = 10;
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
    BuildList();
    connect(&notices, &DocumentSignals::packageReplaced, this, [this] {
        UpdateListScroll();
        RefreshCaptions();
    });
    connect(&notices, &DocumentSignals::packageInfoChanged, this, &BoardListView::RefreshCaptions);
    connect(&notices, &DocumentSignals::boardsChanged, this, &BoardListView::BoardsChanged);
    connect(&notices, &DocumentSignals::selectionChanged, this, &BoardListView::SelectionChanged);
}

void BoardListView::BuildChildren()
{
    pagePicture_ = new ImageControl(this, "ImListaPlansz", QRect(0, 0, L::ViewArea.w, L::ViewArea.h));
    pagePicture_->SetPicture(LoadLayoutImage(u"listaplansz"));
    connect(pagePicture_, &ImageControl::pressed, this, &BoardListView::skinPressed);

    packageCaption_ = new HotspotLabel(this, "LNazwaZestawuLista", ToQRect(L::ListPackageCaption), false);

    commandLabels_ = new CommandLabelGroup(this);
    commandLabels_->ResetOn(pagePicture_);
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

    canvas_ = new BoardListCanvas(viewport_, document_, QRect(G::Left, 0, G::Width, L::ListViewport.h));
    connect(canvas_, &BoardListCanvas::pressed, this, [this](QPoint at) {
        emit skinPressed();
        emit boardPressed(BoardAtPoint(at.x(), at.y()));
    });
    connect(canvas_, &BoardListCanvas::doubleClicked, this,
            [this](QPoint at) { emit boardDoubleClicked(BoardAtPoint(at.x(), at.y())); });

    // The scroll bar lies over the list's right edge, as in the page's picture.
    scrollBar_ =
        new ListScrollBar(viewport_, "Listwa", ToQRect(L::ListScrollBar).translated(-L::ListViewport.x, -L::ListViewport.y));
    scrollBar_->hide();
    connect(scrollBar_, &QScrollBar::valueChanged, this, &BoardListView::ScrollListTo);
    connect(canvas_, &BoardListCanvas::wheeled, this, [this](int angle) {
        if (!scrollBar_->isHidden())
            scrollBar_->ScrollByWheel(angle);
    });
}

void BoardListView::BoardsChanged(int first, int last)
{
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
    for (int index : {previous, current})
        if (document_.IsValidIndex(index))
            canvas_->UpdateName(index);
    ShowCurrentBoard();
}

int BoardListView::BoardAtPoint(int x, int y) const
{
    if (x < 0 || y < 0 || x >= NoBoardFromX)
        return -1;
    const int index = (y + RowBorderShift) / G::RowHeight * G::BoardsPerRow + x / G::ColumnPitch;
    return std::min(index, document_.BoardCount() - 1);
}

void BoardListView::UpdateListScroll()
{
    shownBoardCount_ = document_.BoardCount();
    canvas_->update();
    const int rows = G::RowCount(document_.BoardCount());
    if (rows > RowsInView) {
        // The bar clamps the position it keeps to the new range.
        scrollBar_->setRange(0, rows - RowsInView);
        scrollBar_->show();
    } else {
        scrollBar_->hide();
    }
    ScrollListTo();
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
    if (row < top)
        scrollBar_->SetPosition(row);
    else if (row >= top + RowsInView)
        scrollBar_->SetPosition(row - RowsInView + 1);
}

void BoardListView::ScrollListTo()
{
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
    QImage image(canvas_->size(), QImage::Format_RGB32);
    canvas_->render(&image);
    return image;
}

void BoardListView::RefreshCaptions()
{
    packageCaption_->SetCaption(LiteralCaption(FitCaption(PackageCaptionPieces(document_.Contents(), language_),
                                                          packageCaption_->fontMetrics(), packageCaption_->width())));
}
