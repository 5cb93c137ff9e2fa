#pragma once
// The board list page: every board of the open package as a small picture with its name,
// three to a row in package order, in a white window that scrolls a row at a time. A press
// selects a board (its name turns red), a double click asks for it to be edited, and the four
// arrows move the current board within the package.
//
// The list has no height limit: only the rows in view are drawn, so a package of any size
// scrolls, selects and redraws alike.

#include <QImage>
#include <QWidget>
#include <string>

class BoardListCanvas;
class CommandLabelGroup;
class HotspotLabel;
class ImageControl;
class ListScrollBar;
class PackageStore;
class SaveIndicator;
struct AppState;

class BoardListView : public QWidget {
    Q_OBJECT
public:
    BoardListView(QWidget* parent, PackageStore& store, AppState& state);

    // Sets the scroll bar from the board count and the current board, redraws every board
    // and shows the page.
    void DrawBoardList();
    // Redraws a board's picture and name, or only its name (red for the current board).
    void DrawThumbnail(int index);
    void DrawBoardName(int index);
    // Gives the board a new name and redraws it.
    void RenameListedBoard(int index, const std::string& text);

    // The board under (X, Y) of the whole list, or -1: nothing from X = 420 on (and nothing in
    // an empty package); a point past the last board gives the last board.
    int BoardAtPoint(int x, int y) const;
    // Makes `index` the current board: its name turns red, the former one's black, and its name
    // becomes the current board name. Never scrolls.
    void SelectBoard(int index);
    void SelectBoardAtPoint(int x, int y);

    // Scroll bar range and position from the board count and the current board; hidden while
    // two rows hold every board.
    void UpdateListScroll();
    // The list follows the scroll bar: its top is -Position x 160.
    void ScrollListTo();

    // Moves of the current board by one place or one row. A move that is carried out redraws
    // what it changed and marks the package modified; one beyond the ends does nothing.
    bool MoveBoardUp();
    bool MoveBoardDown();
    bool MoveBoardLeft();
    bool MoveBoardRight();

    // The package caption line.
    void SetCaption(const QString& packageCaption);
    void RefreshCaptions();

    // The list's top relative to the window onto it: 0, or minus the scroll offset.
    int listTop() const;
    // What the window onto the list shows now, 433 x 345.
    QImage RenderedList();

    ListScrollBar* scrollBar() const { return scrollBar_; }
    SaveIndicator* saveIndicator() const { return saveIndicator_; }
    CommandLabelGroup* commandLabels() const { return commandLabels_; }

signals:
    void editBoardClicked();
    void newBoardClicked();
    void deleteBoardClicked();
    void renameBoardClicked();
    void savePackageClicked();
    void editPackageInfoClicked();
    void copyBoardClicked();
    void pasteBoardClicked();
    // A left double click on the list; the board under it is already selected.
    void boardDoubleClicked();
    // A press on the page's pictures or on the list: closes an open drop-down menu.
    void skinPressed();

private:
    void BuildChildren();
    void BuildList();

    PackageStore& store_;
    AppState& state_;

    ImageControl* pagePicture_ = nullptr;
    HotspotLabel* packageCaption_ = nullptr;
    QWidget* viewport_ = nullptr;
    BoardListCanvas* canvas_ = nullptr;
    ListScrollBar* scrollBar_ = nullptr;
    SaveIndicator* saveIndicator_ = nullptr;
    CommandLabelGroup* commandLabels_ = nullptr;
};
