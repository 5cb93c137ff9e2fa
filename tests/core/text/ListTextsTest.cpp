/*
 * Checks the list captions: counts grouped by threes in each language, and refused-board lines
 * that cut names after 40 characters.
 */
#include <gtest/gtest.h>

#include "core/text/ListTexts.h"

namespace {

const LanguageCode Polish{"pl"};
// "en" is not "pl", so these texts come out in English.
const LanguageCode English{"en"};

}  // namespace

TEST(ListTexts, CountsAreGroupedAsInTheCaptionAndLongNamesShortened)
{
    // Polish groups thousands with a no-break space (U+00A0); English uses a comma.
    EXPECT_EQ(SelectedBoardsText(1200, Polish), u"Zaznaczone plansze: 1\u00A0200");
    EXPECT_EQ(SelectedBoardsText(3, English), u"Selected boards: 3");
    EXPECT_EQ(MoreRefusedText(1200, English), u"\u2026 and 1,200 more");
    EXPECT_EQ(MoreRefusedText(2, Polish), u"\u2026 i jeszcze 2");
    const std::u16string reason = u"why";
    EXPECT_EQ(RefusedBoardLine(4, std::string(40, 'N'), reason, English), u"4. " + std::u16string(40, u'N') + u": why");
    // A 40-character name is kept whole. At 41 it is cut to 40 and an ellipsis is added, while the
    // line number 1001 is still grouped.
    EXPECT_EQ(RefusedBoardLine(1001, std::string(41, 'N'), reason, English),
              u"1,001. " + std::u16string(40, u'N') + u"\u2026: why");
}
