#pragma once
// The main window's keyboard: which key starts which command, in which view, and whether the
// key is used up. The rows are tried in order and the first that matches decides; a used-up
// key goes no further, whether or not its command could act in the current view.

#include <Qt>

#include "gui/window/AppState.h"

enum class KeyCommand {
    None,         // the key is not the window's: it goes on to the focused control
    Nothing,      // used up without a command (Alt+F4, or a command key in the wrong view)
    OpenHelp,
    SavePackage,
    EditBoard,
    NewBoard,
    DeleteBoard,
    RenameBoard,
    SaveBoard,
    EndEdit,
    CopyBoard,
    PasteBoard,
    SelectBoardBelow,  // the arrows: the board one row or one place away
    SelectBoardAbove,
    SelectBoardLeft,
    SelectBoardRight,
};

struct KeyMatch {
    KeyCommand command = KeyCommand::None;
    bool consumed = false;
};

// What a key press means. `mouseButtonHeld` makes the exactly-one-modifier rows miss, as
// another modifier or Shift does; letters are matched by their key whatever Caps Lock is.
// The accelerator letters of both languages act whichever language is shown.
struct KeyContext {
    ViewMode viewMode = ViewMode::NoPackage;
    int currentIndex = -1;
    int boardCount = 0;
};
KeyMatch MatchKey(int key, Qt::KeyboardModifiers modifiers, bool mouseButtonHeld, const KeyContext& context);
