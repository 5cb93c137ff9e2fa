#pragma once
// The names of a package file's elements, as the writer writes them and the reader looks them
// up, letter case ignored. Inline: the reader asks them of every element of a file.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/encoding/AnsiText.h"
#include "core/model/CellCode.h"

// The package element, and the package's values in it: its name, its author and the number
// of boards.
inline constexpr std::string_view PackageRootElement = "Zestaw";
inline constexpr std::string_view PackageNameElement = "NameZ";
inline constexpr std::string_view AuthorElement = "Autor";
inline constexpr std::string_view BoardCountElement = "Il";
// Board i is the element BoardElementPrefix + i; in it, the board's name and its rows y = 1 ..
// BoardSide, row 1 the top one, each the element RowElementPrefix + y.
inline constexpr std::string_view BoardElementPrefix = "Plan";
inline constexpr std::string_view BoardNameElement = "Nm";
inline constexpr std::string_view RowElementPrefix = "W";

// The number that follows `prefix` (letter case ignored) in `name`: decimal, without leading
// zeros, at most `maxDigits` digits; nothing for any other name.
inline std::optional<int> NumberAfterPrefix(std::string_view name, std::string_view prefix, std::size_t maxDigits)
{
    if (name.size() <= prefix.size() || !SameAnsiUpper(name.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > maxDigits || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// The board number of a board element; nothing for any other name.
inline std::optional<int> PlanIndexOf(std::string_view name)
{
    constexpr std::size_t MaxDigits = 9;  // every such number fits an int
    return NumberAfterPrefix(name, BoardElementPrefix, MaxDigits);
}

// Which value of a board an element holds: 0 for the board's name, 1 .. BoardSide for its
// rows; nothing for any other name. Asked of every element of every board: a row's number,
// one digit or "10", is read without a loop.
inline std::optional<int> BoardValueSlotOf(std::string_view name)
{
    static_assert(BoardSide == 10, "row numbers are 1 .. 9 and 10");
    if (SameAnsiUpper(name, BoardNameElement))
        return 0;
    const std::size_t prefix = RowElementPrefix.size();
    if (name.size() <= prefix || name.size() > prefix + 2 || !SameAnsiUpper(name.substr(0, prefix), RowElementPrefix))
        return std::nullopt;
    const char first = name[prefix];
    if (name.size() == prefix + 1 && first >= '1' && first <= '9')
        return first - '0';
    if (name.size() == prefix + 2 && first == '1' && name[prefix + 1] == '0')
        return 10;
    return std::nullopt;
}

// The name of row y's element (1 .. BoardSide), made once.
inline std::string_view RowElementName(int y)
{
    static const std::array<std::string, BoardSide> names = [] {
        std::array<std::string, BoardSide> made;
        for (int i = 0; i < BoardSide; ++i)
            made[static_cast<std::size_t>(i)] = std::string(RowElementPrefix) + std::to_string(i + 1);
        return made;
    }();
    return names[static_cast<std::size_t>(y - 1)];
}
