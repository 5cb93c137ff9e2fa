#pragma once
// The string level of the field cipher: text bytes -> stream encipher -> Base64, and back.
// Texts are 8-bit: each char is one byte, in and out.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "file/LbCipher.h"
#include "file/LbProc.h"

// ---- Base64 -----------------------------------------------------------------------------

inline constexpr const char* InvalidBase64CharacterMessage = "Invalid Base64 Character";
inline constexpr const char* IncompleteBase64GroupMessage = "Incomplete Base64 group";

// Standard alphabet with "=" padding, written as one line without separators.
std::string EncodeBase64(std::string_view bytes);

// Decodes groups of four characters. Every character must lie between "+" and "z", else
// std::runtime_error(InvalidBase64CharacterMessage); a length that is not a multiple of four
// throws std::runtime_error(IncompleteBase64GroupMessage). A group with "=" third gives one
// byte, with "=" fourth two bytes, wherever it stands. Characters in range but outside the
// alphabet (and "=" in the first two places) count as zero.
std::string DecodeBase64(std::string_view text);
// The same into a buffer of the caller's: `out` must hold Base64DecodedCapacity(text.size())
// bytes. Returns how many it wrote.
constexpr std::size_t Base64DecodedCapacity(std::size_t textSize) { return textSize / 4 * 3; }
std::size_t DecodeBase64(std::string_view text, std::span<std::uint8_t> out);
// UTF-16 text as an XML document holds it: whole code units are tested, so a unit above
// "z" is an invalid character like any other outside "+" .. "z".
std::size_t DecodeBase64(std::u16string_view text, std::span<std::uint8_t> out);

// ---- Cipher types -----------------------------------------------------------------------

// Type codes 0 .. 7: even types are ECB, odd types CBC. Only the field block cipher
// (types 0 and 1, 16-byte key) is provided; DES, Triple-DES and Rijndael (2 .. 7) are not.
enum class BlockMode { Ecb, Cbc };

// ---- Enciphering strings ----------------------------------------------------------------

// With a cipher already set up: the form to use when the key schedule is reused.
std::string EncipherString(std::string_view text, const Block8Cipher& cipher, BlockMode mode,
                           const MillisecondClock& clock = SystemMilliseconds);
std::string DecipherString(std::string_view base64, const Block8Cipher& cipher, BlockMode mode);
std::string DecipherString(std::u16string_view base64, const Block8Cipher& cipher, BlockMode mode);

// By type code: sets the type's cipher up from `key` first. Types that are not provided, and
// codes above 7, throw ECipherException.
std::string EncipherString(std::string_view text, std::span<const std::uint8_t> key, std::uint8_t type);
std::string DecipherString(std::string_view base64, std::span<const std::uint8_t> key, std::uint8_t type);
