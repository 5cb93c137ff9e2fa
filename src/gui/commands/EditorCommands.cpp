// Every command of the editor with its keys and the rule for when it is available. The keys
// are tried in the order of this table.

#include "gui/commands/EditorCommands.h"
#include "gui/views/ListGeometry.h"

namespace {

constexpr int Row = list_geometry::BoardsPerRow;

KeyChord Alt(int key)
{
    return {key, KeyModifiers::ExactlyAlt, true};
}
KeyChord Ctrl(int key)
{
    return {key, KeyModifiers::ExactlyCtrl, true};
}
KeyChord CtrlShift(int key)
{
    return {key, KeyModifiers::ExactlyCtrlShift, true};
}
// Keys with Shift alone that go on to the focused control after their command.
KeyChord ShiftPassed(int key)
{
    return {key, KeyModifiers::ExactlyShift, false};
}
// Keys with any modifiers that go on to the focused control after their command.
KeyChord Passed(int key)
{
    return {key, KeyModifiers::Any, false};
}
// Keys without modifiers that go on to the focused control after their command. A mouse
// button may be held: the colour can change in the middle of a drag.
KeyChord Plain(int key)
{
    return {key, KeyModifiers::None, false};
}

}  // namespace

EditorCommands::EditorCommands(PackageDocument& document, AppState& state, UserInteraction& user, EditorScreen& screen)
    : document_(document), state_(state), user_(user), screen_(screen)
{
    RegisterCommands();
}

bool EditorCommands::NeighbourExists(int offset) const
{
    return BoardCurrent() && document_.IsValidIndex(document_.CurrentIndex() + offset);
}

bool EditorCommands::SelectionCanMove(int offset) const
{
    const std::vector<BoardSelection::Run>& runs = document_.Selection().Runs();
    return BoardCurrent() && !runs.empty() && document_.IsValidIndex(runs.front().first + offset)
        && document_.IsValidIndex(runs.back().last + offset);
}

void EditorCommands::RegisterCommands()
{
    using enum CommandId;
    const auto always = [] { return true; };
    const auto packageShown = [this] { return PackageShown(); };
    const auto inList = [this] { return InList(); };
    const auto inEditor = [this] { return InEditor(); };
    const auto boardCurrent = [this] { return BoardCurrent(); };
    const auto neighbour = [this](int offset) { return [this, offset] { return NeighbourExists(offset); }; };
    const auto boardToShift = [this] { return InEditor() && !IsEmptyBoard(document_.EditedBoard().cells); };
    const auto select = [this](int offset) { return [this, offset] { SelectBoard(document_.CurrentIndex() + offset); }; };
    const auto shift = [this](ShiftDirection direction) { return [this, direction] { ShiftBoard(direction); }; };
    const auto extend = [this](int offset) { return [this, offset] { ExtendSelectionTo(document_.CurrentIndex() + offset); }; };
    const auto canMove = [this](int offset) { return [this, offset] { return SelectionCanMove(offset); }; };
    const auto move = [this](int offset) { return [this, offset] { document_.MoveSelectedBoardsBy(offset); }; };
    const auto ruleBreaking = [this] { return BoardCurrent() && document_.RuleBreakingCount() > 0; };
    const auto markedBoard = [this](bool forward) {
        return [this, forward] { SelectBoard(document_.NextRuleBreaking(document_.CurrentIndex(), forward)); };
    };
    const auto find = [this](SearchDirection direction) { return [this, direction] { this->FindBoard(direction); }; };
    const auto choose = [this](CellCode code) { return [this, code] { screen_.ChooseColour(code); }; };
    const auto scroll = [this](ListScroll how) { return [this, how] { screen_.ScrollList(how); }; };

    const Command table[] = {
        {OpenHelp, {Passed(Qt::Key_F1)}, always, [this] { this->OpenHelp(); }},
        {SavePackage, {Ctrl(Qt::Key_S)}, packageShown, [this] { this->SavePackage(); }},
        // Beside the accelerators, the keys every list of files has: Enter opens, Delete
        // deletes (asking first), F2 renames. Enter on the keypad is a key of its own.
        {EditBoard, {Alt(Qt::Key_E), Plain(Qt::Key_Return), Plain(Qt::Key_Enter)}, boardCurrent, [this] { this->EditBoard(); }},
        {NewBoard, {Alt(Qt::Key_N)}, inList, [this] { this->NewBoard(); }},
        // The accelerator letters of both languages act whichever language is shown.
        {DeleteBoard, {Alt(Qt::Key_U), Alt(Qt::Key_D), Plain(Qt::Key_Delete)}, boardCurrent, [this] { this->DeleteBoard(); }},
        {RenameBoard, {Alt(Qt::Key_Z), Alt(Qt::Key_H), Plain(Qt::Key_F2)}, boardCurrent, [this] { this->RenameBoard(); }},
        {SaveBoard, {Alt(Qt::Key_S)}, inEditor, [this] { this->SaveBoard(); }},
        {EndEdit, {Alt(Qt::Key_T), Alt(Qt::Key_O)}, inEditor, [this] { this->EndEdit(); }},
        {CopyBoard, {Ctrl(Qt::Key_C)}, boardCurrent, [this] { this->CopyBoard(); }},
        {PasteBoard, {Ctrl(Qt::Key_V)}, inList, [this] { this->PasteBoard(); }},
        // In the editor they take back the edited board's cells, in the list the package's changes.
        {Undo, {Ctrl(Qt::Key_Z)}, [this] { return PackageShown() && document_.CanUndo(); }, [this] { document_.Undo(); }},
        {Redo,
         {Ctrl(Qt::Key_Y), CtrlShift(Qt::Key_Z)},
         [this] { return PackageShown() && document_.CanRedo(); },
         [this] { document_.Redo(); }},
        // The arrows select, and the list scrolls just enough to show the new current board; Up and
        // Down move by a row.
        {SelectBoardBelow, {Plain(Qt::Key_Down)}, neighbour(Row), select(Row)},
        {SelectBoardAbove, {Plain(Qt::Key_Up)}, neighbour(-Row), select(-Row)},
        {SelectBoardLeft, {Plain(Qt::Key_Left)}, neighbour(-1), select(-1)},
        {SelectBoardRight, {Plain(Qt::Key_Right)}, neighbour(1), select(1)},
        // With Shift they select every board from where the range began to the new current board.
        {ExtendSelectionBelow, {ShiftPassed(Qt::Key_Down)}, neighbour(Row), extend(Row)},
        {ExtendSelectionAbove, {ShiftPassed(Qt::Key_Up)}, neighbour(-Row), extend(-Row)},
        {ExtendSelectionLeft, {ShiftPassed(Qt::Key_Left)}, neighbour(-1), extend(-1)},
        {ExtendSelectionRight, {ShiftPassed(Qt::Key_Right)}, neighbour(1), extend(1)},
        {SelectAllBoards, {Ctrl(Qt::Key_A)}, boardCurrent, [this] { document_.SelectAll(); }},
        // The boards that break the colour rules, going round the list's ends.
        {NextRuleBreakingBoard, {Plain(Qt::Key_F8)}, ruleBreaking, markedBoard(true)},
        {PreviousRuleBreakingBoard, {ShiftPassed(Qt::Key_F8)}, ruleBreaking, markedBoard(false)},
        {GoToBoard, {Ctrl(Qt::Key_G)}, boardCurrent, [this] { this->GoToBoard(); }},
        {FindBoard, {Ctrl(Qt::Key_F)}, boardCurrent, [this] { AskAndFindBoard(); }},
        // Without a text searched for yet, they ask for one as Ctrl+F does.
        {FindNextBoard, {Plain(Qt::Key_F3)}, boardCurrent, find(SearchDirection::Forward)},
        {FindPreviousBoard, {ShiftPassed(Qt::Key_F3)}, boardCurrent, find(SearchDirection::Backward)},
        // The digits in the order of the palette, 0 for the tenth colour; minus for the eraser.
        {ChooseColour1, {Plain(Qt::Key_1)}, inEditor, choose(1)},
        {ChooseColour2, {Plain(Qt::Key_2)}, inEditor, choose(2)},
        {ChooseColour3, {Plain(Qt::Key_3)}, inEditor, choose(3)},
        {ChooseColour4, {Plain(Qt::Key_4)}, inEditor, choose(4)},
        {ChooseColour5, {Plain(Qt::Key_5)}, inEditor, choose(5)},
        {ChooseColour6, {Plain(Qt::Key_6)}, inEditor, choose(6)},
        {ChooseColour7, {Plain(Qt::Key_7)}, inEditor, choose(7)},
        {ChooseColour8, {Plain(Qt::Key_8)}, inEditor, choose(8)},
        {ChooseColour9, {Plain(Qt::Key_9)}, inEditor, choose(9)},
        {ChooseColour10, {Plain(Qt::Key_0)}, inEditor, choose(10)},
        {ChooseEraser, {Plain(Qt::Key_Minus)}, inEditor, choose(EmptyCell)},
        // These scroll and never select; like the arrows they go on.
        {ScrollListToTop, {Passed(Qt::Key_Home)}, inList, scroll(ListScroll::ToTop)},
        {ScrollListToEnd, {Passed(Qt::Key_End)}, inList, scroll(ListScroll::ToEnd)},
        {ScrollListWindowUp, {Passed(Qt::Key_PageUp)}, inList, scroll(ListScroll::WindowUp)},
        {ScrollListWindowDown, {Passed(Qt::Key_PageDown)}, inList, scroll(ListScroll::WindowDown)},

        {NewPackage, {Ctrl(Qt::Key_N)}, always, [this] { this->NewPackage(); }},
        {OpenPackage, {Ctrl(Qt::Key_O)}, always, [this] { this->OpenPackage(); }},
        {SavePackageAs, {CtrlShift(Qt::Key_S)}, packageShown, [this] { this->SavePackageAs(); }},
        {EditPackageInfo, {}, inList, [this] { this->EditPackageInfo(); }},
        // As the close mark: it asks about unsaved work first.
        {QuitProgram, {Ctrl(Qt::Key_Q)}, always, [this] { this->QuitProgram(); }},
        {OpenHomePage, {}, always, [this] { this->OpenHomePage(); }},
        {ShowAbout, {}, always, [this] { this->ShowAbout(); }},
        // The language in use may be chosen again: it applies its captions once more.
        {UsePolish, {}, always, [this] { UseLanguage(LanguageCode{std::string(PolishLanguage)}); }},
        {UseEnglish, {}, always, [this] { UseLanguage(LanguageCode{std::string(EnglishLanguage)}); }},
        // The selected boards move together, each by a row or a place.
        {MoveBoardUp, {}, canMove(-Row), move(-Row)},
        {MoveBoardDown, {}, canMove(Row), move(Row)},
        {MoveBoardLeft, {}, canMove(-1), move(-1)},
        {MoveBoardRight, {}, canMove(1), move(1)},
        // On an empty board the shifts do nothing at all, not even mark the board changed.
        {ShiftBoardUp, {}, boardToShift, shift(ShiftDirection::Up)},
        {ShiftBoardDown, {}, boardToShift, shift(ShiftDirection::Down)},
        {ShiftBoardLeft, {}, boardToShift, shift(ShiftDirection::Left)},
        {ShiftBoardRight, {}, boardToShift, shift(ShiftDirection::Right)},
    };
    for (const Command& command : table)
        registry_.Register(command);
}
