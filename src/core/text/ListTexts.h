#pragma once
// Texts of the board list's commands that carry numbers or names: the count of the boards a
// delete asks about and the lines naming the boards a paste refused, in the interface language.

#include <string>

#include "core/text/Texts.h"

// "Zaznaczone plansze: 1 200" / "Selected boards: 1,200": numbers grouped as in the caption.
std::u16string SelectedBoardsText(int count, const LanguageCode& language);

// "3. Name: reason": a refused board by its place among the boards pasted (1-based) and its name,
// shortened to MaxListedNameLength characters with an ellipsis.
inline constexpr std::size_t MaxListedNameLength = 40;
std::u16string RefusedBoardLine(int position, const std::string& name, const std::u16string& reason,
                                const LanguageCode& language);

// "… i jeszcze 7" / "… and 7 more": what follows the lines listed when more were refused.
std::u16string MoreRefusedText(int count, const LanguageCode& language);
