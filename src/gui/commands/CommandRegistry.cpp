/*
 * Keeps the commands in registration order, refusing a repeated id or a key chord an earlier
 * command already covers. Run and IsAvailable both look a command up by id with a linear search,
 * and a command runs only when its availability rule says so.
 */
#include "gui/commands/CommandRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Two chords clash when their keys match and their modifiers are equal or either is Any. For
// example, a chord for F1 with Any overlaps Ctrl+F1.
bool Overlap(const KeyChord& a, const KeyChord& b)
{
    return a.key == b.key && (a.modifiers == b.modifiers || a.modifiers == KeyModifiers::Any || b.modifiers == KeyModifiers::Any);
}

}  // namespace

void CommandRegistry::Register(Command command)
{
    const std::string which = "command " + std::to_string(static_cast<int>(command.id));
    if (Find(command.id))
        throw std::logic_error(which + " is registered twice");
    for (const KeyChord& chord : command.keys)
        for (const Command& earlier : commands_)
            if (std::any_of(earlier.keys.begin(), earlier.keys.end(), [&](const KeyChord& k) { return Overlap(k, chord); }))
                throw std::logic_error(which + " takes key " + std::to_string(chord.key) + " of command "
                                       + std::to_string(static_cast<int>(earlier.id)));
    commands_.push_back(std::move(command));
}

const Command* CommandRegistry::Find(CommandId id) const
{
    const auto found = std::find_if(commands_.begin(), commands_.end(), [id](const Command& c) { return c.id == id; });
    // Gives null for an unregistered id, so Run and IsAvailable report false for it.
    return found == commands_.end() ? nullptr : &*found;
}

bool CommandRegistry::IsAvailable(CommandId id) const
{
    const Command* command = Find(id);
    return command && command->available();
}

bool CommandRegistry::Run(CommandId id)
{
    const Command* command = Find(id);
    if (!command || !command->available())
        return false;
    // The action may register nothing, but copying it keeps it alive should it ever do so.
    const std::function<void()> action = command->action;
    action();
    return true;
}
