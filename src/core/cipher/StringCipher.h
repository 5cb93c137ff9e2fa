#pragma once
// The string level of the field cipher: text bytes -> stream encipher -> Base64, and back.
// Texts are 8-bit: each char is one byte, in and out.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/cipher/BlockCipher.h"
#include "core/cipher/BlockFraming.h"

// Type codes 0 .. 7: even types are ECB, odd types CBC. Only the field block cipher
// (types 0 and 1, 16-byte key) is provided; DES, Triple-DES and Rijndael (2 .. 7) are not.
enum class BlockMode { Ecb, Cbc };

// With a cipher already set up: the form to use when the key schedule is reused.
std::string EncipherString(std::string_view text, const Block8Cipher& cipher, BlockMode mode,
                           const MillisecondClock& clock = SystemMilliseconds);
std::string DecipherString(std::string_view base64, const Block8Cipher& cipher, BlockMode mode);
// The same into `plain`, whose memory is reused: the short values a package holds are decoded
// into a buffer on the stack, deciphered there and copied out once; a longer one is decoded
// into `plain` itself and deciphered where it lies, so that it is never held twice.
void DecipherStringInto(std::string_view base64, const Block8Cipher& cipher, BlockMode mode, std::string& plain);
// The same where `text` holds the Base64 and is left holding the value: each group of four
// characters is read before its three bytes are written behind it, so a text of any length
// is deciphered without a second buffer. On a throw `text` holds nothing of use.
void DecipherStringInPlace(std::string& text, const Block8Cipher& cipher, BlockMode mode);

// By type code: sets the type's cipher up from `key` first. Types that are not provided, and
// codes above 7, throw CipherError.
std::string EncipherString(std::string_view text, std::span<const std::uint8_t> key, std::uint8_t type);
std::string DecipherString(std::string_view base64, std::span<const std::uint8_t> key, std::uint8_t type);
