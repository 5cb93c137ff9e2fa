#pragma once
// The main window's keyboard: which registered command a key press starts and whether the key
// is used up. The commands' keys are tried in the order the commands were registered and the
// first that matches decides; a used-up key goes no further, whether or not its command is
// available. Alt+F4 is used up without a command: it never closes the window.

#include <Qt>
#include <optional>

#include "gui/commands/CommandRegistry.h"

struct KeyMatch {
    std::optional<CommandId> command;  // nothing: no command's key
    bool consumed = false;
};

// `mouseButtonHeld` makes the exactly-one-modifier keys miss, as another modifier or Shift
// does; letters are matched by their key whatever Caps Lock is.
KeyMatch MatchKey(const CommandRegistry& registry, int key, Qt::KeyboardModifiers modifiers, bool mouseButtonHeld);
