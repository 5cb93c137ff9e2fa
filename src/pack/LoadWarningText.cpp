/*
 * Turns one reader warning into a line of text and reports how many warnings the reader dropped.
 * The line names the board by index and quoted name when the index falls inside the package, and
 * by index alone when it lies past the board count. Otherwise it names the package. The element,
 * the start of its value and the problem follow.
 */
#include "pack/LoadWarningText.h"

#include "pack/NameText.h"

bool IsBoardWarning(const LoadWarning& warning, const Package& package)
{
    // The sign is tested first, so the cast to size_t never turns a negative index into a huge one
    // that would pass the size test.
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
        // The warning holds only the start of the value, so QuotedNameStart is given valueBytes as
        // the whole length and marks the value as cut when the start is shorter.
        if (warning.value)
            text += " " + QuotedNameStart(*warning.value, warning.valueBytes);
    }
    return text + ": " + warning.problem;
}

std::string DescribeWarningsNotKept(const LoadWarnings& warnings)
{
    if (warnings.notKept == 0)
        return {};
    return "... and " + std::to_string(warnings.notKept) + (warnings.notKept == 1 ? " more warning" : " more warnings")
        + ", not listed (only the first " + std::to_string(MaxKeptWarnings) + " are kept)";
}
