/*
 * Checks that RuleFindingText names the broken rule and the colour by number and name. Any
 * language but "pl" is written in English, and ColourNameOf gives the "empty" name outside the
 * named codes.
 */
#include <gtest/gtest.h>

#include "core/text/RuleFindingText.h"

namespace {

TEST(RuleFindingText, NamesTheRuleAndTheColourByNumberAndNameInEachLanguage)
{
    // "de" expects English, like every code other than "pl".
    const struct {
        BoardRule rule;
        CellCode colour;
        const char* language;
        std::u16string text;
    } cases[] = {
        {BoardRule::Neighbour, 1, "pl", u"Kolor 1 (pomarańczowy) łamie zasadę sąsiada."},
        {BoardRule::Diagonal, 3, "ang", u"Colour 3 (dark red) breaks the diagonal rule."},
        {BoardRule::SpanColumns, 10, "pl", u"Kolor 10 (czarny) łamie zasadę ciągłości kolumn."},
        {BoardRule::SpanRows, 9, "de", u"Colour 9 (light green) breaks the span rule on the rows."},
        {BoardRule::Diagonal, 5, "pl", u"Kolor 5 (granatowy) łamie zasadę przekątnej."},
        {BoardRule::SpanColumns, 7, "ang", u"Colour 7 (teal) breaks the span rule on the columns."},
    };
    for (const auto& c : cases) {
        // The third member is left empty, since the text uses only the rule and the colour.
        const BoardDiagnosis diagnosis{c.rule, c.colour, {}};
        EXPECT_EQ(RuleFindingText(diagnosis, LanguageCode{c.language}), c.text) << c.language << " " << c.colour;
    }
}

TEST(RuleFindingText, EveryCodeHasANameAndOthersAreEmpty)
{
    // Codes 1 and 10 have colour names. Code 11 is "empty" in English, and 0 and 12 are "puste" in
    // Polish.
    EXPECT_STREQ(ColourNameOf(1).english, "orange");
    EXPECT_STREQ(ColourNameOf(10).english, "black");
    EXPECT_STREQ(ColourNameOf(11).english, "empty");
    EXPECT_EQ(std::u16string(ColourNameOf(0).polish), u"puste");
    EXPECT_EQ(std::u16string(ColourNameOf(12).polish), u"puste");
}

}  // namespace
