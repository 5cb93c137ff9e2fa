#include "gui/views/BoardEditorView.h"

#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "core/model/BoardRules.h"
#include "core/model/PackageStore.h"
#include "core/text/ViewCaptions.h"
#include "gui/views/ViewParts.h"
#include "gui/widgets/CommandLabelGroup.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "gui/widgets/SaveIndicator.h"
#include "gui/window/AppState.h"
#include "skin/LayoutRect.h"
#include "skin/SkinResources.h"

namespace L = skin_layout;

namespace {

constexpr int TileSide = 18;
// Presses count strictly inside the grid's outer frame: 0 < X < 190, and the same for Y.
constexpr int GridPressLimit = 190;
constexpr int CellPitch = 19;

} // namespace

BoardEditorView::BoardEditorView(QWidget* parent, PackageStore& store, AppState& state)
    : QWidget(parent), store_(store), state_(state)
{
    setObjectName("PEdycjaBrikka");
    setGeometry(ToQRect(L::ViewArea));
    gridBackground_ = ReadResourceImage(u"kratka").convertToFormat(QImage::Format_RGB32);
    tiles18_ = ReadResourceImage(u"but18").convertToFormat(QImage::Format_RGB32);
    BuildChildren();
}

void BoardEditorView::BuildChildren()
{
    // Created bottom to top: the page picture first, everything else lies over it.
    pagePicture_ = new ImageControl(this, "ImEdycjaBrikka", QRect(0, 0, L::ViewArea.w, L::ViewArea.h));
    pagePicture_->setPicture(LoadLayoutImage(u"edycjabrikka"));
    connect(pagePicture_, &ImageControl::pressed, this, [this](QMouseEvent* event) {
        emit skinPressed();
        const QPoint at = event->position().toPoint();
        PickColour(at.x(), at.y());
    });

    gridImage_ = AddPanelImage(this, "PKratka", "Imkratka", ToQRect(L::Grid));
    gridImage_->setPicture(QImage(L::Grid.w, L::Grid.h, QImage::Format_RGB32));
    connect(gridImage_, &ImageControl::pressed, this, &BoardEditorView::GridPressed);

    currentColourImage_ = AddPanelImage(this, "PAktKolor", "ImAktKolor", ToQRect(L::CurrentColour));
    currentColourImage_->setPicture(QImage(L::CurrentColour.w, L::CurrentColour.h, QImage::Format_RGB32));

    AddPanelImage(this, "PKlocki", "ImKlocki", ToQRect(L::ColourCaption))->setPicture(LoadLayoutImage(u"klocki"));
    ImageControl* title = AddPanelImage(this, "PEdycjaPlanszy", "ImEdycjaPlanszy", ToQRect(L::EditorTitle));
    title->setPicture(LoadLayoutImage(u"edycjaplanszy"));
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
        connect(hotspot, &HotspotLabel::clicked, this, [this, d = shift.direction] { ShiftClicked(d); });
    }

    saveIndicator_ = new SaveIndicator(this, "ImZapiszEdycjaGif", ToQRect(L::EditorSaveIndicator));
}

const QImage& BoardEditorView::gridPicture() const { return gridImage_->picture(); }

void BoardEditorView::GridPressed(QMouseEvent* event)
{
    emit skinPressed();
    ClearRefusedCells();
    const QPoint at = event->position().toPoint();
    PaintCell(at.x(), at.y(), event->button() != Qt::LeftButton);
    // Every press counts as a change, also one between or outside the cells.
    state_.boardModified = true;
}

void BoardEditorView::ShiftClicked(ShiftDirection direction)
{
    if (store_.IsBoardEmpty())
        return;
    ClearRefusedCells();
    ShiftBoard(direction);
    // Also a refused shift counts as a change.
    state_.boardModified = true;
}

void BoardEditorView::StartNewBoard()
{
    store_.ClearWorkingBoard();
    DrawGridBackground();
    currentColour_ = FirstColour;
    ShowCurrentColour();
    RefreshCaptions();
    show();
}

void BoardEditorView::OpenBoardEditor(int index)
{
    store_.LoadWorkingBoard(index);
    DrawGridBackground();
    DrawWorkingCells();
    currentColour_ = FirstColour;
    ShowCurrentColour();
    RefreshCaptions();
    show();
    state_.boardIsNew = false;
}

void BoardEditorView::ResetEditor()
{
    store_.ClearWorkingBoard();
    DrawGridBackground();
    currentColour_ = FirstColour;
    ShowCurrentColour();
}

void BoardEditorView::PickColour(int x, int y)
{
    for (CellCode code = FirstColour; code <= EmptyCell; ++code)
        if (L::PaletteArea(code).contains(x, y)) {
            currentColour_ = code;
            ShowCurrentColour();
            return;
        }
}

void BoardEditorView::PaintCell(int x, int y, bool erase)
{
    if (x <= 0 || x >= GridPressLimit || y <= 0 || y >= GridPressLimit)
        return;
    // Each cell answers to its drawn square and the grid line to its right and below it.
    const int cellX = x / CellPitch + 1;
    const int cellY = y / CellPitch + 1;
    const CellCode code = erase ? EmptyCell : currentColour_;
    DrawCell(cellX, cellY, code);
    store_.SetWorkingCell(code, cellX, cellY);
}

bool BoardEditorView::ShiftBoard(ShiftDirection direction)
{
    const std::optional<BoardCells> shifted = ShiftedCells(store_.workingCells(), direction);
    if (!shifted)
        return false;
    store_.SetWorkingCells(*shifted);
    DrawGridBackground();
    DrawWorkingCells();
    return true;
}

void BoardEditorView::ShowRefusedCells()
{
    const std::optional<BoardDiagnosis> diagnosis = DiagnoseBoard(store_.workingCells());
    if (!diagnosis)
        return;
    QPainter painter(&gridImage_->canvas());
    painter.setPen(QPen(RefusedCellFrameColour(), 2));
    painter.setBrush(Qt::NoBrush);
    for (const CellPos& cell : diagnosis->cells)
        painter.drawRect(ToQRect(L::GridCell(cell.x, cell.y)).adjusted(1, 1, -1, -1));
    painter.end();
    gridImage_->update();
    showsRefusedCells_ = true;
}

void BoardEditorView::ClearRefusedCells()
{
    if (!showsRefusedCells_)
        return;
    showsRefusedCells_ = false;
    DrawGridBackground();
    DrawWorkingCells();
}

void BoardEditorView::SetCaptions(const QString& packageCaption, const QString& boardCaption)
{
    packageCaption_->setCaption(LiteralCaption(packageCaption));
    boardCaption_->setCaption(LiteralCaption(boardCaption));
}

void BoardEditorView::RefreshCaptions()
{
    SetCaptions(QString::fromStdU16String(PackageCaptionText(store_.package(), state_.language)),
                QString::fromStdU16String(BoardCaptionText(state_.currentBoardName, state_.language)));
}

void BoardEditorView::DrawGridBackground()
{
    QPainter painter(&gridImage_->canvas());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, gridBackground_);
    painter.end();
    gridImage_->update();
}

void BoardEditorView::DrawWorkingCells()
{
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y)
            DrawCell(x, y, store_.WorkingCell(x, y));
}

void BoardEditorView::DrawCell(int x, int y, CellCode code)
{
    const L::Rect cell = L::GridCell(x, y);
    QPainter painter(&gridImage_->canvas());
    painter.drawImage(QPoint(cell.x, cell.y), tiles18_, QRect((code - 1) * TileSide, 0, TileSide, TileSide));
    painter.end();
    gridImage_->update(ToQRect(cell));
}

void BoardEditorView::ShowCurrentColour()
{
    QPainter painter(&currentColourImage_->canvas());
    painter.drawImage(QPoint(0, 0), tiles18_, QRect((currentColour_ - 1) * TileSide, 0, TileSide, TileSide));
    painter.end();
    currentColourImage_->update();
}
