#pragma once
// The field cipher front: every text value of a package file is enciphered on its own with
// the program's constant cipher type and passphrase and stored as one line of Base64.
//
// The key depends only on the constant passphrase, so the block cipher is set up once, on
// first use, and reused by every call (it is immutable afterwards, so concurrent calls are
// safe).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cipher/FieldBlowfish.h"

// Type 0: the field block cipher with the 16-byte key, ECB.
inline constexpr std::uint8_t FieldCipherType = 0;
inline constexpr std::string_view FieldPassphrase = "Morwen4719Q";

// The field block cipher set up with the first 16 bytes of the passphrase's KeyDigest.
const FieldBlowfish& FieldBlockCipher();

// 8-bit bytes -> Base64 text (one line).
std::string EncipherField(std::string_view plain);
// The value's 8-bit text; nothing when it cannot be deciphered, so that an invalid value can
// be told from an empty one.
std::optional<std::string> DecipherField(std::string_view base64);
// The same into `plain`, whose memory is reused from call to call: false, with `plain` empty,
// when the value cannot be deciphered. Only running out of memory throws (std::bad_alloc).
bool DecipherFieldInto(std::string_view base64, std::string& plain);
// The same where `value` holds the stored Base64 and is left holding the value (or empty):
// deciphered where it lies, so that a value of any length is held once.
bool DecipherFieldInPlace(std::string& value);

// How many bytes the value's Base64 holds after its last whole 8-byte cipher block, which
// deciphering passes over: 0 for every value the cipher writes.
std::size_t StrayCipherBytes(std::string_view base64);
