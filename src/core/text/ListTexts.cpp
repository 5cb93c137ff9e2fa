#include "core/text/ListTexts.h"

#include "core/text/ViewCaptions.h"

namespace {

std::u16string Decimal(int number)
{
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string SelectedBoardsText(int count, const LanguageCode& language)
{
    return (UsesPolishTexts(language) ? u"Zaznaczone plansze: " : u"Selected boards: ") + Decimal(count);
}

std::u16string RefusedBoardLine(int position, const std::string& name, const std::u16string& reason)
{
    std::u16string shown = DrawnName(name.size() > MaxListedNameLength ? name.substr(0, MaxListedNameLength) : name);
    if (name.size() > MaxListedNameLength)
        shown += u'\u2026';
    return Decimal(position) + u". " + shown + u": " + reason;
}

std::u16string MoreRefusedText(int count, const LanguageCode& language)
{
    return (UsesPolishTexts(language) ? u"\u2026 i jeszcze " : u"\u2026 and ") + Decimal(count)
        + (UsesPolishTexts(language) ? u"" : u" more");
}
