#include "gui/commands/CommandRegistry.h"

#include <algorithm>

void CommandRegistry::Register(Command command)
{
    commands_.push_back(std::move(command));
}

const Command* CommandRegistry::Find(CommandId id) const
{
    const auto found = std::find_if(commands_.begin(), commands_.end(), [id](const Command& c) { return c.id == id; });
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
