#include "gui/views/BoardEditorView.h"

#include <QPainter>
#include <optional>

#include "core/model/BoardRules.h"
#include "core/document/PackageDocument.h"
#include "core/text/ViewCaptions.h"
#include "gui/views/ViewParts.h"
#include "gui/widgets/CommandLabelGroup.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "gui/widgets/SaveIndicator.h"
#include "gui/views/DocumentSignals.h"
#include "skin/LayoutRect.h"
#include "skin/SkinResources.h"

namespace L = skin_layout;

namespace {

constexpr int TileSide = 18;
// Presses count strictly inside the grid's outer frame: 0 < X < 190, and the same for Y.
constexpr int GridPressLimit = 190;
constexpr int CellPitch = 19;

}  // namespace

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
    connect(pagePicture_, &ImageControl::pressed, this, [this](QPoint at) {
        emit skinPressed();
        PickColour(at.x(), at.y());
    });

    gridImage_ = AddPanelImage(this, "PKratka", "Imkratka", ToQRect(L::Grid));
    gridImage_->SetPicture(QImage(L::Grid.w, L::Grid.h, QImage::Format_RGB32));
    connect(gridImage_, &ImageControl::pressed, this, &BoardEditorView::GridPressed);

    currentColourImage_ = AddPanelImage(this, "PAktKolor", "ImAktKolor", ToQRect(L::CurrentColour));
    currentColourImage_->SetPicture(QImage(L::CurrentColour.w, L::CurrentColour.h, QImage::Format_RGB32));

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
        connect(hotspot, &HotspotLabel::clicked, this, [this, d = shift.direction] { ShiftClicked(d); });
    }

    saveIndicator_ = new SaveIndicator(this, "ImZapiszEdycjaGif", ToQRect(L::EditorSaveIndicator));
}

const QImage& BoardEditorView::GridPicture() const
{
    return gridImage_->Picture();
}

void BoardEditorView::GridPressed(QPoint at, Qt::MouseButton button)
{
    emit skinPressed();
    ClearRefusedCells();
    emit gridPressed(CellAt(at.x(), at.y()), button);
}

void BoardEditorView::ShiftClicked(ShiftDirection direction)
{
    ClearRefusedCells();
    emit shiftClicked(direction);
}

void BoardEditorView::EditedBoardChanged()
{
    if (document_.IsEditing() && !wasEditing_) {
        currentColour_ = FirstColour;
        ShowCurrentColour();
    }
    wasEditing_ = document_.IsEditing();
    showsRefusedCells_ = false;
    DrawBoard();
    RefreshCaptions();
}

void BoardEditorView::PickColour(int x, int y)
{
    for (CellCode code = FirstColour; code <= EmptyCell; ++code)
        if (L::PaletteArea(code).Contains(x, y)) {
            currentColour_ = code;
            ShowCurrentColour();
            return;
        }
}

QPoint BoardEditorView::CellAt(int x, int y)
{
    if (x <= 0 || x >= GridPressLimit || y <= 0 || y >= GridPressLimit)
        return {0, 0};
    // Each cell answers to its drawn square and the grid line to its right and below it.
    return {x / CellPitch + 1, y / CellPitch + 1};
}

void BoardEditorView::ShowRefusedCells()
{
    const std::optional<BoardDiagnosis> diagnosis = DiagnoseBoard(document_.EditedBoard().cells);
    if (!diagnosis)
        return;
    QPainter painter(&gridImage_->Canvas());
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
    DrawBoard();
}

void BoardEditorView::RefreshCaptions()
{
    const QString package = QString::fromStdU16String(PackageCaptionText(document_.Contents(), language_));
    const QString board = QString::fromStdU16String(BoardCaptionText(document_.EditedBoard().name, language_));
    packageCaption_->SetCaption(LiteralCaption(package));
    boardCaption_->SetCaption(LiteralCaption(board));
}

void BoardEditorView::DrawBoard()
{
    QPainter painter(&gridImage_->Canvas());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, gridBackground_);
    painter.end();
    gridImage_->update();
    const Board& board = document_.EditedBoard();
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y)
            DrawCell(x, y, board.Cell(x, y));
}

void BoardEditorView::DrawCell(int x, int y, CellCode code)
{
    const L::Rect cell = L::GridCell(x, y);
    QPainter painter(&gridImage_->Canvas());
    painter.drawImage(QPoint(cell.x, cell.y), tiles18_, QRect((code - 1) * TileSide, 0, TileSide, TileSide));
    painter.end();
    gridImage_->update(ToQRect(cell));
}

void BoardEditorView::ShowCurrentColour()
{
    QPainter painter(&currentColourImage_->Canvas());
    painter.drawImage(QPoint(0, 0), tiles18_, QRect((currentColour_ - 1) * TileSide, 0, TileSide, TileSide));
    painter.end();
    currentColourImage_->update();
}
