#pragma once
// The 8-byte block cipher every package value is enciphered with.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/cipher/BlockCipher.h"

// Blowfish's tables and key set-up with a different block function: every round's F takes
// the halves as they were on entry, so each F cancels out and the block function reduces to
// xoring the halves with P-array words. Enciphering and deciphering a block are therefore
// the same operation, and applying either twice gives the block back.
class FieldBlowfish final : public Block8Cipher {
public:
    static constexpr std::size_t KeySize = 16;

    // Expects a 16-byte key; throws CipherError for any other length.
    explicit FieldBlowfish(std::span<const std::uint8_t> key);

    void EncipherBlock(Block8& block) const override;
    void DecipherBlock(Block8& block) const override;
    void DecipherBlocksInPlace(std::span<std::uint8_t> blocks) const override;

    // Same tables, hence the same key schedule.
    bool operator==(const FieldBlowfish& other) const { return p_ == other.p_ && s_ == other.s_; }

private:
    std::uint32_t F(std::uint32_t x) const;
    // The block function round by round, as the key set-up needs it while the tables change.
    void EncipherWords(std::uint32_t& left, std::uint32_t& right) const;
    void XorWithMasks(Block8& block) const;

    std::array<std::uint32_t, 18> p_{};
    std::array<std::array<std::uint32_t, 256>, 4> s_{};
    // What the block function xors into each half under the final tables.
    std::uint32_t leftMask_ = 0;
    std::uint32_t rightMask_ = 0;
};
