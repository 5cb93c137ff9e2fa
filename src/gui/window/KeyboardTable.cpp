/*
 * Turns a key press, its modifiers and the view into a command plus a consumed flag. Consumed and
 * Passed turn a command that cannot act into Nothing or None, so a passed key still reaches the
 * focused control.
 */
#include "gui/window/KeyboardTable.h"

namespace {

// The modifiers that count: the keypad flag only says where a key lies.
Qt::KeyboardModifiers Held(Qt::KeyboardModifiers modifiers)
{
    // Shift stays in the result, so Shift together with Alt or Ctrl misses every modifier row.
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

KeyMatch Consumed(bool acts, KeyCommand command)
{
    return {acts ? command : KeyCommand::Nothing, true};
}

KeyMatch Passed(bool acts, KeyCommand command)
{
    return {acts ? command : KeyCommand::None, false};
}

} // namespace

KeyMatch MatchKey(int key, Qt::KeyboardModifiers modifiers, bool mouseButtonHeld, const KeyContext& context)
{
    const Qt::KeyboardModifiers held = Held(modifiers);
    // Equality, not a bit test: Ctrl+Alt+S is neither, so it ends as None and is not consumed.
    const bool exactlyAlt = held == Qt::AltModifier && !mouseButtonHeld;
    const bool exactlyCtrl = held == Qt::ControlModifier && !mouseButtonHeld;
    const bool editor = context.viewMode == ViewMode::BoardEditor;
    const bool list = context.viewMode == ViewMode::BoardList;
    const int current = context.currentIndex;
    const int count = context.boardCount;

    if (key == Qt::Key_F4 && exactlyAlt)
        return Consumed(false, KeyCommand::Nothing);
    // F1 ignores modifiers and view: it always opens help and passes on.
    if (key == Qt::Key_F1)
        return Passed(true, KeyCommand::OpenHelp);
    // Without a package open, Ctrl+S is used up as Nothing.
    if (key == Qt::Key_S && exactlyCtrl)
        return Consumed(editor || list, KeyCommand::SavePackage);
    if (key == Qt::Key_E && exactlyAlt)
        return Consumed(list, KeyCommand::EditBoard);
    if (key == Qt::Key_N && exactlyAlt)
        return Consumed(list, KeyCommand::NewBoard);
    if ((key == Qt::Key_U || key == Qt::Key_D) && exactlyAlt)
        return Consumed(list, KeyCommand::DeleteBoard);
    if ((key == Qt::Key_Z || key == Qt::Key_H) && exactlyAlt)
        return Consumed(list, KeyCommand::RenameBoard);
    // Alt+S saves the board only in the editor; in the list it is used up as Nothing.
    if (key == Qt::Key_S && exactlyAlt)
        return Consumed(editor, KeyCommand::SaveBoard);
    if ((key == Qt::Key_T || key == Qt::Key_O) && exactlyAlt)
        return Consumed(editor, KeyCommand::EndEdit);
    if (key == Qt::Key_C && exactlyCtrl)
        return Consumed(list, KeyCommand::CopyBoard);
    if (key == Qt::Key_V && exactlyCtrl)
        return Consumed(list, KeyCommand::PasteBoard);
    // The list shows three boards to a row, so Up and Down move by a row.
    if (key == Qt::Key_Down)
        return Passed(list && current + 3 < count, KeyCommand::SelectBoardBelow);
    if (key == Qt::Key_Up)
        return Passed(list && current >= 3, KeyCommand::SelectBoardAbove);
    if (key == Qt::Key_Left)
        return Passed(list && current > 0, KeyCommand::SelectBoardLeft);
    if (key == Qt::Key_Right)
        return Passed(list && current + 1 < count, KeyCommand::SelectBoardRight);
    // Other keys are None and not consumed.
    return {};
}
