// The block ciphers and the key digest.

#include <gtest/gtest.h>

#include <array>

#include "file/LbCipher.h"

namespace {

// Each int is cast to one byte, so only its low eight bits are kept.
Bytes Hex(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

// Fixed 16-byte digests, compared byte for byte.
TEST(KeyDigest, MatchesTheKnownVectors)
{
    EXPECT_EQ(KeyDigest("abc", 16), Hex({0x2A, 0xA1, 0x7B, 0xAA, 0x76, 0xA4, 0xC4, 0xCD, 0x4B, 0x73, 0xA5, 0xF9, 0x34, 0xB4, 0xCC, 0x1A}));
    EXPECT_EQ(KeyDigest("", 16), Hex({0x0B, 0xD1, 0x32, 0xAA, 0x83, 0x1C, 0x56, 0xAC, 0x1F, 0x92, 0xE6, 0x10, 0x84, 0xA3, 0x42, 0xD2}));
}

TEST(KeyDigest, ShorterRequestsArePrefixesAndTheDigestEndsAt256Bytes)
{
    // The full digest is 256 bytes long.
    const Bytes full = KeyDigest("Morwen4719Q", 256);
    ASSERT_EQ(full.size(), 256u);
    // Asking for n bytes gives the first n bytes of the full digest, 0 and 255 included.
    for (std::size_t n : {0u, 8u, 16u, 24u, 32u, 255u})
        EXPECT_EQ(KeyDigest("Morwen4719Q", n), Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))) << n;
    // A request over 256 bytes still gives just the 256.
    EXPECT_EQ(KeyDigest("Morwen4719Q", 1000), full);
}

TEST(KeyDigest, EveryInputByteAndItsPositionMatter)
{
    // Lengths around the 8-byte mixing steps, where the padding changes.
    const std::string base = "0123456789abcdefg";
    // Prefixes of 0 to 17 bytes span both 8-byte boundaries; for each, dropping the last byte must
    // change the digest.
    for (std::size_t length = 0; length <= base.size(); ++length) {
        const std::string data = base.substr(0, length);
        const Bytes digest = KeyDigest(data, 16);
        if (length > 0) {
            EXPECT_NE(KeyDigest(data.substr(0, length - 1), 16), digest) << length;
        }
        for (std::size_t i = 0; i < length; ++i) {
            std::string changed = data;
            // Flipping the top bit of each byte in turn also checks that bytes above 127 count and
            // that no position is ignored.
            changed[i] = static_cast<char>(changed[i] ^ 0x80);
            EXPECT_NE(KeyDigest(changed, 16), digest) << length << " " << i;
        }
    }
}

TEST(DigestBlockCipher, DecipheringUndoesEncipheringAndRoundsAreClamped)
{
    const std::array<std::uint32_t, 4> key = {0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210};
    std::array<std::uint8_t, 16> plain{};
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i * 17 + 3);

    // The block is taken by value, so each call starts from its own copy of the plain block.
    auto apply = [&](std::array<std::uint8_t, 16> block, int rounds, bool encipher) {
        DigestBlockCipher(key, rounds, encipher).Apply(block);
        return block;
    };
    // For each round count, enciphering must change the block and deciphering with the same key
    // and rounds must restore it.
    for (int rounds : {1, 4, 8, 16, 40}) {
        const auto enciphered = apply(plain, rounds, true);
        EXPECT_NE(enciphered, plain) << rounds;
        EXPECT_EQ(apply(enciphered, rounds, false), plain) << rounds;
    }
    // One round enciphers like four and forty like sixteen, so the count is held within 4 to 16;
    // eight and nine differ, so each round inside that range has an effect.
    EXPECT_EQ(apply(plain, 1, true), apply(plain, 4, true));
    EXPECT_EQ(apply(plain, 40, true), apply(plain, 16, true));
    EXPECT_NE(apply(plain, 8, true), apply(plain, 9, true));
}

// For three keys and three blocks, enciphering must change the block, deciphering must give the
// same result as enciphering, and enciphering twice must restore the block.
TEST(FieldBlowfish, EachBlockOperationIsItsOwnInverseUnderAnyKey)
{
    const std::array<Bytes, 3> keys = {Bytes(16, 0x00), Bytes(16, 0xFF), KeyDigest("any passphrase", 16)};
    const std::array<Block8, 3> blocks = {Block8{}, Block8{1, 2, 3, 4, 5, 6, 7, 8}, Block8{0xFF, 0x80, 0x7F, 0, 0x55, 0xAA, 9, 0xC3}};
    for (const Bytes& key : keys) {
        const FieldBlowfish cipher(key);
        for (const Block8& plain : blocks) {
            Block8 once = plain;
            cipher.EncipherBlock(once);
            EXPECT_NE(once, plain);
            Block8 deciphered = plain;
            cipher.DecipherBlock(deciphered);
            EXPECT_EQ(deciphered, once);
            Block8 twice = once;
            cipher.EncipherBlock(twice);
            EXPECT_EQ(twice, plain);
        }
    }
}

TEST(FieldBlowfish, KeysOfOtherLengthsAreRefused)
{
    // Only 16-byte keys are taken; every other length tried, empty included, throws
    // ECipherException.
    for (std::size_t size : {0u, 8u, 15u, 17u, 32u})
        EXPECT_THROW(FieldBlowfish{Bytes(size, 1)}, ECipherException) << size;
}

} // namespace
