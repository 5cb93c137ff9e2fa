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
    SharedFieldKeys().cipher.EncipherBlock(block);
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
    const struct { std::size_t plain; std::size_t base64; std::size_t padding; } cases[] = {
        {0, 12, 1}, {7, 12, 1}, {8, 24, 2}, {15, 24, 2}, {16, 32, 0},
    };
    for (const auto& c : cases) {
        const std::string text = EncipherField(ByteRange(c.plain, 'a'));
        EXPECT_EQ(text.size(), c.base64) << c.plain;
        EXPECT_EQ(text.size() - text.find_last_not_of('=') - 1, c.padding) << c.plain;
    }
}

TEST(FieldCipher, IsDeterministicAndTheSharedScheduleMatchesAFreshOne)
{
    const FieldKeys fresh = DeriveFieldKeys();
    EXPECT_EQ(SharedFieldKeys(), fresh);
    EXPECT_EQ(&SharedFieldKeys(), &SharedFieldKeys());

    EXPECT_EQ(fresh.key16, KeyDigest(FieldPassphrase, 16));
    EXPECT_EQ(fresh.key32, KeyDigest(FieldPassphrase, 32));
    EXPECT_EQ(Bytes(fresh.key32.begin(), fresh.key32.begin() + 24), fresh.key24);
    EXPECT_EQ(Bytes(fresh.key16.begin(), fresh.key16.begin() + 8), fresh.key8);

    const std::string value = "Plansza \xB9\xE6";
    EXPECT_EQ(EncipherField(value), EncipherField(value));
    EXPECT_EQ(EncipherField(value), EncipherFieldWith(value, fresh));
    // The per-value path: set the cipher up from the key by its type code for this one value.
    EXPECT_EQ(EncipherField(value), EncipherString(value, fresh.key16, FieldCipherType));
    EXPECT_EQ(DecipherFieldWith(EncipherField(value), fresh), value);
}

TEST(FieldCipher, RoundTripsEveryByteValueAndEveryLengthUpTo40)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string value(1, static_cast<char>(byte));
        EXPECT_EQ(DecipherField(EncipherField(value)), value) << byte;
    }
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string value = ByteRange(length, 0xF0);
        const std::optional<std::string> back = TryDecipherField(EncipherField(value));
        ASSERT_TRUE(back.has_value()) << length;
        EXPECT_EQ(*back, value) << length;
    }
}

TEST(FieldCipher, InvalidValuesDecipherToNothing)
{
    const std::string two = EncipherField("2");
    Block8 countEight{'1', '2', '3', '4', '5', '6', '7', 8};
    Block8 countMax{'1', '2', '3', '4', '5', '6', '7', 255};
    const struct { const char* why; std::string stored; } cases[] = {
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
        EXPECT_EQ(TryDecipherField(c.stored), std::nullopt) << c.why;
        EXPECT_EQ(DecipherField(c.stored), "") << c.why;
    }

    // An empty value is valid, and a count byte of 7 fills the block.
    EXPECT_EQ(TryDecipherField(EncipherField("")), std::optional<std::string>(""));
    EXPECT_EQ(DecipherField(StoredBlock(Block8{'1', '2', '3', '4', '5', '6', '7', 7})), "1234567");
}

// The loader deciphers element texts as the XML reader holds them, in UTF-16.
TEST(FieldCipher, Utf16TextsDecipherAsTheirCodePageText)
{
    const std::string stored = EncipherField("Plansza \xB9");
    const std::u16string wide(stored.begin(), stored.end());
    EXPECT_EQ(DecipherFieldUtf16(wide), "Plansza \xB9");
    EXPECT_EQ(DecipherFieldUtf16(u""), "");
    // Any character outside Base64 makes the value invalid: also one whose low byte is a
    // Base64 letter (U+0141 has the low byte "A") and one code page 1250 has (U+0104, 0xA5).
    for (char16_t unit : {u'\u0141', u'\u0104', u'\u00C4', u'\uFF21'}) {
        std::u16string damaged = wide;
        damaged[4] = unit;
        EXPECT_EQ(DecipherFieldUtf16(damaged), "") << static_cast<int>(unit);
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
        SharedFieldKeys().cipher.DecipherBlock(block);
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
        EXPECT_EQ(TryDecipherField(text), expected) << text;
        EXPECT_EQ(DecipherField(text), expected.value_or("")) << text;
        EXPECT_EQ(DecipherFieldUtf16(std::u16string(text.begin(), text.end())),
                  expected.value_or("")) << text;
    }
    // Both outcomes must be well represented for the comparison to mean something.
    EXPECT_GT(valid, 1000);
    EXPECT_LT(valid, 3000);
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
    EXPECT_EQ(stored.size(), 44u); // start block + two data blocks + the final block
    EXPECT_EQ(DecipherString(stored, key, 1), value);
}

} // namespace
