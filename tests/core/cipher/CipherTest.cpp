// The block ciphers and the key digest.

#include <gtest/gtest.h>

#include <array>

#include "core/cipher/FieldBlowfish.h"
#include "core/cipher/KeyDigest.h"
#include "core/cipher/LittleEndian.h"
#include "core/cipher/PiDigits.h"

namespace {

// Builds a byte vector from integer literals, keeping the low eight bits of each.
Bytes Hex(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

TEST(KeyDigest, MatchesTheKnownVectors)
{
    EXPECT_EQ(KeyDigest("abc", 16),
              Hex({0x2A, 0xA1, 0x7B, 0xAA, 0x76, 0xA4, 0xC4, 0xCD, 0x4B, 0x73, 0xA5, 0xF9, 0x34, 0xB4, 0xCC, 0x1A}));
    EXPECT_EQ(KeyDigest("", 16),
              Hex({0x0B, 0xD1, 0x32, 0xAA, 0x83, 0x1C, 0x56, 0xAC, 0x1F, 0x92, 0xE6, 0x10, 0x84, 0xA3, 0x42, 0xD2}));
}

// A digest of n bytes must equal the first n bytes of the 256-byte digest. A request past 256 is
// cut to 256, as the 1000 case checks.
TEST(KeyDigest, ShorterRequestsArePrefixesAndTheDigestEndsAt256Bytes)
{
    const Bytes full = KeyDigest("Morwen4719Q", 256);
    ASSERT_EQ(full.size(), 256u);
    for (std::size_t n : {0u, 8u, 16u, 24u, 32u, 255u})
        EXPECT_EQ(KeyDigest("Morwen4719Q", n), Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))) << n;
    EXPECT_EQ(KeyDigest("Morwen4719Q", 1000), full);
}

TEST(KeyDigest, EveryInputByteAndItsPositionMatter)
{
    // Lengths around the 8-byte mixing steps, where the padding changes.
    const std::string base = "0123456789abcdefg";
    // For every length 0 .. 17, the digest must change when the last byte is dropped, and when any
    // single byte has its top bit flipped. Lengths up to 17 cross both the 8 and the 16 boundary.
    for (std::size_t length = 0; length <= base.size(); ++length) {
        const std::string data = base.substr(0, length);
        const Bytes digest = KeyDigest(data, 16);
        if (length > 0) {
            EXPECT_NE(KeyDigest(data.substr(0, length - 1), 16), digest) << length;
        }
        for (std::size_t i = 0; i < length; ++i) {
            std::string changed = data;
            changed[i] = static_cast<char>(changed[i] ^ 0x80);
            EXPECT_NE(KeyDigest(changed, 16), digest) << length << " " << i;
        }
    }
}

// Round counts below 4 act as 4 and counts above 16 act as 16. 8 and 9 differ, showing that a
// count inside that range is used as given.
TEST(DigestBlockCipher, DecipheringUndoesEncipheringAndRoundsAreClamped)
{
    const std::array<std::uint32_t, 4> key = {0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210};
    std::array<std::uint8_t, 16> plain{};
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i * 17 + 3);

    // The block is taken by value, so each call works on its own copy and plain stays unchanged.
    auto apply = [&](std::array<std::uint8_t, 16> block, int rounds, bool encipher) {
        DigestBlockCipher(key, rounds, encipher).Apply(block);
        return block;
    };
    for (int rounds : {1, 4, 8, 16, 40}) {
        const auto enciphered = apply(plain, rounds, true);
        EXPECT_NE(enciphered, plain) << rounds;
        EXPECT_EQ(apply(enciphered, rounds, false), plain) << rounds;
    }
    EXPECT_EQ(apply(plain, 1, true), apply(plain, 4, true));
    EXPECT_EQ(apply(plain, 40, true), apply(plain, 16, true));
    EXPECT_NE(apply(plain, 8, true), apply(plain, 9, true));
}

// The field block cipher stated plainly: Blowfish's tables and key set-up, and a block
// function that runs all sixteen rounds with every F taken of the halves as they were on
// entry. Nothing is folded together, so it checks the cipher's shortcut (two fixed masks).
class PlainFieldBlowfish {
public:
    // Fills P and the four S-boxes from PiDigitWords in order, 18 + 4 * 256 words. It then XORs
    // each P entry with key bytes cycled over 16. Finally it replaces P and then the S-boxes two
    // words at a time, by enciphering a running block that starts at zero. Only the first 16 key
    // bytes are read.
    explicit PlainFieldBlowfish(const Bytes& key)
    {
        std::size_t word = 0;
        for (std::uint32_t& entry : p_)
            entry = PiDigitWords[word++];
        for (auto& box : s_)
            for (std::uint32_t& entry : box)
                entry = PiDigitWords[word++];
        for (std::size_t i = 0; i < 18; ++i) {
            std::uint32_t keyWord = 0;
            // Example: i = 4 takes key bytes 16 .. 19 modulo 16, that is bytes 0 .. 3 again,
            // packed big-endian into one word.
            for (std::size_t j = 0; j < 4; ++j)
                keyWord = keyWord << 8 | key[(4 * i + j) % 16];
            p_[i] ^= keyWord;
        }
        std::uint32_t left = 0;
        std::uint32_t right = 0;
        for (std::size_t i = 0; i < 18; i += 2) {
            // Each Encipher uses the P entries replaced so far, so the order of replacement
            // matters.
            Encipher(left, right);
            p_[i] = left;
            p_[i + 1] = right;
        }
        for (auto& box : s_)
            for (std::size_t i = 0; i < 256; i += 2) {
                Encipher(left, right);
                box[i] = left;
                box[i + 1] = right;
            }
    }

    // Each F is taken of the halves as they were on entry. r is XORed eight times with F(entryL),
    // and l eight times with F(entryR), so all F terms cancel. r ends as r ^ P[1] ^ P[3] ^ .. ^
    // P[17], and l ends as l ^ P[0] ^ P[2] ^ .. ^ P[16]: the two fixed masks.
    void Encipher(std::uint32_t& l, std::uint32_t& r) const
    {
        const std::uint32_t entryL = l;
        const std::uint32_t entryR = r;
        l ^= p_[0];
        for (std::size_t i = 1; i <= 15; i += 2) {
            r ^= p_[i] ^ F(entryL);
            l ^= p_[i + 1] ^ F(entryR);
        }
        r ^= p_[17];
    }

    // Undoes Encipher because the F terms cancel in pairs here too, leaving the same two P masks
    // XORed on again.
    void Decipher(std::uint32_t& l, std::uint32_t& r) const
    {
        const std::uint32_t entryL = l;
        const std::uint32_t entryR = r;
        r ^= p_[17];
        for (std::size_t i = 16; i >= 2; i -= 2) {
            l ^= p_[i] ^ F(entryR);
            r ^= p_[i - 1] ^ F(entryL);
        }
        l ^= p_[0];
    }

    // Bytes 0 .. 3 are read little-endian as l and bytes 4 .. 7 as r, the byte order the test
    // checks FieldBlowfish against.
    Block8 Apply(Block8 block, bool encipher) const
    {
        std::uint32_t l = LoadLittleEndian(&block[0]);
        std::uint32_t r = LoadLittleEndian(&block[4]);
        encipher ? Encipher(l, r) : Decipher(l, r);
        StoreLittleEndian(l, &block[0]);
        StoreLittleEndian(r, &block[4]);
        return block;
    }

private:
    std::uint32_t F(std::uint32_t x) const
    {
        // The top byte of x indexes S-box 0 and the lowest byte indexes S-box 3. Additions wrap
        // modulo 2^32.
        return ((s_[0][x >> 24] + s_[1][(x >> 16) & 255]) ^ s_[2][(x >> 8) & 255]) + s_[3][x & 255];
    }

    std::array<std::uint32_t, 18> p_{};
    std::array<std::array<std::uint32_t, 256>, 4> s_{};
};

// For each key and block, FieldBlowfish must agree with the plain version both enciphering and
// deciphering the raw block, not only on round trips.
TEST(FieldBlowfish, MatchesTheBlockFunctionRunRoundByRound)
{
    const std::array<Bytes, 4> keys = {Bytes(16, 0x00), Bytes(16, 0xFF), KeyDigest("any passphrase", 16),
                                       KeyDigest("Morwen4719Q", 16)};
    const std::array<Block8, 3> blocks = {Block8{}, Block8{1, 2, 3, 4, 5, 6, 7, 8},
                                          Block8{0xFF, 0x80, 0x7F, 0, 0x55, 0xAA, 9, 0xC3}};
    for (const Bytes& key : keys) {
        const FieldBlowfish cipher(key);
        const PlainFieldBlowfish plain(key);
        for (const Block8& block : blocks) {
            Block8 enciphered = block;
            cipher.EncipherBlock(enciphered);
            EXPECT_EQ(enciphered, plain.Apply(block, true));
            EXPECT_NE(enciphered, block);
            Block8 deciphered = block;
            cipher.DecipherBlock(deciphered);
            EXPECT_EQ(deciphered, plain.Apply(block, false));
            EXPECT_EQ(plain.Apply(plain.Apply(block, true), false), block);
        }
    }
}

TEST(FieldBlowfish, KeysOfOtherLengthsAreRefused)
{
    // Key lengths on both sides of 16, and some others, must throw CipherError.
    for (std::size_t size : {0u, 8u, 15u, 17u, 32u})
        EXPECT_THROW(FieldBlowfish{Bytes(size, 1)}, CipherError) << size;
}

}  // namespace
