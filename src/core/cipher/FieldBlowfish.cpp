// The field block cipher: Blowfish's tables and key set-up around a block function whose
// rounds all read the halves as they were on entry.

#include "core/cipher/FieldBlowfish.h"
#include "core/cipher/LittleEndian.h"
#include "core/cipher/PiDigits.h"

FieldBlowfish::FieldBlowfish(std::span<const std::uint8_t> key)
{
    if (key.size() != KeySize)
        throw CipherError("Field cipher key must be 16 bytes");

    std::size_t word = 0;
    for (std::uint32_t& entry : p_)
        entry = PiDigitWords[word++];
    for (auto& box : s_)
        for (std::uint32_t& entry : box)
            entry = PiDigitWords[word++];

    // The key enters the P-array big-endian, cycling through its 16 bytes.
    std::size_t next = 0;
    for (std::uint32_t& entry : p_) {
        std::uint32_t keyWord = 0;
        for (int i = 0; i < 4; ++i) {
            keyWord = keyWord << 8 | key[next];
            next = (next + 1) % key.size();
        }
        entry ^= keyWord;
    }

    // Each table entry pair takes the encipherment of the previous pair, under the tables
    // as changed so far.
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    auto fill = [&](std::uint32_t& first, std::uint32_t& second) {
        EncipherWords(left, right);
        first = left;
        second = right;
    };
    for (std::size_t i = 0; i < p_.size(); i += 2)
        fill(p_[i], p_[i + 1]);
    for (auto& box : s_)
        for (std::size_t i = 0; i < box.size(); i += 2)
            fill(box[i], box[i + 1]);

    // With the tables final, a block is only xored with two fixed words, the ones the block
    // function gives for a block of zeros; every block operation uses them directly.
    leftMask_ = 0;
    rightMask_ = 0;
    EncipherWords(leftMask_, rightMask_);
}

std::uint32_t FieldBlowfish::F(std::uint32_t x) const
{
    return ((s_[0][x >> 24] + s_[1][(x >> 16) & 255]) ^ s_[2][(x >> 8) & 255]) + s_[3][x & 255];
}

// Every round's F reads a half as it was on entry, so each half's F is worked out once and
// the rounds only xor.
void FieldBlowfish::EncipherWords(std::uint32_t& left, std::uint32_t& right) const
{
    const std::uint32_t fOfLeft = F(left);
    const std::uint32_t fOfRight = F(right);
    left ^= p_[0];
    for (std::size_t i = 1; i <= 15; i += 2) {
        right ^= p_[i] ^ fOfLeft;
        left ^= p_[i + 1] ^ fOfRight;
    }
    right ^= p_[17];
}

void FieldBlowfish::XorWithMasks(Block8& block) const
{
    StoreLittleEndian(LoadLittleEndian(&block[0]) ^ leftMask_, &block[0]);
    StoreLittleEndian(LoadLittleEndian(&block[4]) ^ rightMask_, &block[4]);
}

void FieldBlowfish::EncipherBlock(Block8& block) const
{
    XorWithMasks(block);
}

void FieldBlowfish::DecipherBlock(Block8& block) const
{
    XorWithMasks(block);
}

void FieldBlowfish::DecipherBlocksInPlace(std::span<std::uint8_t> blocks) const
{
    // Thousands of short values are deciphered when a package loads: one call for all the
    // blocks of a value, each only xored with the masks.
    std::uint8_t* const bytes = blocks.data();
    for (std::size_t at = 0; at + 8 <= blocks.size(); at += 8) {
        StoreLittleEndian(LoadLittleEndian(bytes + at) ^ leftMask_, bytes + at);
        StoreLittleEndian(LoadLittleEndian(bytes + at + 4) ^ rightMask_, bytes + at + 4);
    }
}
