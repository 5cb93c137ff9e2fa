/*
 * Words a board's first broken colour rule from three pieces: a colour table indexed by cell code
 * minus one, and rule names in English and in Polish. RuleFindingText joins the code, its colour
 * name and the rule in the chosen language.
 */
#include "core/text/RuleFindingText.h"

#include <array>

namespace {

// Code 1 first; the English names go with the skin's tile colours.
constexpr std::array<ColourName, EmptyCell> ColourNames{{
    {"orange", u"pomarańczowy"},
    {"dark green", u"ciemnozielony"},
    {"dark red", u"ciemnoczerwony"},
    {"olive yellow", u"oliwkowy"},
    {"dark blue", u"granatowy"},
    {"red", u"czerwony"},
    {"teal", u"morski"},
    {"violet", u"fioletowy"},
    {"light green", u"jasnozielony"},
    {"black", u"czarny"},
    {"empty", u"puste"},
}};

// The rule as the object of "łamie" (breaks).
const char16_t* PolishRuleName(BoardRule rule)
{
    switch (rule) {
    case BoardRule::Neighbour: return u"zasadę sąsiada";
    case BoardRule::Diagonal: return u"zasadę przekątnej";
    case BoardRule::SpanColumns: return u"zasadę ciągłości kolumn";
    case BoardRule::SpanRows: return u"zasadę ciągłości wierszy";
    }
    // Any value outside the four cases gets the bare word for a rule.
    return u"zasadę";
}

std::u16string Widen(const char* ascii)
{
    // Each byte becomes one UTF-16 unit, which holds only for ASCII text such as the English names
    // and the digits.
    return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii));
}

}  // namespace

const ColourName& ColourNameOf(CellCode code)
{
    // An invalid code is named as empty so the index stays within the table: code 1 reads entry 0,
    // and EmptyCell reads the last.
    if (!IsValidCellCode(code))
        code = EmptyCell;
    return ColourNames[static_cast<std::size_t>(code - 1)];
}

const char* EnglishRuleName(BoardRule rule)
{
    switch (rule) {
    case BoardRule::Neighbour: return "neighbour rule";
    case BoardRule::Diagonal: return "diagonal rule";
    case BoardRule::SpanColumns: return "span rule on the columns";
    case BoardRule::SpanRows: return "span rule on the rows";
    }
    return "rule";
}

std::u16string RuleFindingText(const BoardDiagnosis& diagnosis, const LanguageCode& language)
{
    const ColourName& colour = ColourNameOf(diagnosis.colour);
    // The number is the diagnosis's own code, even where an invalid one was named as empty.
    const std::u16string number = Widen(std::to_string(diagnosis.colour).c_str());
    if (UsesPolishTexts(language))
        return u"Kolor " + number + u" (" + colour.polish + u") łamie " + PolishRuleName(diagnosis.rule) + u".";
    return u"Colour " + number + u" (" + Widen(colour.english) + u") breaks the " + Widen(EnglishRuleName(diagnosis.rule)) + u".";
}
