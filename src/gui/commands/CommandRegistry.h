#pragma once
// Every command registered once: its id, the keys that start it, the one rule for when it is
// available, and what it does. Labels, drop-down entries and keys reach a command only here.

#include <Qt>
#include <functional>
#include <optional>
#include <vector>

#include "gui/commands/CommandId.h"

// The modifiers a key must come with: exactly Alt, Ctrl or Shift (no second modifier, no mouse
// button held), exactly Ctrl and Shift, none at all (a mouse button may be held), or any.
enum class KeyModifiers { ExactlyAlt, ExactlyCtrl, ExactlyShift, ExactlyCtrlShift, None, Any };

struct KeyChord {
    int key = 0;
    KeyModifiers modifiers = KeyModifiers::Any;
    // A consumed key goes no further than the window, whether or not its command could run.
    bool consumed = true;
};

struct Command {
    CommandId id;
    std::vector<KeyChord> keys;
    std::function<bool()> available;
    std::function<void()> action;
};

class CommandRegistry : public CommandRunner {
public:
    // Registers a command; its keys are tried after those of the commands registered before.
    // Throws std::logic_error for an id registered before, or for a key that one of the
    // commands before already takes with the same modifiers (or with any): the later one
    // could never run by it.
    void Register(Command command);

    bool IsAvailable(CommandId id) const override;
    bool Run(CommandId id) override;

    // In the order of registration.
    const std::vector<Command>& Commands() const { return commands_; }

private:
    const Command* Find(CommandId id) const;

    std::vector<Command> commands_;
};
