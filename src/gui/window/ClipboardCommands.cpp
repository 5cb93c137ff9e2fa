// Copy and paste of a board through the system clipboard, as plain text in the board's
// clipboard format.

#include <QClipboard>
#include <QGuiApplication>

#include "core/clipboard/BoardClipboardText.h"
#include "core/encoding/AnsiText.h"
#include "core/model/BoardRules.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/window/MainWindow.h"

namespace {

// The clipboard's text as the board format's 8-bit text, or nothing when it holds a
// character that code page 1250 cannot, which no board text written by a copy does.
std::optional<std::string> ClipboardText()
{
    const QString text = QGuiApplication::clipboard()->text();
    return TryUtf16ToAnsi(text.toStdU16String());
}

} // namespace

void MainWindow::CopyBoard()
{
    if (state_.viewMode != ViewMode::BoardList || !store_.IsValidIndex(store_.currentIndex()))
        return;
    const std::string text = BoardClipboardText(store_.board(store_.currentIndex()));
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(AnsiToUtf16(text)));
}

void MainWindow::PasteBoard()
{
    if (state_.viewMode != ViewMode::BoardList)
        return;
    const std::optional<std::string> text = ClipboardText();
    ClipboardRefusal why = ClipboardRefusal::NotABoard;
    const std::optional<Board> board = text ? ParseClipboardBoard(*text, &why) : std::nullopt;
    if (!board) {
        // A board whose name is too long to be saved and read back is refused, not cut.
        Ask(why == ClipboardRefusal::NameTooLong ? 18 : 11, MessageBoxKind::CloseOnly, MessageBoxIcon::Warning);
        return;
    }
    store_.ClearWorkingBoard();
    store_.SetWorkingCells(board->cells);
    const std::string previousName = state_.currentBoardName;
    state_.currentBoardName = board->name;
    if (!AcceptPastedBoard())
        state_.currentBoardName = previousName;
}

bool MainWindow::AcceptPastedBoard()
{
    if (store_.IsBoardEmpty()) {
        Ask(8, MessageBoxKind::CloseOnly, MessageBoxIcon::Warning);
        return false;
    }
    if (!ValidateBoard(store_.workingCells())) {
        Ask(14, MessageBoxKind::CloseOnly, MessageBoxIcon::Warning);
        return false;
    }
    store_.AppendBoard();
    store_.StoreWorkingBoard(state_.currentBoardName);
    state_.boardModified = false;
    state_.packageModified = true;
    listView_->DrawBoardList();
    state_.viewMode = ViewMode::BoardList;
    editorView_->hide();
    return true;
}
