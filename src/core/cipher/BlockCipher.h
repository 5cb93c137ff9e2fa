#pragma once
// What every block cipher of the field cipher shares: byte strings, the 8-byte block, the
// interface the stream framing drives, and the error raised for input that cannot be
// deciphered. All word arithmetic is unsigned 32-bit and wraps; words sit in bytes
// little-endian unless a function says otherwise.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// Raised by the cipher when its input cannot be deciphered (a stream shorter than a whole
// block, a damaged last block) or when a cipher type is not provided.
class CipherError : public std::runtime_error {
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
    // Every block of `blocks` (a whole number of them) deciphered on its own, in place: ECB.
    // A cipher may do this faster than one call per block.
    virtual void DecipherBlocksInPlace(std::span<std::uint8_t> blocks) const;
};
