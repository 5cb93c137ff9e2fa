// Base64 as the field cipher writes and reads it.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "core/cipher/Base64.h"
#include "core/cipher/BlockCipher.h"

namespace {

// Besides the standard vectors, the encoder must write one unbroken line.
TEST(Base64, EncodesTheStandardVectorsOnOneLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(EncodeBase64(bytes), text) << text;

    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    // 512 bytes, every value twice, make 171 groups of up to three bytes and so 684 characters.
    // They must use only the alphabet and padding, with no line breaks, and must decode back
    // unchanged.
    const std::string text = EncodeBase64(all + all);
    EXPECT_EQ(text.size(), 684u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
    EXPECT_EQ(DecodeBase64(text), all + all);
}

// Each case either decodes to `expected` with `error` empty, or throws a std::runtime_error whose
// text is `error`. A CipherError counts as failure, so malformed Base64 must not surface as a
// cipher fault. The decoder refuses line breaks, blanks and bytes outside its range. It accepts
// padding that ends any group, and `=` in the first two places and in-range characters outside the
// alphabet decode as zero bits.
TEST(Base64, DecodingMalformedText)
{
    const std::string badCharacter = InvalidBase64CharacterMessage;
    const std::string cutGroup = IncompleteBase64GroupMessage;
    const struct {
        const char* why;
        std::string text;
        std::string expected;
        std::string error;
    } cases[] = {
        {"empty", "", "", ""},
        {"range ends + and z", "+/z9", "\xFB\xFC\xFD", ""},
        {"line feed between groups", "Zm9v\nYmFy", "", badCharacter},
        {"CR LF at the end", "Zm9v\r\n", "", badCharacter},
        {"blank", "Zm 9", "", badCharacter},
        {"just below +", "Zm9*", "", badCharacter},
        {"just above z", "Zm9{", "", badCharacter},
        {"control character", std::string("Zm9\0", 4), "", badCharacter},
        {"non-ASCII", "Zm9\xC3", "", badCharacter},
        {"one character", "Z", "", cutGroup},
        {"three characters", "Zm9", "", cutGroup},
        {"cut after a whole group", "Zm9vYm", "", cutGroup},
        {"bad character in a cut group", "Zm9vY\n", "", badCharacter},
        {"bad first character of a cut group", "Zm9v!Zm", "", badCharacter},
        {"padded group in the middle", "Zg==Zm9v", "ffoo", ""},
        {"one = in the middle", "Zm8=Zg==", "fof", ""},
        {"= third ends the group", "Zg=A", "f", ""},
        {"in range, not in the alphabet", "@[`:", std::string(3, '\0'), ""},
        {"= in the first two places", "==AA", std::string(3, '\0'), ""},
    };
    for (const auto& c : cases) {
        try {
            // When decoding throws, the second check is skipped. A case with an empty `error` that
            // throws then fails on comparing the message with the empty string.
            EXPECT_EQ(DecodeBase64(c.text), c.expected) << c.why;
            EXPECT_EQ(c.error, "") << c.why << ": no exception";
        } catch (const CipherError&) {
            ADD_FAILURE() << c.why << ": a cipher exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.error) << c.why;
        }
    }
}

// Only what EncodeBase64 could have written is strict; what decodes by leniency is not.
TEST(Base64, StrictTextIsWhatTheEncoderWrites)
{
    // Texts of sixteen characters and more are also looked at sixteen at a time.
    for (std::string_view text : {"", "QQ==", "QUI=", "QUJD", "QUJDRA==",
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", "+/+/+/+/+/+/+/+/QQ=="})
        EXPECT_TRUE(IsStrictBase64(text)) << text;
    // Bytes above 0x7F are never Base64, whatever code page character they stand for.
    for (std::string_view text :
         {":QQ=", "QUJ@", "QQ=A", "Q===", "QQ", "QUJD====", "Q\xE9==", "QUJ\x81", "\xC1QI=", "QUJDQUJDQUJDQUJ@QUJD",
          "QUJDQUJDQUJDQUJ[QUJD", "QUJDQUJDQUJDQUJ`QUJD", "QUJDQUJDQUJDQUJ{QUJD", "QUJDQUJDQUJDQUJ:QUJD", "QUJDQUJDQUJDQUJ*QUJD",
          "QUJDQUJDQUJDQUJ.QUJD", "QUJDQUJDQUJDQUJ\xE9QUJD"})
        EXPECT_FALSE(IsStrictBase64(text)) << text;
}

}  // namespace
