#include "core/cipher/FieldCipher.h"

#include <new>

#include "core/cipher/Base64.h"
#include "core/cipher/KeyDigest.h"
#include "core/cipher/StringCipher.h"

namespace {

// The field block cipher is the cipher of types 0 and 1 only.
static_assert(FieldCipherType <= 1, "only the field block cipher is set up");

constexpr BlockMode FieldBlockMode = FieldCipherType % 2 == 0 ? BlockMode::Ecb : BlockMode::Cbc;
constexpr std::size_t FieldKeySize = 16;

// Runs `decipher`, which writes into `plain`: false, with `plain` emptied, when the value
// cannot be deciphered (not Base64, not a whole block, a bad count byte).
template <class Decipher> bool Deciphered(std::string& plain, Decipher&& decipher)
{
    try {
        decipher();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        plain.clear();
        return false;
    }
}

}  // namespace

const FieldBlowfish& FieldBlockCipher()
{
    static const FieldBlowfish cipher(KeyDigest(FieldPassphrase, FieldKeySize));
    return cipher;
}

std::string EncipherField(std::string_view plain)
{
    return EncipherString(plain, FieldBlockCipher(), FieldBlockMode);
}

std::optional<std::string> DecipherField(std::string_view base64)
{
    std::string plain;
    if (!DecipherFieldInto(base64, plain))
        return std::nullopt;
    return plain;
}

std::size_t StrayCipherBytes(std::string_view base64)
{
    std::size_t padding = 0;
    while (padding < 2 && padding < base64.size() && base64[base64.size() - 1 - padding] == '=')
        ++padding;
    const std::size_t capacity = Base64DecodedCapacity(base64.size());
    return (capacity > padding ? capacity - padding : 0) % 8;
}

bool DecipherFieldInto(std::string_view base64, std::string& plain)
{
    return Deciphered(plain, [&] { DecipherStringInto(base64, FieldBlockCipher(), FieldBlockMode, plain); });
}

bool DecipherFieldInPlace(std::string& value)
{
    return Deciphered(value, [&] { DecipherStringInPlace(value, FieldBlockCipher(), FieldBlockMode); });
}
