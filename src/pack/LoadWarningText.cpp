#include "pack/LoadWarningText.h"

#include "pack/NameText.h"

bool IsBoardWarning(const LoadWarning& warning, const Package& package)
{
    return warning.board >= 0 && static_cast<std::size_t>(warning.board) < package.boards.size();
}

std::string DescribeWarning(const LoadWarning& warning, const Package& package)
{
    std::string text;
    if (IsBoardWarning(warning, package))
        text = "board " + std::to_string(warning.board) + " "
            + QuotedName(package.boards[static_cast<std::size_t>(warning.board)].name);
    else if (warning.board >= 0)
        text = "board " + std::to_string(warning.board);
    else
        text = "package";
    if (!warning.element.empty()) {
        text += ": " + PrintableName(warning.element);
        if (warning.value)
            text += " " + QuotedName(*warning.value);
    }
    return text + ": " + warning.problem;
}
