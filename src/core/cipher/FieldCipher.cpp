#include "core/cipher/FieldCipher.h"

#include "core/cipher/KeyDigest.h"
#include "core/cipher/StringCipher.h"

namespace {

// FieldKeys carries a field block cipher, the cipher of types 0 and 1 only.
static_assert(FieldCipherType <= 1, "FieldKeys only sets up the cipher of types 0 and 1");

constexpr BlockMode FieldBlockMode = FieldCipherType % 2 == 0 ? BlockMode::Ecb : BlockMode::Cbc;

Bytes FieldKey(std::size_t size) { return KeyDigest(FieldPassphrase, size); }

} // namespace

FieldKeys DeriveFieldKeys()
{
    Bytes key16 = FieldKey(16);
    FieldBlowfish cipher(key16);
    return FieldKeys{FieldKey(8), std::move(key16), FieldKey(24), FieldKey(32), cipher};
}

const FieldKeys& SharedFieldKeys()
{
    static const FieldKeys keys = DeriveFieldKeys();
    return keys;
}

std::string EncipherField(const std::string& plain) { return EncipherFieldWith(plain, SharedFieldKeys()); }

std::string DecipherField(const std::string& base64) { return TryDecipherField(base64).value_or(std::string()); }

std::optional<std::string> TryDecipherField(const std::string& base64)
{
    try {
        return TryDecipherFieldWith(base64, SharedFieldKeys());
    } catch (...) {
        return std::nullopt; // only memory exhaustion while deriving the keys gets here
    }
}

std::string DecipherFieldUtf16(std::u16string_view base64)
{
    try {
        return DecipherFieldWith(base64, SharedFieldKeys());
    } catch (...) {
        return {}; // only memory exhaustion while deriving the keys gets here
    }
}

std::optional<std::string> TryDecipherFieldUtf16(std::u16string_view base64)
{
    try {
        return TryDecipherFieldWith(base64, SharedFieldKeys());
    } catch (...) {
        return std::nullopt; // only memory exhaustion while deriving the keys gets here
    }
}

std::string EncipherFieldWith(const std::string& plain, const FieldKeys& keys)
{
    return EncipherString(plain, keys.cipher, FieldBlockMode);
}

std::string DecipherFieldWith(const std::string& base64, const FieldKeys& keys)
{
    return TryDecipherFieldWith(base64, keys).value_or(std::string());
}

std::string DecipherFieldWith(std::u16string_view base64, const FieldKeys& keys)
{
    try {
        return DecipherString(base64, keys.cipher, FieldBlockMode);
    } catch (...) {
        return {};
    }
}

std::optional<std::string> TryDecipherFieldWith(const std::string& base64, const FieldKeys& keys)
{
    try {
        return DecipherString(base64, keys.cipher, FieldBlockMode);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> TryDecipherFieldWith(std::u16string_view base64, const FieldKeys& keys)
{
    try {
        return DecipherString(base64, keys.cipher, FieldBlockMode);
    } catch (...) {
        return std::nullopt;
    }
}
