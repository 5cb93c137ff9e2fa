// ECB and CBC framing of byte streams, seen through a cipher whose effect is easy to read.

#include <gtest/gtest.h>

#include <optional>

#include "core/cipher/BlockFraming.h"

namespace {

// Adds 1 to every byte; the framing's layout stays visible in its output.
class AddOneCipher final : public Block8Cipher {
public:
    // The uint8 cast wraps 255 to 0, so DecipherBlock's subtraction undoes this for every byte
    // value.
    void EncipherBlock(Block8& block) const override
    {
        for (auto& b : block)
            b = static_cast<std::uint8_t>(b + 1);
    }
    void DecipherBlock(Block8& block) const override
    {
        for (auto& b : block)
            b = static_cast<std::uint8_t>(b - 1);
    }
};

// Each int is narrowed to one char, so the list may hold any number of byte values, not only
// eight.
std::string Bytes8(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// A clock that returns the given readings in turn.
MillisecondClock Readings(std::vector<std::uint32_t> values)
{
    // The lambda owns a copy of the readings and advances its counter on each call. vector::at
    // throws std::out_of_range if the framing asks for more readings than were given.
    return [values, next = std::size_t{0}]() mutable { return values.at(next++); };
}

const AddOneCipher cipher;

TEST(EcbFraming, EndsWithABlockThatCountsItsBytes)
{
    EXPECT_EQ(EncipherStreamEcb(cipher, ""), Bytes8({1, 1, 1, 1, 1, 1, 1, 1}));
    // Ten bytes give one whole block and then a last block holding "IJ", five zero bytes and count
    // byte 2. After the +1 cipher that is 'J', 'K', five 1s and 3. A length that is a multiple of
    // eight still ends with a block of count 0.
    EXPECT_EQ(EncipherStreamEcb(cipher, "ABCDEFGHIJ"), "BCDEFGHI" + Bytes8({'J', 'K', 1, 1, 1, 1, 1, 3}));
    EXPECT_EQ(EncipherStreamEcb(cipher, "ABCDEFGH"), "BCDEFGHI" + Bytes8({1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(EcbFraming, DecipheringChecksTheBlocksAndTheCountByte)
{
    // This deciphers to "xyz", four filler bytes of 8 and count 3. Since the expected result is
    // "xyz", the filler is not checked, only the count.
    const std::string last3 = Bytes8({'x' + 1, 'y' + 1, 'z' + 1, 9, 9, 9, 9, 3 + 1});
    const struct {
        const char* why;
        std::string input;
        std::optional<std::string> expected;
    } cases[] = {
        {"no bytes", "", std::nullopt},
        {"less than a block", "1234567", std::nullopt},
        {"empty value", Bytes8({1, 1, 1, 1, 1, 1, 1, 1}), ""},
        {"whole block then the last", "BCDEFGHI" + last3, "ABCDEFGHxyz"},
        {"bytes after the last whole block are ignored", last3 + "tail", "xyz"},
        {"count 7 fills the block", Bytes8({2, 3, 4, 5, 6, 7, 8, 8}), Bytes8({1, 2, 3, 4, 5, 6, 7})},
        {"count 8", Bytes8({2, 3, 4, 5, 6, 7, 8, 9}), std::nullopt},
        {"count 255", Bytes8({2, 3, 4, 5, 6, 7, 8, 0}), std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.expected) {
            EXPECT_EQ(DecipherStreamEcb(cipher, c.input), *c.expected) << c.why;
        } else {
            try {
                DecipherStreamEcb(cipher, c.input);
                ADD_FAILURE() << c.why << ": no exception";
            } catch (const CipherError& e) {
                // A refusal must be a CipherError with exactly this message; any other exception
                // type escapes the catch and fails the test.
                EXPECT_STREQ(e.what(), "Invalid file format") << c.why;
            }
        }
    }
}

TEST(CbcFraming, StartsWithTheEncipheredClockReadings)
{
    // The start block deciphers to bytes 1 to 8, which are the two readings in low-byte-first
    // order; enciphered, they become 2 to 9.
    const std::string out = EncipherStreamCbc(cipher, "AB", Readings({0x04030201, 0x08070605}));
    const std::string start = Bytes8({2, 3, 4, 5, 6, 7, 8, 9});
    // The final block is xored with the start block's ciphertext before enciphering.
    const std::string last = Bytes8({('A' ^ 2) + 1, ('B' ^ 3) + 1, 4 + 1, 5 + 1, 6 + 1, 7 + 1, 8 + 1, (0x02 ^ 0x09) + 1});
    EXPECT_EQ(out, start + last);
    EXPECT_EQ(DecipherStreamCbc(cipher, out), "AB");
}

TEST(CbcFraming, ChainsEqualBlocksApartAndRoundTrips)
{
    const std::string same = "abcdefghabcdefgh";
    const std::string out = EncipherStreamCbc(cipher, same, Readings({7, 9}));
    // Start block, two data blocks and a final block of count 0. Equal plaintext blocks come out
    // different because each is xored with the ciphertext before it.
    ASSERT_EQ(out.size(), 32u);
    EXPECT_NE(out.substr(8, 8), out.substr(16, 8));
    EXPECT_EQ(out, EncipherStreamCbc(cipher, same, Readings({7, 9})));
    EXPECT_NE(out, EncipherStreamCbc(cipher, same, Readings({7, 10})));

    for (std::size_t length = 0; length <= 20; ++length) {
        // Lengths 0 to 16 give prefixes of `same`. Lengths 17 to 20 give the first 0 to 3 bytes of
        // it followed by one 0xFF byte.
        const std::string value = same.substr(0, length % 17) + std::string(length / 17, '\xFF');
        EXPECT_EQ(DecipherStreamCbc(cipher, EncipherStreamCbc(cipher, value)), value) << length;
    }
}

TEST(CbcFraming, NeedsAStartBlockAndAFinalBlock)
{
    // None of these has a whole block after the start block: no bytes, the start block alone, or
    // the start block and seven bytes.
    EXPECT_THROW(DecipherStreamCbc(cipher, ""), CipherError);
    EXPECT_THROW(DecipherStreamCbc(cipher, "12345678"), CipherError);
    EXPECT_THROW(DecipherStreamCbc(cipher, "123456781234567"), CipherError);
    // Start block 0; the final block deciphers to count 8.
    EXPECT_THROW(DecipherStreamCbc(cipher, std::string(8, '\0') + Bytes8({1, 1, 1, 1, 1, 1, 1, 9})), CipherError);
}

}  // namespace
