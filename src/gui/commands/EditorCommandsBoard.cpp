// EditorCommands' board commands: edit, new, delete, rename, save and leave a board, the
// editor's grid and shifts.

#include "core/text/ListTexts.h"
#include "core/text/RuleFindingText.h"
#include "gui/widgets/AnsiText.h"
#include "gui/commands/EditorCommands.h"

void EditorCommands::EditBoard()
{
    document_.BeginEditingBoard(document_.CurrentIndex());
}

void EditorCommands::EditBoardAt(int index)
{
    SelectBoard(index);
    Run(CommandId::EditBoard);
}

// Only the list offers a new board, and no board is being edited there, so there is nothing
// to ask about first; a cancelled name returns to the list.
void EditorCommands::NewBoard()
{
    const QString proposed =
        QString::fromStdU16String(MessageText(Message::NewBoardName, state_.language, document_.BoardCount()));
    if (const std::optional<std::string> name = user_.AskBoardName(proposed))
        document_.BeginNewBoard(*name);
}

// One question for all the selected boards; undo brings them back together.
void EditorCommands::DeleteBoard()
{
    const int count = document_.SelectedCount();
    const Answer answer = count > 1 ? user_.Ask(Message::ConfirmDeleteBoards, MessageIcon::Information,
                                                QString::fromStdU16String(SelectedBoardsText(count, state_.language)))
                                    : user_.Ask(Message::ConfirmDeleteBoard, MessageIcon::Information);
    if (answer == Answer::Yes)
        document_.DeleteSelectedBoards();
}

void EditorCommands::RenameBoard()
{
    const int current = document_.CurrentIndex();
    const QString shown = AnsiToQString(document_.BoardAt(current).name);
    if (const std::optional<std::string> name = user_.AskBoardName(shown))
        document_.RenameBoard(current, *name);
}

bool EditorCommands::SaveBoard()
{
    const BoardVerdict verdict = document_.AcceptEditedBoard();
    if (verdict.empty) {
        user_.Tell(Message::BoardEmpty, MessageIcon::Warning);
        return false;
    }
    if (!verdict.Ok()) {
        user_.Tell(Message::BoardIncorrect, MessageIcon::Warning, RuleFinding(*verdict.diagnosis));
        screen_.ShowRefusedCells();
        return false;
    }
    return true;
}

QString EditorCommands::RuleFinding(const BoardDiagnosis& diagnosis) const
{
    return QString::fromStdU16String(RuleFindingText(diagnosis, state_.language));
}

void EditorCommands::EndEdit()
{
    LeaveEditor();
}

void EditorCommands::PaintCell(int x, int y, CellCode code, PaintStroke stroke)
{
    if (InEditor())
        document_.PaintCell(x, y, code, stroke);
}

void EditorCommands::ShiftBoard(ShiftDirection direction)
{
    document_.ShiftBoard(direction);
}
