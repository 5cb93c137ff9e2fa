#pragma once
// The board editor page: one board on a 10 x 10 grid, changed cell by cell with a current
// colour picked from the palette of the page's picture, and shifted a cell at a time.
//
// The view works on the store's working board and sets the state's boardModified; storing the
// board, leaving the editor and the questions are the main window's commands, reached through
// the signals below.

#include <QColor>
#include <QImage>
#include <QWidget>

#include "core/model/BoardShift.h"
#include "core/model/CellCode.h"

struct AppState;
class CommandLabelGroup;
class HotspotLabel;
class ImageControl;
class PackageStore;
class SaveIndicator;
class QMouseEvent;

class BoardEditorView : public QWidget {
    Q_OBJECT
public:
    BoardEditorView(QWidget* parent, PackageStore& store, AppState& state);

    // The editor on an empty board, for a new board.
    void StartNewBoard();
    // The editor on stored board `index`; the board being edited is not new.
    void OpenBoardEditor(int index);
    // Empty working board, empty grid, colour 1: the editor's state before any package.
    void ResetEditor();

    // Sets the current colour from the palette when (X, Y) of the page picture falls on a
    // swatch (colours 1 .. 10, 11 the eraser); elsewhere the colour stays.
    void PickColour(int x, int y);
    // A press at (X, Y) of the grid picture: sets and draws the cell under it to the current
    // colour, or empties it. Presses on the outer frame or beyond change nothing.
    void PaintCell(int x, int y, bool erase);
    // Moves every cell one step; refused (false) when a colour lies on the edge it moves towards.
    bool ShiftBoard(ShiftDirection direction);

    // Frames the cells that show why the colour rules refuse the working board, until the
    // next press on the grid or shift; nothing when the board passes.
    void ShowRefusedCells();
    bool showsRefusedCells() const { return showsRefusedCells_; }
    // The colour of those frames: unlike every tile.
    static QColor RefusedCellFrameColour() { return QColor(255, 0, 255); }

    CellCode currentColour() const { return currentColour_; }

    // The empty grid; the tiles of all working cells over it; the current colour's swatch.
    void DrawGridBackground();
    void DrawWorkingCells();
    void ShowCurrentColour();

    // The package and board caption lines.
    void SetCaptions(const QString& packageCaption, const QString& boardCaption);
    // The captions from the open package, the current board name and the language.
    void RefreshCaptions();

    SaveIndicator* saveIndicator() const { return saveIndicator_; }
    CommandLabelGroup* commandLabels() const { return commandLabels_; }
    // The grid as drawn, 200 x 200.
    const QImage& gridPicture() const;

signals:
    void saveBoardClicked();
    void endEditClicked();
    // A press on the page's pictures or the grid: closes an open drop-down menu.
    void skinPressed();

private:
    void BuildChildren();
    void GridPressed(QMouseEvent* event);
    void ShiftClicked(ShiftDirection direction);
    void DrawCell(int x, int y, CellCode code);

    PackageStore& store_;
    AppState& state_;
    void ClearRefusedCells();

    CellCode currentColour_ = FirstColour;
    bool showsRefusedCells_ = false;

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
