#pragma once
// Block ciphers of the field cipher and the digest that turns the passphrase into keys.
// All word arithmetic is unsigned 32-bit and wraps; words sit in bytes little-endian unless
// a function says otherwise.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

// Raised by the cipher when its input cannot be deciphered (a stream shorter than a whole
// block, a damaged last block) or when a cipher type is not provided.
class ECipherException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* InvalidFileFormatMessage = "Invalid file format";

using Bytes = std::vector<std::uint8_t>;
using Block8 = std::array<std::uint8_t, 8>;

// A cipher over 8-byte blocks, as the stream framing sees it.
class Block8Cipher {
public:
    virtual ~Block8Cipher() = default;
    virtual void EncipherBlock(Block8& block) const = 0;
    virtual void DecipherBlock(Block8& block) const = 0;
};

// ---- Key digest -------------------------------------------------------------------------

// The mixing step shared by the digest's key and its block cipher. The order of the
// operations is part of the format (the seventh line really shifts D, not C).
void MixRound(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d);

// The 16-byte-block cipher that finishes the digest: a Feistel network whose round function
// is two MixRounds, keyed by subkeys from the ISAAC generator's mixing step.
class DigestBlockCipher {
public:
    static constexpr int MinRounds = 4;
    static constexpr int MaxRounds = 16;

    // `rounds` is clamped to MinRounds .. MaxRounds.
    DigestBlockCipher(const std::array<std::uint32_t, 4>& key, int rounds, bool encipher);

    // Runs the cipher in the direction chosen at construction over 16 bytes in place.
    void Apply(std::span<std::uint8_t, 16> block) const;

private:
    using Subkey = std::array<std::uint32_t, 2>;
    std::array<Subkey, MaxRounds> subkeys_{};
    int rounds_;
    bool encipher_;
};

inline constexpr std::size_t KeyDigestSize = 256;

// The first min(n, 256) bytes of the digest of `data`.
Bytes KeyDigest(std::string_view data, std::size_t n);

// ---- Field block cipher -----------------------------------------------------------------

// Blowfish's tables and key set-up with a different block function: every round's F takes
// the halves as they were on entry, so each F cancels out and the block function reduces to
// xoring the halves with P-array words. Enciphering and deciphering a block are therefore
// the same operation, and applying either twice gives the block back.
class FieldBlowfish final : public Block8Cipher {
public:
    static constexpr std::size_t KeySize = 16;

    // Expects a 16-byte key; throws ECipherException for any other length.
    explicit FieldBlowfish(std::span<const std::uint8_t> key);

    void EncipherBlock(Block8& block) const override;
    void DecipherBlock(Block8& block) const override;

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
