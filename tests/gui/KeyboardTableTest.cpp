// The keyboard by view mode: which keys start commands, which are used up, and the bounds of
// the arrow selection; a key acts when its command is available.

#include <gtest/gtest.h>

#include "FakeInteraction.h"
#include <QKeySequence>
#include <map>

#include "core/text/Texts.h"
#include "gui/commands/KeyFilter.h"

namespace {

// Short names for Qt's modifier flags, so that each row below reads as a chord such as Ctrl |
// Shift.
constexpr auto Alt = Qt::AltModifier;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto NoKeys = Qt::NoModifier;

// KeyCase is one row of the table: a key and modifiers pressed in a view mode, on a list of
// boardCount boards whose current index is currentIndex. command is the command expected to
// actually run, meaning it is matched and available. consumed says whether the key is used up.
// Rows that leave the last three fields out use board 0 of 6 and no mouse button.
struct KeyCase {
    const char* why;
    int key;
    Qt::KeyboardModifiers modifiers;
    ViewMode mode;
    std::optional<CommandId> command;  // nothing: no command runs
    bool consumed;
    // A currentIndex of -1 together with a boardCount of 0 stands for an empty list. Such rows
    // expect Enter, F2 and Ctrl+G to run nothing, while Page Down still scrolls.
    int currentIndex = 0;
    int boardCount = 6;
    // Passed straight to MatchKey. With a button held, Ctrl+Q and Alt+E go unmatched and
    // unconsumed, yet a colour key still chooses its colour.
    bool mouseButtonHeld = false;
};

TEST(KeyboardTable, MatchesTheRowsInOrderByViewMode)
{
    using enum ViewMode;
    using enum CommandId;
    // None and Nothing are both empty optionals and compare alike. The two names only tell the
    // rows apart: None marks a key no command takes, and Nothing marks a key a command takes that
    // cannot run in that state, which is often still used up.
    const std::optional<CommandId> None;
    const std::optional<CommandId> Nothing;
    // The arrow rows fix the step between rows. Up from 3 reaches 0 but from 2 has nowhere to go.
    // Down from 3 of 7 reaches 6, but from 4 of 7 it would pass index 6. So Up and Down move 3
    // indices here, and the edges refuse instead of clamping.
    const KeyCase cases[] = {
        {"Alt+F4 never closes", Qt::Key_F4, Alt, BoardList, Nothing, true},
        {"F4 alone is not ours", Qt::Key_F4, NoKeys, BoardList, None, false},
        {"F1 with any modifier opens help and goes on", Qt::Key_F1, Shift | Ctrl, NoPackage, OpenHelp, false},
        {"Ctrl+S saves in the list", Qt::Key_S, Ctrl, BoardList, SavePackage, true},
        {"Ctrl+S saves in the editor", Qt::Key_S, Ctrl, BoardEditor, SavePackage, true},
        {"Ctrl+S with no package is used up", Qt::Key_S, Ctrl, NoPackage, Nothing, true},
        {"Ctrl+Shift+S saves as in the list", Qt::Key_S, Ctrl | Shift, BoardList, SavePackageAs, true},
        {"Ctrl+Shift+S saves as in the editor", Qt::Key_S, Ctrl | Shift, BoardEditor, SavePackageAs, true},
        {"Ctrl+Shift+S with no package is used up", Qt::Key_S, Ctrl | Shift, NoPackage, Nothing, true},
        {"Ctrl+Alt+S is not ours", Qt::Key_S, Ctrl | Alt, BoardList, None, false},
        {"Ctrl+N new package with no package", Qt::Key_N, Ctrl, NoPackage, NewPackage, true},
        {"Ctrl+N new package in the editor", Qt::Key_N, Ctrl, BoardEditor, NewPackage, true},
        {"Ctrl+Shift+N is not ours", Qt::Key_N, Ctrl | Shift, BoardList, None, false},
        {"Ctrl+O opens in the list", Qt::Key_O, Ctrl, BoardList, OpenPackage, true},
        {"Ctrl+O opens with no package", Qt::Key_O, Ctrl, NoPackage, OpenPackage, true},
        {"Ctrl+Q quits in the editor", Qt::Key_Q, Ctrl, BoardEditor, QuitProgram, true},
        {"Ctrl+Q quits with no package", Qt::Key_Q, Ctrl, NoPackage, QuitProgram, true},
        {"Ctrl+Q with a mouse button held", Qt::Key_Q, Ctrl, BoardList, None, false, 0, 6, true},
        {"Alt+E edits in the list", Qt::Key_E, Alt, BoardList, EditBoard, true},
        {"Alt+E in the editor does nothing", Qt::Key_E, Alt, BoardEditor, Nothing, true},
        {"Shift+Alt+E does nothing anywhere", Qt::Key_E, Alt | Shift, BoardList, None, false},
        {"Alt+E with a mouse button held", Qt::Key_E, Alt, BoardList, None, false, 0, 6, true},
        {"Alt+N new board", Qt::Key_N, Alt, BoardList, NewBoard, true},
        {"Alt+N in the editor", Qt::Key_N, Alt, BoardEditor, Nothing, true},
        {"Alt+U delete (Polish)", Qt::Key_U, Alt, BoardList, DeleteBoard, true},
        {"Alt+D delete (English)", Qt::Key_D, Alt, BoardList, DeleteBoard, true},
        {"Alt+Z rename (Polish)", Qt::Key_Z, Alt, BoardList, RenameBoard, true},
        {"Alt+H rename (English)", Qt::Key_H, Alt, BoardList, RenameBoard, true},
        {"Alt+S saves the board in the editor", Qt::Key_S, Alt, BoardEditor, SaveBoard, true},
        {"Alt+S in the list does nothing", Qt::Key_S, Alt, BoardList, Nothing, true},
        {"Alt+T ends editing (English)", Qt::Key_T, Alt, BoardEditor, EndEdit, true},
        {"Alt+O ends editing (Polish)", Qt::Key_O, Alt, BoardEditor, EndEdit, true},
        {"Alt+T in the list does nothing", Qt::Key_T, Alt, BoardList, Nothing, true},
        {"Ctrl+C copies in the list", Qt::Key_C, Ctrl, BoardList, CopyBoard, true},
        {"Ctrl+C in the editor", Qt::Key_C, Ctrl, BoardEditor, Nothing, true},
        {"Ctrl+V pastes in the list", Qt::Key_V, Ctrl, BoardList, PasteBoard, true},
        {"Ctrl+V in the editor", Qt::Key_V, Ctrl, BoardEditor, Nothing, true},
        {"Ctrl+Z with nothing to undo is used up", Qt::Key_Z, Ctrl, BoardList, Nothing, true},
        {"Ctrl+Y with nothing to redo is used up", Qt::Key_Y, Ctrl, BoardEditor, Nothing, true},
        {"Ctrl+Shift+Z with nothing to redo is used up", Qt::Key_Z, Ctrl | Shift, BoardList, Nothing, true},
        {"Ctrl+Alt+Z is not ours", Qt::Key_Z, Ctrl | Alt, BoardList, None, false},
        {"a letter without a modifier", Qt::Key_E, NoKeys, BoardList, None, false},
        // The list's Enter, Delete and F2, as Alt+E, Alt+D and Alt+H, on the current board only.
        {"Enter edits in the list", Qt::Key_Return, NoKeys, BoardList, EditBoard, false},
        {"keypad Enter edits in the list", Qt::Key_Enter, Qt::KeypadModifier, BoardList, EditBoard, false},
        {"Enter in the editor does nothing", Qt::Key_Return, NoKeys, BoardEditor, Nothing, false},
        {"Enter in an empty list does nothing", Qt::Key_Return, NoKeys, BoardList, Nothing, false, -1, 0},
        {"Ctrl+Enter is not ours", Qt::Key_Return, Ctrl, BoardList, None, false},
        {"Delete deletes in the list", Qt::Key_Delete, NoKeys, BoardList, DeleteBoard, false, 5},
        {"Delete in the editor does nothing", Qt::Key_Delete, NoKeys, BoardEditor, Nothing, false},
        {"Delete with no package does nothing", Qt::Key_Delete, NoKeys, NoPackage, Nothing, false},
        {"Shift+Delete is not ours", Qt::Key_Delete, Shift, BoardList, None, false},
        {"F2 renames in the list", Qt::Key_F2, NoKeys, BoardList, RenameBoard, false},
        {"F2 in the editor does nothing", Qt::Key_F2, NoKeys, BoardEditor, Nothing, false},
        {"F2 in an empty list does nothing", Qt::Key_F2, NoKeys, BoardList, Nothing, false, -1, 0},
        {"Escape is not ours", Qt::Key_Escape, NoKeys, BoardList, None, false},
        // Arrows with 6 boards, then 7.
        {"Up from index 3 reaches 0", Qt::Key_Up, NoKeys, BoardList, SelectBoardAbove, false, 3},
        {"Up from index 2 does nothing", Qt::Key_Up, NoKeys, BoardList, None, false, 2},
        {"Down from index 4 of 7 does nothing", Qt::Key_Down, NoKeys, BoardList, None, false, 4, 7},
        {"Down from index 3 of 7 reaches 6", Qt::Key_Down, NoKeys, BoardList, SelectBoardBelow, false, 3, 7},
        {"Left from 0 does nothing", Qt::Key_Left, NoKeys, BoardList, None, false, 0},
        {"Left from 1", Qt::Key_Left, NoKeys, BoardList, SelectBoardLeft, false, 1},
        {"Shift+Left from 1 extends the selection", Qt::Key_Left, Shift, BoardList, ExtendSelectionLeft, false, 1},
        {"Shift+Down from index 3 of 7 extends it", Qt::Key_Down, Shift, BoardList, ExtendSelectionBelow, false, 3, 7},
        {"Shift+Up from index 2 does nothing", Qt::Key_Up, Shift, BoardList, None, false, 2},
        {"Ctrl+Left is not ours", Qt::Key_Left, Ctrl, BoardList, None, false, 1},
        {"Ctrl+A selects every board", Qt::Key_A, Ctrl, BoardList, SelectAllBoards, true},
        {"Ctrl+A in the editor", Qt::Key_A, Ctrl, BoardEditor, Nothing, true},
        {"Ctrl+G goes to a board", Qt::Key_G, Ctrl, BoardList, GoToBoard, true},
        {"Ctrl+G in an empty list", Qt::Key_G, Ctrl, BoardList, Nothing, true, -1, 0},
        {"Ctrl+F finds a board", Qt::Key_F, Ctrl, BoardList, FindBoard, true},
        {"Ctrl+F in the editor", Qt::Key_F, Ctrl, BoardEditor, Nothing, true},
        {"F3 finds the next board", Qt::Key_F3, NoKeys, BoardList, FindNextBoard, false},
        {"Shift+F3 finds the previous board", Qt::Key_F3, Shift, BoardList, FindPreviousBoard, false},
        {"Ctrl+F3 is not ours", Qt::Key_F3, Ctrl, BoardList, None, false},
        {"F8 with no board breaking the rules does nothing", Qt::Key_F8, NoKeys, BoardList, Nothing, false},
        {"Shift+F8 likewise", Qt::Key_F8, Shift, BoardList, Nothing, false},
        {"Right from the last does nothing", Qt::Key_Right, NoKeys, BoardList, None, false, 5},
        {"Right from 4", Qt::Key_Right, NoKeys, BoardList, SelectBoardRight, false, 4},
        {"arrows in the editor are not ours", Qt::Key_Right, NoKeys, BoardEditor, None, false, 0},
        // Colour keys, in the editor only, going on to the focused control.
        {"1 chooses colour 1", Qt::Key_1, NoKeys, BoardEditor, ChooseColour1, false},
        {"9 chooses colour 9", Qt::Key_9, NoKeys, BoardEditor, ChooseColour9, false},
        {"0 chooses colour 10", Qt::Key_0, NoKeys, BoardEditor, ChooseColour10, false},
        {"minus chooses the eraser", Qt::Key_Minus, NoKeys, BoardEditor, ChooseEraser, false},
        {"a colour key while painting", Qt::Key_5, NoKeys, BoardEditor, ChooseColour5, false, 0, 6, true},
        {"Ctrl+1 is not a colour key", Qt::Key_1, Ctrl, BoardEditor, None, false},
        {"Alt+0 is not a colour key", Qt::Key_0, Alt, BoardEditor, None, false},
        {"a colour key in the list does nothing", Qt::Key_3, NoKeys, BoardList, Nothing, false},
        // The list's scrolling keys, with any modifiers, go on like the arrows; a short list too.
        {"Home scrolls the list", Qt::Key_Home, NoKeys, BoardList, ScrollListToTop, false},
        {"Ctrl+End scrolls the list", Qt::Key_End, Ctrl, BoardList, ScrollListToEnd, false, 0, 300},
        {"Page Up scrolls the list", Qt::Key_PageUp, NoKeys, BoardList, ScrollListWindowUp, false, 0, 300},
        {"Shift+Page Down scrolls the list", Qt::Key_PageDown, Shift, BoardList, ScrollListWindowDown, false},
        {"Page Down in an empty package", Qt::Key_PageDown, NoKeys, BoardList, ScrollListWindowDown, false, -1, 0},
        {"Home in the editor is not ours", Qt::Key_Home, NoKeys, BoardEditor, None, false},
        {"Page Up with no package is not ours", Qt::Key_PageUp, NoKeys, NoPackage, None, false},
    };
    // A fresh bench for each row, so no state carries from one row to the next. The list is opened
    // with the row's count and index first, and then the row's view mode is set.
    for (const KeyCase& c : cases) {
        CommandBench bench;
        bench.OpenList(c.boardCount, c.currentIndex);
        bench.PutInView(c.mode);
        // MatchKey only looks the chord up in the registry and reports the command and whether the
        // key is used up. Nothing is run here.
        const KeyMatch match = MatchKey(bench.commands.Registry(), c.key, c.modifiers, c.mouseButtonHeld);
        // A match counts as running only when the registry says its command is available now. For
        // example, Ctrl+S with no package matches SavePackage and is consumed, but SavePackage is
        // unavailable, so the row expects Nothing.
        const bool runs = match.command && bench.commands.Registry().IsAvailable(*match.command);
        // Non-running matches are reduced to nullopt, so the expected value is compared only
        // against commands that would really run.
        EXPECT_EQ(runs ? match.command : std::nullopt, c.command) << c.why;
        EXPECT_EQ(match.consumed, c.consumed) << c.why;
    }
}

TEST(KeyboardTable, TheKeypadFlagIsNotAModifier)
{
    // A bare bench with no list opened. Ctrl+S is still matched as SavePackage with the keypad
    // flag set, because MatchKey compares modifiers without that flag.
    CommandBench bench;
    const KeyMatch match = MatchKey(bench.commands.Registry(), Qt::Key_S, Qt::ControlModifier | Qt::KeypadModifier, false);
    EXPECT_EQ(match.command, CommandId::SavePackage);
    // The keypad's digits choose colours as the others do.
    bench.PutInView(ViewMode::BoardEditor);
    // In the editor, keypad 7 maps to the same command as the main-row 7.
    const KeyMatch digit = MatchKey(bench.commands.Registry(), Qt::Key_7, Qt::KeypadModifier, false);
    ASSERT_EQ(digit.command, CommandId::ChooseColour7);
    // Run returns true when the command ran, and the bench's screen records the colour it was told
    // to choose.
    EXPECT_TRUE(bench.commands.Run(*digit.command));
    EXPECT_EQ(bench.screen.colourChosen, 7);
}

// A command registered twice, or a key an earlier command already takes, could never run by it.
TEST(KeyboardTable, ADuplicateIdOrKeyIsRefused)
{
    // nothing is every command's action and always its availability test. Every command is
    // therefore available, and only Register's rules of uniqueness decide each case.
    const auto nothing = [] {};
    const auto always = [] { return true; };
    const struct {
        const char* why;
        CommandId id;
        KeyChord key;
        bool refused;
    } cases[] = {
        {"the same id", CommandId::Undo, {Qt::Key_F5, KeyModifiers::None, true}, true},
        {"the same key and modifiers", CommandId::Redo, {Qt::Key_Z, KeyModifiers::ExactlyCtrl, true}, true},
        {"the key with any modifiers", CommandId::Redo, {Qt::Key_Z, KeyModifiers::Any, true}, true},
        {"the key with other modifiers", CommandId::Redo, {Qt::Key_Z, KeyModifiers::ExactlyAlt, true}, false},
        {"another key", CommandId::Redo, {Qt::Key_Y, KeyModifiers::ExactlyCtrl, true}, false},
    };
    for (const auto& c : cases) {
        CommandRegistry registry;
        // Each case starts a fresh registry holding Undo on exactly Ctrl+Z, then registers its own
        // command. The same id Undo is refused even on F5. Z with Any modifiers overlaps Ctrl+Z
        // and is refused. Z with exactly Alt and Ctrl+Y do not overlap.
        registry.Register({CommandId::Undo, {{Qt::Key_Z, KeyModifiers::ExactlyCtrl, true}}, always, nothing});
        if (c.refused)
            EXPECT_THROW(registry.Register({c.id, {c.key}, always, nothing}), std::logic_error) << c.why;
        else
            EXPECT_NO_THROW(registry.Register({c.id, {c.key}, always, nothing})) << c.why;
    }
    // A refused command is not registered.
    CommandRegistry registry;
    // The overlap test works both ways. Here the earlier command takes Z with Any modifiers, so a
    // later Z with no modifiers is refused as well.
    registry.Register({CommandId::Undo, {{Qt::Key_Z, KeyModifiers::Any, true}}, always, nothing});
    EXPECT_THROW(registry.Register({CommandId::Redo, {{Qt::Key_Z, KeyModifiers::None, true}}, always, nothing}),
                 std::logic_error);
    // Register throws before it stores anything, so only Undo is listed afterwards.
    EXPECT_EQ(registry.Commands().size(), 1u);
}

// The captions that name a key are fixed texts with their own runs of blanks; the key they
// end with is the first key the command table gives the command the control runs.
TEST(KeyboardTable, CaptionsNameTheKeysOfTheCommandTable)
{
    // The caption controls that end with a shortcut, each mapped to the command whose key it must
    // name. Both save captions name SavePackage's key.
    const std::map<std::string_view, CommandId> commandOf = {
        {"LzapiszZmiany", CommandId::SavePackage}, {"LZapiszZestaw", CommandId::SavePackage},
        {"LKopiujPlansze", CommandId::CopyBoard},  {"LWklejPlansze", CommandId::PasteBoard},
        {"LPomoc", CommandId::OpenHelp},
    };
    CommandBench bench;
    // labelOf returns the first chord of the first registered command with this id that has keys.
    // It writes the key in portable text and adds a prefix for exact Ctrl, Ctrl+Shift or Alt. Any
    // other modifier kind, such as Any or None, gives the bare key, so an F1 chord with any
    // modifiers yields "F1".
    const auto labelOf = [&](CommandId id) {
        for (const Command& command : bench.commands.Registry().Commands()) {
            if (command.id != id || command.keys.empty())
                continue;
            const KeyChord& chord = command.keys.front();
            const QString key = QKeySequence(chord.key).toString(QKeySequence::PortableText);
            switch (chord.modifiers) {
            case KeyModifiers::ExactlyCtrl: return "Ctrl+" + key;
            case KeyModifiers::ExactlyCtrlShift: return "Ctrl+Shift+" + key;
            case KeyModifiers::ExactlyAlt: return "Alt+" + key;
            default: return key;
            }
        }
        // If no registered command has this id with keys, the label is empty, and the caption then
        // only has to end with a blank.
        return QString();
    };
    int checked = 0;
    for (const CaptionEntry& entry : CaptionTable()) {
        const auto found = commandOf.find(entry.control);
        if (found == commandOf.end())
            continue;
        // Every entry carries three texts, Polish, English and design-time, and each must end with
        // a blank followed by the label.
        for (const CaptionValue* value : {&entry.polish, &entry.english, &entry.designTime}) {
            const QString caption = QString::fromStdU16String(std::u16string(value->text));
            EXPECT_TRUE(caption.endsWith(" " + labelOf(found->second))) << entry.control << ": " << caption.toStdString();
            ++checked;
        }
    }
    // 5 mapped controls times 3 texts. The count changes if a mapped control is missing from
    // CaptionTable or listed twice.
    EXPECT_EQ(checked, 3 * 5);
}

}  // namespace
