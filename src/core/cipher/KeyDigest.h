#pragma once
// The digest that turns the passphrase into keys: an ISAAC-style mixing of the input,
// finished by a 16-byte-block Feistel cipher keyed from the mixing step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/cipher/BlockCipher.h"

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
