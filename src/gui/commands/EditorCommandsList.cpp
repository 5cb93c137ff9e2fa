// The list's selection, the moves of the selected boards within the package, go to and find.

#include "core/text/NameSearch.h"
#include "gui/commands/EditorCommands.h"
#include "gui/widgets/AnsiText.h"

void EditorCommands::SelectBoard(int index)
{
    if (InList())
        document_.Select(index);
}

void EditorCommands::ExtendSelectionTo(int index)
{
    if (InList())
        document_.SelectRange(index);
}

void EditorCommands::ToggleBoardSelection(int index)
{
    if (InList())
        document_.ToggleSelected(index);
}

void EditorCommands::MoveSelectedBoardsTo(int before)
{
    if (BoardCurrent())
        document_.MoveSelectedBoardsTo(before);
}

void EditorCommands::GoToBoard()
{
    if (const std::optional<int> number = user_.AskBoardNumber(document_.BoardCount()))
        SelectBoard(*number - 1);
}

void EditorCommands::AskAndFindBoard()
{
    const std::optional<QString> text = user_.AskSearchText(searchText_);
    if (!text)
        return;
    searchText_ = *text;
    FindBoard(SearchDirection::Forward);
}

void EditorCommands::FindBoard(SearchDirection direction)
{
    if (searchText_.isEmpty()) {
        AskAndFindBoard();
        return;
    }
    // A character that no name can hold (outside code page 1250) is in no name.
    const std::optional<std::string> text = QStringToAnsi(searchText_);
    const int found =
        text ? FindBoardByName(document_.Contents().boards, FoldForSearch(*text), document_.CurrentIndex(), direction) : -1;
    if (found < 0)
        user_.Tell(Message::NameNotFound, MessageIcon::Information, searchText_);
    else
        SelectBoard(found);
}
