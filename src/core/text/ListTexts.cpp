/*
 * Builds the UTF-16 lines of the board list's delete and paste dialogs. Numbers are grouped by
 * GroupedNumber for the language, and names are drawn through DrawnName.
 */
#include "core/text/ListTexts.h"

#include "core/text/ViewCaptions.h"

std::u16string SelectedBoardsText(int count, const LanguageCode& language)
{
    return (UsesPolishTexts(language) ? u"Zaznaczone plansze: " : u"Selected boards: ") + GroupedNumber(count, language);
}

std::u16string RefusedBoardLine(int position, const std::string& name, const std::u16string& reason, const LanguageCode& language)
{
    // The size counts bytes, one per code page 1250 character: a 45-character name shows its first
    // 40 and an ellipsis, while one of 40 shows whole.
    const bool shortened = name.size() > MaxListedNameLength;
    std::u16string shown = DrawnName(shortened ? name.substr(0, MaxListedNameLength) : name);
    if (shortened)
        shown += u'\u2026';
    return GroupedNumber(position, language) + u". " + shown + u": " + reason;
}

std::u16string MoreRefusedText(int count, const LanguageCode& language)
{
    return UsesPolishTexts(language) ? u"\u2026 i jeszcze " + GroupedNumber(count, language)
                                     : u"\u2026 and " + GroupedNumber(count, language) + u" more";
}
