// The field cipher front as the package file uses it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "core/cipher/Base64.h"
#include "core/cipher/KeyDigest.h"
#include "core/cipher/StringCipher.h"
#include "core/cipher/FieldCipher.h"

namespace {

std::string ByteRange(std::size_t length, unsigned first)
{
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>((first + i * 37) & 255);
    return text;
}

// A stored value whose single block deciphers to `block` under the field keys.
std::string StoredBlock(Block8 block)
{
    FieldBlockCipher().EncipherBlock(block);
    return EncodeBase64(std::string(block.begin(), block.end()));
}

TEST(FieldCipher, KnownAnswers)
{
    EXPECT_EQ(EncipherField(""), "vZWLKUH3JnA=");
    EXPECT_EQ(EncipherField("2"), "j5WLKUH3JnE=");
}

TEST(FieldCipher, EncipheredLengthGrowsByOneBlockPerEightBytes)
{
    // 8, 16 and 24 bytes of blocks: one "=", "==", no padding.
    const struct {
        std::size_t plain;
        std::size_t base64;
        std::size_t padding;
    } cases[] = {
        {0, 12, 1}, {7, 12, 1}, {8, 24, 2}, {15, 24, 2}, {16, 32, 0},
    };
    for (const auto& c : cases) {
        const std::string text = EncipherField(ByteRange(c.plain, 'a'));
        EXPECT_EQ(text.size(), c.base64) << c.plain;
        EXPECT_EQ(text.size() - text.find_last_not_of('=') - 1, c.padding) << c.plain;
    }
}

TEST(FieldCipher, IsDeterministicAndUsesTheSixteenByteKeyOfThePassphrase)
{
    EXPECT_EQ(&FieldBlockCipher(), &FieldBlockCipher());
    const std::string value = "Plansza \xB9\xE6";
    EXPECT_EQ(EncipherField(value), EncipherField(value));
    // The cipher set up afresh from the key by its type code, for this one value.
    const Bytes key16 = KeyDigest(FieldPassphrase, 16);
    EXPECT_EQ(EncipherField(value), EncipherString(value, key16, FieldCipherType));
    EXPECT_EQ(DecipherString(EncipherField(value), key16, FieldCipherType), value);
}

TEST(FieldCipher, RoundTripsEveryByteValueAndEveryLengthUpTo40)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string value(1, static_cast<char>(byte));
        EXPECT_EQ(DecipherField(EncipherField(value)), std::optional<std::string>(value)) << byte;
    }
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string value = ByteRange(length, 0xF0);
        const std::optional<std::string> back = DecipherField(EncipherField(value));
        ASSERT_TRUE(back.has_value()) << length;
        EXPECT_EQ(*back, value) << length;
    }
}

TEST(FieldCipher, InvalidValuesDecipherToNothing)
{
    const std::string two = EncipherField("2");
    Block8 countEight{'1', '2', '3', '4', '5', '6', '7', 8};
    Block8 countMax{'1', '2', '3', '4', '5', '6', '7', 255};
    const struct {
        const char* why;
        std::string stored;
    } cases[] = {
        {"empty text", ""},
        {"line break inside", two.substr(0, 4) + "\n" + two.substr(4)},
        {"CR LF at the end", two + "\r\n"},
        {"blank inside", two.substr(0, 4) + " " + two.substr(4)},
        {"decoded length below one block", "j5WLKUH3"},
        {"cut group", two.substr(0, 10)},
        {"count byte 8", StoredBlock(countEight)},
        {"count byte 255", StoredBlock(countMax)},
        {"non-ASCII", "j5WLKUH3JnE\xC4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecipherField(c.stored), std::nullopt) << c.why;
        std::string plain = "left from before";
        EXPECT_FALSE(DecipherFieldInto(c.stored, plain)) << c.why;
        EXPECT_EQ(plain, "") << c.why;
        std::string inPlace = c.stored;
        EXPECT_FALSE(DecipherFieldInPlace(inPlace)) << c.why;
        EXPECT_EQ(inPlace, "") << c.why;
    }

    // An empty value is valid, and a count byte of 7 fills the block.
    EXPECT_EQ(DecipherField(EncipherField("")), std::optional<std::string>(""));
    EXPECT_EQ(DecipherField(StoredBlock(Block8{'1', '2', '3', '4', '5', '6', '7', 7})), std::optional<std::string>("1234567"));
}

// A UTF-16 file reaches the cipher as code page 1250 text; a character outside Base64 makes
// the value invalid, also one that code page 1250 has (0xA5) and the byte that stands for a
// character it has not.
TEST(FieldCipher, BytesAboveAsciiMakeAValueInvalid)
{
    const std::string stored = EncipherField("Plansza \xB9");
    for (const char byte : {'\xA5', '\xC4', '\x81', '\xFF'}) {
        std::string damaged = stored;
        damaged[4] = byte;
        EXPECT_EQ(DecipherField(damaged), std::nullopt) << static_cast<int>(static_cast<unsigned char>(byte));
    }
}

// What a stored value must decipher to, worked out from the parts: Base64 groups of
// characters "+" .. "z", at least one whole block, the last block's count byte at most 7.
std::optional<std::string> ExpectedDecipher(const std::string& text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (char c : text)
        if (c < '+' || c > 'z')
            return std::nullopt;
    const std::string bytes = DecodeBase64(text);
    const std::size_t blocks = bytes.size() / 8;
    if (blocks == 0)
        return std::nullopt;
    std::string plain;
    for (std::size_t i = 0; i < blocks; ++i) {
        Block8 block;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(8 * i), 8, block.begin());
        FieldBlockCipher().DecipherBlock(block);
        const std::size_t keep = i + 1 < blocks ? 8 : block[7];
        if (keep > 7 && i + 1 == blocks)
            return std::nullopt;
        plain.append(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(keep));
    }
    return plain;
}

TEST(FieldCipher, HostileTextDecipherToWhatItsGroupsAndBlocksHold)
{
    std::mt19937 random(20240531);
    std::uniform_int_distribution<int> inRange('+', 'z');
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> percent(0, 99);
    int valid = 0;
    for (int round = 0; round < 4000; ++round) {
        // Half the values start as real stored values, so that many get through the block
        // framing; then a character may change, a group be cut, or a byte from anywhere enter.
        std::string text;
        if (round % 2 == 0) {
            text = EncipherField(ByteRange(static_cast<std::size_t>(round % 29), static_cast<unsigned>(round)));
            if (percent(random) < 30)
                text[static_cast<std::size_t>(percent(random)) % text.size()] = static_cast<char>(inRange(random));
        } else {
            text.assign(static_cast<std::size_t>(4 * (round % 12)), ' ');
            for (char& c : text)
                c = static_cast<char>(inRange(random));
        }
        if (percent(random) < 5 && !text.empty())
            text.pop_back();
        if (percent(random) < 5 && !text.empty())
            text[static_cast<std::size_t>(percent(random)) % text.size()] = static_cast<char>(anyByte(random));
        const std::optional<std::string> expected = ExpectedDecipher(text);
        valid += expected.has_value();
        EXPECT_EQ(DecipherField(text), expected) << text;
        std::string inPlace = text;
        EXPECT_EQ(DecipherFieldInPlace(inPlace) ? std::optional(inPlace) : std::nullopt, expected) << text;
    }
    // Both outcomes must be well represented for the comparison to mean something.
    EXPECT_GT(valid, 1000);
    EXPECT_LT(valid, 3000);
}

// Short values are deciphered on the stack, long ones where they are decoded: values on both
// sides of that length, in both modes, into one reused buffer and over their own text.
TEST(FieldCipher, ValuesOfEveryLengthDecipherIntoAReusedBufferAndInPlace)
{
    const FieldBlowfish& cipher = FieldBlockCipher();
    std::string reused(1000, 'x');
    for (const BlockMode mode : {BlockMode::Ecb, BlockMode::Cbc}) {
        for (std::size_t length = 0; length <= 300; ++length) {
            const std::string value = ByteRange(length, 0x41);
            const std::string stored = EncipherString(value, cipher, mode);
            DecipherStringInto(stored, cipher, mode, reused);
            EXPECT_EQ(reused, value) << length;
            std::string text = stored;
            DecipherStringInPlace(text, cipher, mode);
            EXPECT_EQ(text, value) << length;
        }
    }
    std::string text = EncipherField(std::string(100'000, 'n'));
    ASSERT_TRUE(DecipherFieldInPlace(text));
    EXPECT_EQ(text, std::string(100'000, 'n'));
}

TEST(CipherTypes, TypesThatAreNotProvidedFailLikeAnyCipherError)
{
    const Bytes key = KeyDigest(FieldPassphrase, 16);
    for (int type : {2, 3, 4, 5, 6, 7, 8, 255}) {
        const auto code = static_cast<std::uint8_t>(type);
        EXPECT_THROW(EncipherString("value", key, code), CipherError) << type;
        EXPECT_THROW(DecipherString(EncipherField("value"), key, code), CipherError) << type;
    }
}

TEST(CipherTypes, TypeOneChainsBlocksAfterAStartBlock)
{
    const Bytes key = KeyDigest(FieldPassphrase, 16);
    const std::string value = "sixteen bytes!!!";
    const std::string stored = EncipherString(value, key, 1);
    EXPECT_EQ(stored.size(), 44u);  // start block + two data blocks + the final block
    EXPECT_EQ(DecipherString(stored, key, 1), value);
}

}  // namespace
