#pragma once
// The board list page: every board of the open package as a small picture with its number and
// name, three to a row in package order, in a white window that scrolls a row at a time and
// always shows the current board after a change of it. A press asks for a board to be selected
// (its name turns red), a double click for it to be edited, a drag for the selected boards to
// move elsewhere, and the four arrows for the current board to move within the package: the view
// shows the document and never changes it; the commands carry out what it asks. The caption
// line names the package and tells where the current board stands and how many boards break
// the colour rules.
//
// The list has no height limit: only the rows in view are drawn, so a package of any size
// scrolls, selects and redraws alike.

#include <QImage>
#include <QWidget>

#include "core/text/Texts.h"

class BoardListCanvas;
class CommandLabelGroup;
class DocumentSignals;
class HotspotLabel;
class ImageControl;
class ListDragMove;
class ListScrollBar;
class ListStatusCaption;
class PackageDocument;
class SaveIndicator;

// The four arrows beside the list.
enum class ListMove { Up, Down, Left, Right };

class BoardListView : public QWidget {
    Q_OBJECT
public:
    // Follows the document through `notices`; `language` is read at every caption.
    BoardListView(QWidget* parent, const DocumentSignals& notices, const LanguageCode& language);

    // The board under (X, Y) of the whole list, or -1: nothing from X = 420 on (and nothing in
    // an empty package); a point past the last board gives the last board.
    int BoardAtPoint(int x, int y) const;

    // Scroll bar range from the board count, hidden while two rows hold every board; the
    // position stays where it was unless the current board would be out of view.
    void UpdateListScroll();
    // Scrolls just enough to show the current board and its name; nothing when they show.
    void ShowCurrentBoard();
    // The list follows the scroll bar: its top is -Position x 160.
    void ScrollListTo();
    // The list scrolled to its first rows, its last rows, or by `windows` times the rows its
    // window shows (negative: up), clamped to its ends; nothing while every board is in view.
    // The selection stays as it is.
    void ScrollToTop();
    void ScrollToEnd();
    void ScrollByWindows(int windows);

    // The caption line from the document and the language, and the list's numbers.
    void RefreshCaptions();

    // The list's top relative to the window onto it: 0, or minus the scroll offset.
    int ListTop() const;
    // What the window onto the list shows now, 433 x 345.
    QImage RenderedList();

    ListScrollBar* ScrollBar() const { return scrollBar_; }
    SaveIndicator* SaveIndicatorWidget() const { return saveIndicator_; }
    CommandLabelGroup* CommandLabels() const { return commandLabels_; }

signals:
    void editBoardClicked();
    void newBoardClicked();
    void deleteBoardClicked();
    void renameBoardClicked();
    void savePackageClicked();
    void editPackageInfoClicked();
    void copyBoardClicked();
    void pasteBoardClicked();
    void moveClicked(ListMove move);
    // A press of any button on the list, and a left double click: the board under it, or -1,
    // and the keys held (Shift extends the selection, Ctrl adds or takes out one board). A plain
    // left press on a board of a selection of several keeps them all, so that they can be
    // dragged: it is told at the release instead, when no drag came between.
    void boardPressed(int index, Qt::KeyboardModifiers modifiers);
    void boardDoubleClicked(int index);
    // The selected boards were dragged in front of board `before` of the list as it is now (the
    // board count: after the last board).
    void boardsDropped(int before);
    // A press on the page's pictures or on the list: closes an open drop-down menu.
    void skinPressed();

private:
    void BuildChildren();
    void BuildList();
    // Boards first .. last changed: a change across rows (a board added or deleted, a move by
    // a row) sets the scroll bar again; one within a row repaints the boards' slots.
    void BoardsChanged(int first, int last);
    void SelectionChanged(int previous, int current);
    void ListPressed(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void ListReleased(Qt::MouseButton button);
    // The board number and rule-breaking count at the caption line's end; the package caption
    // is fitted again only when `refit` or when they need another width.
    void RefreshStatus(bool refit);
    const PackageDocument& document_;
    const LanguageCode& language_;
    int shownBoardCount_ = 0;
    // The board a plain press left selected with others, told at the release; -1 for none.
    int pressToTellAtRelease_ = -1;

    ImageControl* pagePicture_ = nullptr;
    HotspotLabel* packageCaption_ = nullptr;
    ListStatusCaption* status_ = nullptr;
    QWidget* viewport_ = nullptr;
    BoardListCanvas* canvas_ = nullptr;
    ListScrollBar* scrollBar_ = nullptr;
    ListDragMove* drag_ = nullptr;
    SaveIndicator* saveIndicator_ = nullptr;
    CommandLabelGroup* commandLabels_ = nullptr;
};
