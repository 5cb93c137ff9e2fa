#pragma once
// Stream framing for 8-byte block ciphers: a whole input byte string in, a whole output out.
// Enciphering always ends with one block that carries the count of its meaningful bytes in
// its last byte, so the output has floor(size / 8) + 1 blocks (CBC adds a start block).
// Deciphering throws CipherError("Invalid file format") when the input does not hold
// the blocks it needs or the last block's count byte is above 7; bytes after the last whole
// block are ignored.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/cipher/BlockCipher.h"

// A millisecond counter that wraps at 2^32, read twice to make the CBC start block.
using MillisecondClock = std::function<std::uint32_t()>;

// Milliseconds of the system's monotonic clock, wrapped to 32 bits.
std::uint32_t SystemMilliseconds();

std::string EncipherStreamEcb(const Block8Cipher& cipher, std::string_view input);
std::string DecipherStreamEcb(const Block8Cipher& cipher, std::string_view input);

// The start block (two clock readings, little-endian, enciphered) is written first and is the
// first chaining value; every block is xored with the previous ciphertext before enciphering.
std::string EncipherStreamCbc(const Block8Cipher& cipher, std::string_view input,
                              const MillisecondClock& clock = SystemMilliseconds);
std::string DecipherStreamCbc(const Block8Cipher& cipher, std::string_view input);

// The deciphering steps above without copying: they decipher `stream` where it lies and
// return the part of it that holds the output, so a caller with its own buffer allocates
// nothing. Same checks and exceptions.
std::span<std::uint8_t> DecipherStreamEcbInPlace(const Block8Cipher& cipher, std::span<std::uint8_t> stream);
std::span<std::uint8_t> DecipherStreamCbcInPlace(const Block8Cipher& cipher, std::span<std::uint8_t> stream);
