// EditorCommands' guards of unsaved work: the questions asked before the edited board or the
// package would be lost, kept apart from what the answers make the commands do.

#include "gui/commands/EditorCommands.h"

namespace {

UnsavedWork FromAnswer(Answer answer)
{
    switch (answer) {
    case Answer::Yes: return UnsavedWork::Keep;
    case Answer::No: return UnsavedWork::Drop;
    case Answer::Cancel: break;
    }
    return UnsavedWork::Stay;
}

}  // namespace

UnsavedWork EditorCommands::AskAboutEditedBoard()
{
    if (!document_.IsBoardModified())
        return UnsavedWork::Drop;
    return FromAnswer(user_.Ask(Message::BoardChanged, MessageIcon::Question));
}

UnsavedWork EditorCommands::AskAboutPackage()
{
    if (!document_.IsPackageModified())
        return UnsavedWork::Drop;
    return FromAnswer(user_.Ask(Message::PackageChanged, MessageIcon::Question));
}

// The list follows, also an empty one of a package from a file; the start screen for a new
// package whose only board, never stored, was just dropped.
bool EditorCommands::LeaveEditor()
{
    switch (AskAboutEditedBoard()) {
    case UnsavedWork::Keep:
        // A board that is refused stays in the editor instead of being lost on the way.
        return SaveBoard();
    case UnsavedWork::Drop: document_.DiscardEditedBoard(); return true;
    case UnsavedWork::Stay: break;
    }
    return false;
}

// A failed save stays, so that nothing replaces a package that was not written.
bool EditorCommands::LetPackageGo()
{
    switch (AskAboutPackage()) {
    case UnsavedWork::Keep: return SavePackage();
    case UnsavedWork::Drop: return true;
    case UnsavedWork::Stay: break;
    }
    return false;
}
