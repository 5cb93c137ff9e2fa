/*
 * The board editor page draws the edited board from an 18-pixel tile strip onto a grid canvas,
 * shows the chosen colour, and turns presses and drags on the grid into cell signals. A press
 * records the stroke's button, cell and point. Each later move emits gridDragged for every cell
 * crossed since the last one, so a fast drag leaves no gaps. Document notices redraw the board and
 * captions, and the start of an editing resets the colour to the first. Frames round refused cells
 * appear only after ShowRefusedCells, and stay while the board still breaks the rules.
 */
#include "gui/views/BoardEditorView.h"

#include <QLineF>
#include <QPainter>
#include <QtMath>
#include <optional>

#include "core/model/CellLine.h"
#include "core/document/PackageDocument.h"
#include "core/text/ViewCaptions.h"
#include "gui/views/FittedCaption.h"
#include "gui/views/ViewParts.h"
#include "gui/widgets/CommandLabelGroup.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "gui/widgets/SaveIndicator.h"
#include "gui/views/DocumentSignals.h"
#include "skin/LayoutRect.h"
#include "skin/PictureScale.h"
#include "skin/SkinResources.h"

namespace L = skin_layout;

namespace {

constexpr int TileSide = 18;
// Presses count strictly inside the grid's outer frame: 0 < X < 190, and the same for Y.

QRect TileInStrip(CellCode code)
{
    // The tile of a code sits (code - 1) tiles into the strip, so code 3 starts at x = 36; a code
    // below 1 would fall left of the strip.
    return {(code - 1) * TileSide, 0, TileSide, TileSide};
}

}  // namespace

// The pictures are read before BuildChildren, which takes the canvases' scale from tiles18_.
// DrawBoard and ShowCurrentColour then need those canvases.
BoardEditorView::BoardEditorView(QWidget* parent, const DocumentSignals& notices, const LanguageCode& language)
    : QWidget(parent), document_(notices.Document()), language_(language)
{
    setObjectName("PEdycjaBrikka");
    setGeometry(ToQRect(L::ViewArea));
    gridBackground_ = ReadResourceImage(u"kratka").convertToFormat(QImage::Format_RGB32);
    tiles18_ = ReadResourceImage(u"but18").convertToFormat(QImage::Format_RGB32);
    BuildChildren();
    DrawBoard();
    ShowCurrentColour();
    connect(&notices, &DocumentSignals::editedBoardChanged, this, &BoardEditorView::EditedBoardChanged);
    connect(&notices, &DocumentSignals::packageInfoChanged, this, &BoardEditorView::RefreshCaptions);
    connect(&notices, &DocumentSignals::packageReplaced, this, &BoardEditorView::RefreshCaptions);
}

void BoardEditorView::BuildChildren()
{
    // Created bottom to top: the page picture first, everything else lies over it.
    pagePicture_ = new ImageControl(this, "ImEdycjaBrikka", QRect(0, 0, L::ViewArea.w, L::ViewArea.h));
    pagePicture_->SetPicture(LoadLayoutImage(u"edycjabrikka"));
    // A press on the page picture picks the colour whose palette square holds it; anywhere else it
    // only emits skinPressed.
    connect(pagePicture_, &ImageControl::pressed, this, [this](QPoint at) {
        emit skinPressed();
        PickColour(at.x(), at.y());
    });

    gridImage_ = AddPanelImage(this, "PKratka", "Imkratka", ToQRect(L::Grid));
    // The canvases have the scale of the tiles drawn on them.
    const int scale = qRound(tiles18_.devicePixelRatio());
    gridImage_->SetPicture(NewPictureCanvas(QSize(L::Grid.w, L::Grid.h), scale));
    connect(gridImage_, &ImageControl::pressed, this, &BoardEditorView::GridPressed);
    connect(gridImage_, &ImageControl::moved, this, &BoardEditorView::GridMoved);

    currentColourImage_ = AddPanelImage(this, "PAktKolor", "ImAktKolor", ToQRect(L::CurrentColour));
    currentColourImage_->SetPicture(NewPictureCanvas(QSize(L::CurrentColour.w, L::CurrentColour.h), scale));

    AddPanelImage(this, "PKlocki", "ImKlocki", ToQRect(L::ColourCaption))->SetPicture(LoadLayoutImage(u"klocki"));
    ImageControl* title = AddPanelImage(this, "PEdycjaPlanszy", "ImEdycjaPlanszy", ToQRect(L::EditorTitle));
    title->SetPicture(LoadLayoutImage(u"edycjaplanszy"));
    connect(title, &ImageControl::pressed, this, &BoardEditorView::skinPressed);

    packageCaption_ = new HotspotLabel(this, "LNazwaZestawu", ToQRect(L::EditorPackageCaption), false);
    boardCaption_ = new HotspotLabel(this, "LNazwaPlanszy", ToQRect(L::EditorBoardCaption), false);

    commandLabels_ = new CommandLabelGroup(this);
    commandLabels_->ResetOn(pagePicture_);
    saveBoardLabel_ = new HotspotLabel(this, "LDodajDoZestawu", ToQRect(L::SaveBoardLabel));
    endEditLabel_ = new HotspotLabel(this, "LZakonczEdycje", ToQRect(L::EndEditLabel));
    AddCommand(commandLabels_, saveBoardLabel_, this, &BoardEditorView::saveBoardClicked);
    AddCommand(commandLabels_, endEditLabel_, this, &BoardEditorView::endEditClicked);

    const struct {
        const char* name;
        L::Rect place;
        ShiftDirection direction;
    } shifts[] = {
        {"LPlanszaTop", L::ShiftUp, ShiftDirection::Up},
        {"LPlanszaLeft", L::ShiftLeft, ShiftDirection::Left},
        {"LPlanszaRight", L::ShiftRight, ShiftDirection::Right},
        {"LPlanszaDown", L::ShiftDown, ShiftDirection::Down},
    };
    for (const auto& shift : shifts) {
        auto* hotspot = new HotspotLabel(this, shift.name, ToQRect(shift.place));
        // The direction is captured by value, because the lambda outlives the shifts array.
        connect(hotspot, &HotspotLabel::clicked, this, [this, d = shift.direction] { ShiftClicked(d); });
    }

    saveIndicator_ = new SaveIndicator(this, "ImZapiszEdycjaGif", ToQRect(L::EditorSaveIndicator));
}

const QImage& BoardEditorView::GridPicture() const
{
    return gridImage_->Picture();
}

// A press on no cell leaves strokeCell_ empty, so the stroke starts only where the pointer first
// enters a cell; gridPressed still carries (0, 0).
void BoardEditorView::GridPressed(QPoint at, Qt::MouseButton button)
{
    emit skinPressed();
    const QPoint cell = CellAt(at.x(), at.y());
    strokeButton_ = button;
    strokeCell_.reset();
    if (cell.x() != 0)
        strokeCell_ = CellPos{cell.x(), cell.y()};
    strokePoint_ = at;
    emit gridPressed(cell, button);
}

void BoardEditorView::GridMoved(QPoint at, Qt::MouseButtons buttons)
{
    // The grid keeps the mouse from a press until the release, so a move without the press's
    // button is a hover or a move after the release: no stroke.
    if (!(buttons & strokeButton_)) {
        strokeButton_ = Qt::NoButton;
        return;
    }
    const QPoint point = CellAt(at.x(), at.y());
    const bool onGrid = point.x() != 0;
    // Off the grid with no cell behind it there is nothing to paint.
    if (!onGrid && !strokeCell_)
        return;
    // Leaving the grid in one jump still paints the cells on the way to its edge.
    const CellPos cell = onGrid ? CellPos{point.x(), point.y()} : LastCellTowards(strokePoint_, at);
    if (onGrid)
        strokePoint_ = at;
    // When the exit cell is the cell already painted, no cell is emitted. Leaving the grid clears
    // strokeCell_, so a return draws no line back to the exit.
    if (strokeCell_ == cell) {
        if (!onGrid)
            strokeCell_.reset();
        return;
    }
    // Coming back onto the grid starts a new line where the pointer came in.
    const std::vector<CellPos> crossed = strokeCell_ ? CellLine(*strokeCell_, cell) : std::vector<CellPos>{cell};
    // Off the grid the stroke cell is cleared, so the next entry does not join a line to the exit.
    strokeCell_.reset();
    if (onGrid)
        strokeCell_ = cell;
    const Qt::MouseButton button = strokeButton_;
    // In a line of two or more cells the first entry is skipped, because it was emitted by the
    // previous press or move. A single cell, as on re-entry, is emitted.
    for (std::size_t i = crossed.size() > 1 ? 1 : 0; i < crossed.size(); ++i)
        emit gridDragged(QPoint(crossed[i].x, crossed[i].y), button);
}

void BoardEditorView::ShiftClicked(ShiftDirection direction)
{
    emit shiftClicked(direction);
}

// wasEditing_ tells the start of an editing from a change within it: only the start resets the
// colour. Leaving editing or starting it clears the refusal frames.
void BoardEditorView::EditedBoardChanged()
{
    if (document_.IsEditing() && !wasEditing_) {
        currentColour_ = FirstColour;
        ShowCurrentColour();
    }
    // The frames belong to one board's editing.
    if (!document_.IsEditing() || !wasEditing_)
        followsRules_ = false;
    wasEditing_ = document_.IsEditing();
    UpdateRefusedCells();
    DrawBoard();
    RefreshCaptions();
}

void BoardEditorView::PickColour(int x, int y)
{
    // Codes run from FirstColour to EmptyCell, and the first palette square that holds the point
    // wins. A point in none changes nothing.
    for (CellCode code = FirstColour; code <= EmptyCell; ++code)
        if (L::PaletteArea(code).Contains(x, y)) {
            ChooseColour(code);
            return;
        }
}

void BoardEditorView::ChooseColour(CellCode code)
{
    // Codes outside the palette are ignored, so the current colour always has a tile in the strip.
    if (code < FirstColour || code > EmptyCell)
        return;
    currentColour_ = code;
    ShowCurrentColour();
}

CellPos BoardEditorView::LastCellTowards(QPoint inside, QPoint outside)
{
    // Halving the way keeps the point on the grid at one end and off it at the other; a few
    // steps bring the two within a pixel of the edge.
    QPointF on = inside;
    QPointF off = outside;
    // `inside` must lie on a cell, which is why GridMoved passes strokePoint_, the last on-grid
    // point. For a 40-pixel gap, seven halvings bring the ends within 0.3125 pixels.
    while (QLineF(on, off).length() > 0.5) {
        const QPointF middle = (on + off) / 2;
        (CellAt(qFloor(middle.x()), qFloor(middle.y())).x() != 0 ? on : off) = middle;
    }
    const QPoint cell = CellAt(qFloor(on.x()), qFloor(on.y()));
    return {cell.x(), cell.y()};
}

QPoint BoardEditorView::CellAt(int x, int y)
{
    // Each cell answers to its drawn square and the grid line to its right and below it.
    const int column = L::GridCellAtPixel(x);
    const int row = L::GridCellAtPixel(y);
    // Both coordinates are zeroed when either is off the cells, so callers need test only x().
    if (column == 0 || row == 0)
        return {0, 0};
    return {column, row};
}

void BoardEditorView::ShowRefusedCells()
{
    followsRules_ = true;
    UpdateRefusedCells();
    DrawBoard();
}

void BoardEditorView::UpdateRefusedCells()
{
    refusedCells_.clear();
    if (followsRules_)
        refusedCells_ = OffendingCells(document_.EditedBoard().cells);
    // A board that passes ends the following: the next refusal starts it again.
    if (refusedCells_.empty())
        followsRules_ = false;
}

void BoardEditorView::RefreshCaptions()
{
    // Each caption is cut to fit its label's width in the label's own font.
    const auto fitted = [](HotspotLabel* label, const std::vector<CaptionPiece>& pieces) {
        label->SetCaption(LiteralCaption(FitCaption(pieces, label->fontMetrics(), label->width())));
    };
    fitted(packageCaption_, PackageCaptionPieces(document_.Contents(), language_));
    fitted(boardCaption_, BoardCaptionPieces(document_.EditedBoard().name, language_));
}

void BoardEditorView::DrawBoard()
{
    QPainter painter(&gridImage_->Canvas());
    // Source mode replaces every pixel of the canvas, so old tiles and frames are gone before the
    // cells are drawn again.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, gridBackground_);
    painter.end();
    gridImage_->update();
    const Board& board = document_.EditedBoard();
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y)
            DrawCell(x, y, board.Cell(x, y));
    if (refusedCells_.empty())
        return;
    // The frames are painted after all the cells so that no tile covers them.
    QPainter frames(&gridImage_->Canvas());
    frames.setPen(QPen(RefusedCellFrameColour(), 2));
    frames.setBrush(Qt::NoBrush);
    for (const CellPos& cell : refusedCells_)
        frames.drawRect(ToQRect(L::GridCell(cell.x, cell.y)).adjusted(1, 1, -1, -1));
    frames.end();
    gridImage_->update();
}

void BoardEditorView::DrawCell(int x, int y, CellCode code)
{
    const L::Rect cell = L::GridCell(x, y);
    QPainter painter(&gridImage_->Canvas());
    painter.drawImage(QPoint(cell.x, cell.y), tiles18_, PicturePixels(tiles18_, TileInStrip(code)));
    painter.end();
    // Only the cell's square is repainted on screen; DrawBoard repaints the whole grid once after
    // the background.
    gridImage_->update(ToQRect(cell));
}

void BoardEditorView::ShowCurrentColour()
{
    QPainter painter(&currentColourImage_->Canvas());
    painter.drawImage(QPoint(0, 0), tiles18_, PicturePixels(tiles18_, TileInStrip(currentColour_)));
    painter.end();
    currentColourImage_->update();
}
