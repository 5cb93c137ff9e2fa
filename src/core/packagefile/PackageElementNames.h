#pragma once
// The names of a package file's elements as the reader looks them up, letter case ignored.
// Inline: the reader asks them of every element of a file.

#include <optional>
#include <string_view>

#include "core/encoding/AnsiText.h"

// The board number of an element named "Plan" + a decimal number without leading zeros;
// nothing for any other name.
inline std::optional<int> PlanIndexOf(std::string_view name)
{
    constexpr std::string_view Prefix = "Plan";
    constexpr std::size_t MaxDigits = 9;  // every such number fits an int
    if (name.size() <= Prefix.size() || !SameAnsiUpper(name.substr(0, Prefix.size()), Prefix))
        return std::nullopt;
    const std::string_view digits = name.substr(Prefix.size());
    if (digits.size() > MaxDigits || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    int index = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        index = index * 10 + (digit - '0');
    }
    return index;
}

// Which value of a board an element holds: 0 for "Nm", 1 .. 10 for "W1" .. "W10"; nothing
// for any other name.
inline std::optional<int> BoardValueSlotOf(std::string_view name)
{
    if (name.size() == 2 && AnsiUpperChar(name[0]) == 'N' && AnsiUpperChar(name[1]) == 'M')
        return 0;
    if (name.size() < 2 || name.size() > 3 || AnsiUpperChar(name[0]) != 'W')
        return std::nullopt;
    if (name.size() == 2 && name[1] >= '1' && name[1] <= '9')
        return name[1] - '0';
    if (name.size() == 3 && name[1] == '1' && name[2] == '0')
        return 10;
    return std::nullopt;
}
