/*
 * Turns text into the Base64 of its enciphered stream and back, either with a Block8Cipher already
 * set up and a block mode, or with a key and a type code. A type code first passes
 * CheckSupportedType, and ModeOfType picks its mode before a FieldBlowfish is built from the key.
 * Deciphering decodes the Base64 into raw bytes, deciphers them in place through DecipherStream
 * and copies out the value. DecipherStringInto chooses a stack buffer or the result string's own
 * memory by decoded size.
 */
#include "core/cipher/StringCipher.h"

#include <array>
#include <cstring>

#include "core/cipher/Base64.h"
#include "core/cipher/FieldBlowfish.h"

namespace {

// Values up to this many bytes, Base64 decoded, are deciphered on the stack: deciphering the
// thousands of short values a package holds then allocates only their results.
constexpr std::size_t StackValueBytes = 96;

std::span<const std::uint8_t> DecipherStream(std::span<std::uint8_t> stream, const Block8Cipher& cipher, BlockMode mode)
{
    return mode == BlockMode::Ecb ? DecipherStreamEcbInPlace(cipher, stream) : DecipherStreamCbcInPlace(cipher, stream);
}

// Decodes `base64` into the start of `buffer`, which has room for it, deciphers it there and
// leaves `buffer` holding the value. `base64` may be `buffer`'s own text.
void DecipherWithin(std::string_view base64, const Block8Cipher& cipher, BlockMode mode, std::string& buffer)
{
    // The decoded bytes overwrite the front of `buffer` while later Base64 groups are still to be
    // read; `room` spans the full decoded capacity, so `buffer` must already be at least that
    // long.
    const std::span<std::uint8_t> room(reinterpret_cast<std::uint8_t*>(buffer.data()), Base64DecodedCapacity(base64.size()));
    const std::span<const std::uint8_t> value = DecipherStream(room.first(DecodeBase64(base64, room)), cipher, mode);
    // The value is a span inside `room` that need not start at its front, so source and
    // destination can overlap and the copy has to be memmove.
    std::memmove(buffer.data(), value.data(), value.size());
    buffer.resize(value.size());
}

void CheckSupportedType(std::uint8_t type)
{
    // Codes 8 and above are no type at all, while 2 .. 7 are known but refused: type 5 throws
    // "Cipher type not provided" and type 9 "Unknown cipher type".
    if (type > 7)
        throw CipherError("Unknown cipher type");
    if (type > 1)
        throw CipherError("Cipher type not provided");
}

BlockMode ModeOfType(std::uint8_t type)
{
    return type % 2 == 0 ? BlockMode::Ecb : BlockMode::Cbc;
}

}  // namespace

std::string EncipherString(std::string_view text, const Block8Cipher& cipher, BlockMode mode, const MillisecondClock& clock)
{
    const std::string stream = mode == BlockMode::Ecb ? EncipherStreamEcb(cipher, text) : EncipherStreamCbc(cipher, text, clock);
    return EncodeBase64(stream);
}

std::string DecipherString(std::string_view base64, const Block8Cipher& cipher, BlockMode mode)
{
    std::string plain;
    DecipherStringInto(base64, cipher, mode, plain);
    return plain;
}

void DecipherStringInto(std::string_view base64, const Block8Cipher& cipher, BlockMode mode, std::string& plain)
{
    const std::size_t capacity = Base64DecodedCapacity(base64.size());
    // A capacity of exactly StackValueBytes still fits the stack array, so only larger values take
    // the in-string path.
    if (capacity > StackValueBytes) {
        plain.resize(capacity);
        DecipherWithin(base64, cipher, mode, plain);
        return;
    }
    std::array<std::uint8_t, StackValueBytes> bytes;
    const std::span<std::uint8_t> stream(bytes.data(), capacity);
    const std::span<const std::uint8_t> value = DecipherStream(stream.first(DecodeBase64(base64, stream)), cipher, mode);
    plain.assign(reinterpret_cast<const char*>(value.data()), value.size());
}

void DecipherStringInPlace(std::string& text, const Block8Cipher& cipher, BlockMode mode)
{
    DecipherWithin(text, cipher, mode, text);
}

std::string EncipherString(std::string_view text, std::span<const std::uint8_t> key, std::uint8_t type)
{
    CheckSupportedType(type);
    return EncipherString(text, FieldBlowfish(key), ModeOfType(type));
}

std::string DecipherString(std::string_view base64, std::span<const std::uint8_t> key, std::uint8_t type)
{
    CheckSupportedType(type);
    return DecipherString(base64, FieldBlowfish(key), ModeOfType(type));
}
