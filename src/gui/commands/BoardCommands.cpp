// The board commands: edit, new, delete, rename, save and leave a board, the editor's grid and
// shifts, and the two questions that guard unsaved work.

#include "core/encoding/AnsiText.h"
#include "core/text/RuleFindingText.h"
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

void EditorCommands::DeleteBoard()
{
    if (user_.Ask(Message::ConfirmDeleteBoard, MessageIcon::Information) == Answer::Yes)
        document_.DeleteBoard(document_.CurrentIndex());
}

void EditorCommands::RenameBoard()
{
    const int current = document_.CurrentIndex();
    const QString shown = QString::fromStdU16String(AnsiToUtf16(document_.BoardAt(current).name));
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
    if (ConfirmLeaveEditor())
        ShowAfterEditor();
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

bool EditorCommands::ConfirmLeaveEditor()
{
    if (!document_.IsBoardModified()) {
        ShowAfterEditor();
        return true;
    }
    switch (user_.Ask(Message::BoardChanged, MessageIcon::Question)) {
    case Answer::Yes:
        // A board that is refused stays in the editor instead of being lost on the way.
        return SaveBoard();
    case Answer::No: ShowAfterEditor(); return true;
    case Answer::Cancel: break;
    }
    return false;
}

bool EditorCommands::ConfirmDiscardPackage()
{
    if (!document_.IsPackageModified())
        return true;
    switch (user_.Ask(Message::PackageChanged, MessageIcon::Question)) {
    case Answer::Yes: return SavePackage();
    case Answer::No: return true;
    case Answer::Cancel: break;
    }
    return false;
}

// The list follows, also an empty one of a package from a file; the start screen for a new
// package whose only board, never stored, was just dropped.
void EditorCommands::ShowAfterEditor()
{
    document_.DiscardEditedBoard();
}
