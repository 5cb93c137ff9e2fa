#pragma once
// Every command of the editor by name. A text label, a drop-down entry and a key all start a
// command by its id, through the one CommandRegistry.

enum class CommandId {
    // The package and the program
    Undo,
    Redo,
    NewPackage,
    OpenPackage,
    SavePackage,
    SavePackageAs,
    EditPackageInfo,
    QuitProgram,
    OpenHelp,
    OpenHomePage,
    ShowAbout,
    UsePolish,
    UseEnglish,
    // The boards of the list
    EditBoard,
    NewBoard,
    DeleteBoard,
    RenameBoard,
    CopyBoard,
    PasteBoard,
    MoveBoardUp,
    MoveBoardDown,
    MoveBoardLeft,
    MoveBoardRight,
    SelectBoardAbove,
    SelectBoardBelow,
    SelectBoardLeft,
    SelectBoardRight,
    ScrollListToTop,
    ScrollListToEnd,
    ScrollListWindowUp,
    ScrollListWindowDown,
    // Several boards, and finding boards
    SelectAllBoards,
    ExtendSelectionAbove,
    ExtendSelectionBelow,
    ExtendSelectionLeft,
    ExtendSelectionRight,
    NextRuleBreakingBoard,
    PreviousRuleBreakingBoard,
    GoToBoard,
    FindBoard,
    FindNextBoard,
    FindPreviousBoard,
    // The board editor
    SaveBoard,
    EndEdit,
    ShiftBoardUp,
    ShiftBoardDown,
    ShiftBoardLeft,
    ShiftBoardRight,
    ChooseColour1,
    ChooseColour2,
    ChooseColour3,
    ChooseColour4,
    ChooseColour5,
    ChooseColour6,
    ChooseColour7,
    ChooseColour8,
    ChooseColour9,
    ChooseColour10,
    ChooseEraser,
};

// Whether a command may run now, and running it: what the windows that start commands see of
// the registry.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    virtual bool IsAvailable(CommandId id) const = 0;
    // Runs the command when it is available; false when it was not.
    virtual bool Run(CommandId id) = 0;
};
