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

// A name of any length is drawn from its first DrawnNameLength characters, all of them kept:
// the package name, the author and a board name alike.
TEST(ViewCaptions, NamesAreDrawnFromABoundedPrefix)
{
    for (const std::size_t length : {std::size_t{0}, DrawnNameLength - 1, DrawnNameLength, std::size_t{5'000'000}}) {
        SCOPED_TRACE(length);
        std::string name(length, 'a');
        if (length > 0)
            name[0] = '\xA3';  // widened as the rest of the name is
        const Package package{name, name, {}};
        const std::u16string expected =
            length == 0 ? u"" : u"\u0141" + std::u16string(std::min(length, DrawnNameLength) - 1, u'a');
        EXPECT_EQ(DrawnName(name), expected);
        const auto pieces = PackageCaptionPieces(package, LanguageCode{"ang"});
        EXPECT_EQ(pieces[1].text, expected);
        EXPECT_EQ(pieces[3].text, expected);
        EXPECT_EQ(BoardCaptionPieces(name, LanguageCode{"pl"})[1].text, expected);
    }
}

// Groups of three from the right, parted as each language parts them, and the board's place
// from its 0-based index.
TEST(ViewCaptions, NumbersAreGroupedByThreesInTheLanguage)
{
    const LanguageCode polish{"pl"}, english{"ang"};
    const struct {
        long long number;
        std::u16string polish, english;
    } numbers[] = {
        {0, u"0", u"0"},
        {999, u"999", u"999"},
        {1000, u"1\u00A0000", u"1,000"},
        {12345, u"12\u00A0345", u"12,345"},
        {100000, u"100\u00A0000", u"100,000"},
        {1234567, u"1\u00A0234\u00A0567", u"1,234,567"},
        {-1234, u"-1\u00A0234", u"-1,234"},
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(GroupedNumber(n.number, polish), n.polish) << n.number;
        EXPECT_EQ(GroupedNumber(n.number, english), n.english) << n.number;
    }
    const struct {
        int current, count;
        LanguageCode language;
        std::u16string text;
    } positions[] = {
        {11, 100000, polish, u"12 / 100\u00A0000"},
        {11, 100000, english, u"12 / 100,000"},
        {99999, 100000, english, u"100,000 / 100,000"},
        {0, 1, polish, u"1 / 1"},
        {-1, 0, polish, u"0 / 0"},
    };
    for (const auto& p : positions)
        EXPECT_EQ(BoardPositionText(p.current, p.count, p.language), p.text) << p.current << " of " << p.count;
}

}  // namespace
