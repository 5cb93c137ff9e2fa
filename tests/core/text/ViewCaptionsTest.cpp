#include <gtest/gtest.h>

#include <string>

#include "core/text/ViewCaptions.h"

namespace {

TEST(ViewCaptions, JoinNameAndAuthorInTheLanguageAndWidenCodePage1250)
{
    // "Łódź" and "Żaneta" in code page 1250: the names must come out as those letters.
    const Package package{"\xAF"
                          "aneta",
                          "\xA3\xF3"
                          "d\x9F",
                          {}};
    const struct {
        LanguageCode language;
        std::u16string packageCaption;
        std::u16string boardCaption;
    } cases[] = {
        {{"ang"}, u"Package name: Łódź   Author: Żaneta", u"Boards name: Kwiat & liść"},
        {{"pl"}, u"Nazwa zestawu: Łódź   Autor: Żaneta", u"Plansza o nazwie: Kwiat & liść"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PackageCaptionText(package, c.language), c.packageCaption) << c.language.value;
        EXPECT_EQ(BoardCaptionText("Kwiat & li\x9C\xE6", c.language), c.boardCaption) << c.language.value;
    }
    EXPECT_EQ(PackageCaptionText(Package{}, {"ang"}), u"Package name:    Author: ");
    EXPECT_EQ(BoardCaptionText("", {"pl"}), u"Plansza o nazwie: ");
}

}  // namespace
