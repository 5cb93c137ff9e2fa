// The main window's keyboard: every key press of the window is seen here before the control
// that has the focus, and the keyboard table decides what it does.

#include <QGuiApplication>
#include <QKeyEvent>

#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/widgets/CommandLabelGroup.h"
#include "gui/window/KeyboardTable.h"
#include "gui/window/MainWindow.h"

// Only key presses for widgets inside this window reach HandleKey; other events, and keys for
// other top-level windows, go to the base filter.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this)
            return HandleKey(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::HandleKey(QKeyEvent* event)
{
    // The context is read before the command runs, so the table judges the key by the view and
    // selection at the moment of the press.
    const KeyContext context{state_.viewMode, store_.currentIndex(), store_.BoardCount()};
    // A held button makes the Alt and Ctrl rows miss: Ctrl+C during a mouse drag is not a copy.
    const bool mouseButtonHeld = QGuiApplication::mouseButtons() != Qt::NoButton;
    const KeyMatch match = MatchKey(event->key(), event->modifiers(), mouseButtonHeld, context);
    // Rows are three boards wide: from index 4, Down selects 7 and Up selects 1.
    const int current = store_.currentIndex();
    switch (match.command) {
    // None and Nothing run no command; only consumed tells them apart.
    case KeyCommand::None:
    case KeyCommand::Nothing:
        break;
    case KeyCommand::OpenHelp:
        OpenHelp();
        break;
    case KeyCommand::SavePackage:
        SavePackage();
        break;
    case KeyCommand::EditBoard:
        EditBoard();
        break;
    case KeyCommand::NewBoard:
        NewBoard();
        break;
    case KeyCommand::DeleteBoard:
        DeleteBoard();
        break;
    case KeyCommand::RenameBoard:
        RenameBoard();
        break;
    case KeyCommand::SaveBoard:
        SaveBoard();
        break;
    case KeyCommand::EndEdit:
        EndEdit();
        break;
    case KeyCommand::CopyBoard:
        CopyBoard();
        break;
    case KeyCommand::PasteBoard:
        PasteBoard();
        break;
    case KeyCommand::SelectBoardBelow:
        listView_->SelectBoard(current + 3);
        break;
    case KeyCommand::SelectBoardAbove:
        listView_->SelectBoard(current - 3);
        break;
    case KeyCommand::SelectBoardLeft:
        listView_->SelectBoard(current - 1);
        break;
    case KeyCommand::SelectBoardRight:
        listView_->SelectBoard(current + 1);
        break;
    }
    // False lets the key reach the watched widget, as after F1 or an arrow, which act and still
    // pass on.
    return match.consumed;
}
