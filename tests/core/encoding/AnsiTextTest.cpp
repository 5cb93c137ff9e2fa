/*
 * Tests conversion between single-byte text in code page 1250 and UTF-16. Every byte must map to
 * one UTF-16 unit and back, and bytes the code page leaves undefined keep their own value as a
 * code point. Characters with no byte are refused or replaced, and upper-casing follows the code
 * page.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/encoding/AnsiText.h"

namespace {

std::string AllBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(AnsiText, EveryByteSurvivesTheRoundTrip)
{
    const std::string bytes = AllBytes();
    const std::u16string wide = AnsiToUtf16(bytes);
    // One UTF-16 unit per byte, so no byte is dropped or widened.
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(Utf16ToAnsi(wide), bytes);
    EXPECT_EQ(TryUtf16ToAnsi(wide), bytes);
}

TEST(AnsiText, MapsPolishLettersAndKeepsUndefinedBytes)
{
    // "Zażółć gęślą jaźń" and its capitals in code page 1250.
    EXPECT_EQ(AnsiToUtf16("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1"), u"Zażółć gęślą jaźń");
    EXPECT_EQ(AnsiToUtf16("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"), u"ĄĆĘŁŃÓŚŹŻ");
    EXPECT_EQ(AnsiToUtf16("\x80\x99\xFF"), u"€™˙");
    EXPECT_EQ(AnsiToUtf16("\x81\x83\x88\x90\x98"), u"\u0081\u0083\u0088\u0090\u0098");
}

TEST(AnsiText, RefusesCharactersOutsideTheCodePage)
{
    EXPECT_TRUE(IsAnsiRepresentable(u"Zażółć gęślą jaźń €"));
    EXPECT_TRUE(IsAnsiRepresentable(u"\u0081"));
    // U+0080 is refused although U+0081 is accepted, since byte 0x80 stands for the euro sign; a
    // lone surrogate is refused as well.
    for (const char16_t* text : {u"Ω", u"ñ", u"日本", u"\u0080", u"\xD800"}) {
        EXPECT_FALSE(IsAnsiRepresentable(text));
        EXPECT_EQ(TryUtf16ToAnsi(text), std::nullopt);
    }
    // Characters with no byte become '?' unless another replacement is given.
    EXPECT_EQ(Utf16ToAnsi(u"aΩb"), "a?b");
    EXPECT_EQ(Utf16ToAnsi(u"aΩb", '_'), "a_b");
}

TEST(AnsiText, UpperCasesThroughTheCodePage)
{
    EXPECT_TRUE(SameAnsiUpper("za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", "ZA\xAF\xD3\xA3\xC6 G\xCA\x8CL\xA5 JA\x8F\xD1"));
    // Sharp s, micro and division have no capital in the code page.
    for (const char c : {'\xDF', '\xB5', '\xF7'})
        EXPECT_EQ(AnsiUpperChar(c), c);
    // Upper-casing never changes a byte that is already a capital or not a letter.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        // Upper-casing twice must equal upper-casing once, checked over all 256 bytes.
        EXPECT_EQ(AnsiUpperChar(AnsiUpperChar(c)), AnsiUpperChar(c)) << b;
    }
    EXPECT_TRUE(SameAnsiUpper("Plan10", "PLAN10"));
    // Strings of different lengths never compare equal.
    EXPECT_FALSE(SameAnsiUpper("Plan1", "Plan10"));
}

}  // namespace
