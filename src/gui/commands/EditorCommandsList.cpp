// The list's selection and the moves of the current board within the package.

#include "gui/commands/EditorCommands.h"

void EditorCommands::SelectBoard(int index)
{
    if (InList())
        document_.Select(index);
}

// The board is taken out and put back `to`, the boards between moving by one place.
void EditorCommands::MoveBoard(int to)
{
    document_.MoveBoard(document_.CurrentIndex(), to);
}

void EditorCommands::SwapBoardWith(int other)
{
    document_.SwapBoards(document_.CurrentIndex(), other);
}
