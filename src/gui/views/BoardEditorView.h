#pragma once
// The board editor page: one board on a 10 x 10 grid, changed cell by cell with a current
// colour picked from the palette of the page's picture, and shifted a cell at a time.
//
// The view shows the document's edited board and never changes it: a press or a drag on the
// grid, a shift hotspot and the two command labels are requests, sent as the signals below for
// the commands to carry out. Picking a colour is the view's own: the colour is not part of the
// board.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/model/BoardRules.h"
#include "core/model/BoardShift.h"
#include "core/model/CellCode.h"

#include "core/text/Texts.h"

class CommandLabelGroup;
class DocumentSignals;
class HotspotLabel;
class ImageControl;
class PackageDocument;
class SaveIndicator;

class BoardEditorView : public QWidget {
    Q_OBJECT
public:
    // Follows the document through `notices`; `language` is read at every caption.
    BoardEditorView(QWidget* parent, const DocumentSignals& notices, const LanguageCode& language);

    // Sets the current colour from the palette when (X, Y) of the page picture falls on a
    // swatch (colours 1 .. 10, 11 the eraser); elsewhere the colour stays.
    void PickColour(int x, int y);
    // Makes `code` the current colour (1 .. 10, 11 the eraser) and shows its swatch.
    void ChooseColour(CellCode code);
    // The board cell under (X, Y) of the grid picture: x and y 1 .. 10, or 0 and 0 for the
    // outer frame and beyond.
    static QPoint CellAt(int x, int y);
    // The last cell of the grid on the straight way from `inside` (on the grid) to `outside`
    // (off it): where a fast drag left the grid.
    static CellPos LastCellTowards(QPoint inside, QPoint outside);

    // Frames every cell that breaks a colour rule on the working board, and from then on
    // frames them anew at each change of the board, until it passes or its editing ends;
    // nothing when the board passes.
    void ShowRefusedCells();
    bool ShowsRefusedCells() const { return !refusedCells_.empty(); }
    // The colour of those frames: unlike every tile.
    static QColor RefusedCellFrameColour() { return QColor(255, 0, 255); }

    CellCode CurrentColour() const { return currentColour_; }

    // The package and board caption lines from the document and the language.
    void RefreshCaptions();

    SaveIndicator* SaveIndicatorWidget() const { return saveIndicator_; }
    CommandLabelGroup* CommandLabels() const { return commandLabels_; }
    // The grid as drawn, 200 x 200.
    const QImage& GridPicture() const;

signals:
    void saveBoardClicked();
    void endEditClicked();
    // A press on the grid: the board cell under it (see CellAt) and the button.
    void gridPressed(QPoint cell, Qt::MouseButton button);
    // A drag on the grid with the button of a press on it still held: each further cell the
    // pointer crossed, in order, also those skipped between two mouse positions, and the
    // button of the press. Nothing outside the grid.
    void gridDragged(QPoint cell, Qt::MouseButton button);
    void shiftClicked(ShiftDirection direction);
    // A press on the page's pictures or the grid: closes an open drop-down menu.
    void skinPressed();

private:
    void BuildChildren();
    void GridPressed(QPoint at, Qt::MouseButton button);
    void GridMoved(QPoint at, Qt::MouseButtons buttons);
    void ShiftClicked(ShiftDirection direction);
    // The edited board changed: a session that begins starts with colour 1.
    void EditedBoardChanged();
    // The empty grid with the tiles of the edited board over it; the current colour's swatch.
    void DrawBoard();
    void DrawCell(int x, int y, CellCode code);
    void ShowCurrentColour();
    // The refused cells of the board as it is now, while they are followed.
    void UpdateRefusedCells();

    const PackageDocument& document_;
    const LanguageCode& language_;
    bool wasEditing_ = false;

    CellCode currentColour_ = FirstColour;
    // After a refusal the frames follow the board until it passes.
    bool followsRules_ = false;
    std::vector<CellPos> refusedCells_;

    // The drag in progress: the button of its press (NoButton when none), the last cell it
    // reached on the grid and where the pointer was then (none while the pointer is off the grid).
    Qt::MouseButton strokeButton_ = Qt::NoButton;
    std::optional<CellPos> strokeCell_;
    QPoint strokePoint_;

    // The empty grid and the 18-pixel tiles, read once.
    QImage gridBackground_;
    QImage tiles18_;

    ImageControl* pagePicture_ = nullptr;
    ImageControl* gridImage_ = nullptr;
    ImageControl* currentColourImage_ = nullptr;
    HotspotLabel* packageCaption_ = nullptr;
    HotspotLabel* boardCaption_ = nullptr;
    HotspotLabel* saveBoardLabel_ = nullptr;
    HotspotLabel* endEditLabel_ = nullptr;
    SaveIndicator* saveIndicator_ = nullptr;
    CommandLabelGroup* commandLabels_ = nullptr;
};
