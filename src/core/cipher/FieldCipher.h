#pragma once
// The field cipher front: every text value of a package file is enciphered on its own with
// the program's constant cipher type and passphrase and stored as one line of Base64.
//
// The keys depend only on the constant passphrase, so they are derived once, on first use,
// and reused by every call (the schedule is immutable afterwards, so concurrent calls are
// safe). DeriveFieldKeys and the *With functions derive or take a schedule explicitly, for
// comparing with a derivation per value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cipher/FieldBlowfish.h"

// Type 0: the field block cipher with the 16-byte key, ECB.
inline constexpr std::uint8_t FieldCipherType = 0;
inline constexpr std::string_view FieldPassphrase = "Morwen4719Q";

// The keys derived from the passphrase (each the first 8, 16, 24 or 32 bytes of its
// KeyDigest) and the field block cipher set up with key16.
struct FieldKeys {
    Bytes key8;
    Bytes key16;
    Bytes key24;
    Bytes key32;
    FieldBlowfish cipher;

    bool operator==(const FieldKeys&) const = default;
};

// A fresh derivation: four KeyDigest runs over the passphrase and the full cipher set-up.
FieldKeys DeriveFieldKeys();

// The schedule every field call uses, derived on the first call.
const FieldKeys& SharedFieldKeys();

// 8-bit bytes -> Base64 text (one line).
std::string EncipherField(const std::string& plain);
// Never throws; "" on any failure.
std::string DecipherField(const std::string& base64);
// std::nullopt when the value cannot be deciphered, so an invalid value can be told from an
// empty one.
std::optional<std::string> TryDecipherField(const std::string& base64);
// A stored value as the XML reader holds it, in UTF-16, deciphered without first making an
// 8-bit copy. The same as DecipherField of the value's code page 1250 text: Base64 is
// ASCII, so any other character makes the value invalid either way.
std::string DecipherFieldUtf16(std::u16string_view base64);
// The same, std::nullopt when the value cannot be deciphered.
std::optional<std::string> TryDecipherFieldUtf16(std::u16string_view base64);

// The same with an explicit schedule. Named apart from the functions above so that
// EncipherField and DecipherField stay single functions that can be passed by name.
std::string EncipherFieldWith(const std::string& plain, const FieldKeys& keys);
std::string DecipherFieldWith(const std::string& base64, const FieldKeys& keys);
std::string DecipherFieldWith(std::u16string_view base64, const FieldKeys& keys);
std::optional<std::string> TryDecipherFieldWith(const std::string& base64, const FieldKeys& keys);
std::optional<std::string> TryDecipherFieldWith(std::u16string_view base64, const FieldKeys& keys);
