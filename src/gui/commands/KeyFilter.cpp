/*
 * Maps a key press to the first registered command whose chord matches the key and the modifiers
 * held, once the keypad flag is stripped. Alt+F4 is caught before any chord is looked at.
 */
#include "gui/commands/KeyFilter.h"

namespace {

// The modifiers that count: the keypad flag only says where a key lies.
Qt::KeyboardModifiers Held(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool ModifiersMatch(KeyModifiers wanted, Qt::KeyboardModifiers held, bool mouseButtonHeld)
{
    switch (wanted) {
    case KeyModifiers::ExactlyAlt: return held == Qt::AltModifier && !mouseButtonHeld;
    case KeyModifiers::ExactlyCtrl: return held == Qt::ControlModifier && !mouseButtonHeld;
    case KeyModifiers::ExactlyShift: return held == Qt::ShiftModifier && !mouseButtonHeld;
    case KeyModifiers::ExactlyCtrlShift: return held == (Qt::ControlModifier | Qt::ShiftModifier) && !mouseButtonHeld;
    // None ignores a held mouse button, unlike the exactly-one-modifier cases. Any accepts every
    // combination.
    case KeyModifiers::None: return held == Qt::NoModifier;
    case KeyModifiers::Any: return true;
    }
    return false;
}

}  // namespace

KeyMatch MatchKey(const CommandRegistry& registry, int key, Qt::KeyboardModifiers modifiers, bool mouseButtonHeld)
{
    const Qt::KeyboardModifiers held = Held(modifiers);
    // Checked ahead of the registry, so no command's chord can claim Alt+F4. It comes back used
    // up, with no command.
    if (key == Qt::Key_F4 && held == Qt::AltModifier && !mouseButtonHeld)
        return {std::nullopt, true};
    for (const Command& command : registry.Commands())
        for (const KeyChord& chord : command.keys)
            if (chord.key == key && ModifiersMatch(chord.modifiers, held, mouseButtonHeld))
                return {command.id, chord.consumed};
    // No chord matched: no command, and the key is not used up.
    return {};
}
