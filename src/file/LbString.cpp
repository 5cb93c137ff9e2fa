/*
 * Converts between plain text and enciphered Base64 for the field cipher. Enciphering runs the
 * stream framing in the chosen mode and Base64-encodes the bytes; deciphering decodes the Base64
 * and reverses the framing. The overloads that take a type code check the code first, build a
 * FieldBlowfish from the key, and pick ECB for even codes and CBC for odd ones. Base64 decoding
 * looks characters up in a table that covers only "+" .. "z".
 */
#include "file/LbString.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char FirstBase64Character = '+';
constexpr char LastBase64Character = 'z';

// Six-bit values of "+" .. "z"; characters of that range outside the alphabet count as zero.
constexpr std::array<std::uint8_t, LastBase64Character - FirstBase64Character + 1> Base64Values = [] {
    std::array<std::uint8_t, LastBase64Character - FirstBase64Character + 1> values{};
    for (std::size_t i = 0; i < Base64Alphabet.size(); ++i)
        values[static_cast<std::size_t>(Base64Alphabet[i] - FirstBase64Character)] = static_cast<std::uint8_t>(i);
    return values;
}();

std::uint32_t Base64Value(char c)
{
    // This check keeps the table index in bounds; any character outside "+" .. "z", such as a
    // space or a line break, is rejected.
    if (c < FirstBase64Character || c > LastBase64Character)
        throw std::runtime_error(InvalidBase64CharacterMessage);
    return Base64Values[static_cast<std::size_t>(c - FirstBase64Character)];
}

std::uint8_t Byte(std::string_view bytes, std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); }

void CheckSupportedType(std::uint8_t type)
{
    // Codes 0 .. 7 are known, but only 0 and 1 have a cipher, so codes 2 .. 7 get a different
    // message from codes 8 and above.
    if (type > 7)
        throw ECipherException("Unknown cipher type");
    if (type > 1)
        throw ECipherException("Cipher type not provided");
}

BlockMode ModeOfType(std::uint8_t type) { return type % 2 == 0 ? BlockMode::Ecb : BlockMode::Cbc; }

} // namespace

std::string EncodeBase64(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    auto put = [&](std::uint32_t sixBits) { text += Base64Alphabet[sixBits & 63]; };
    std::size_t i = 0;
    // Each full group of three bytes gives four characters; for example, "Man" is 0x4D616E and
    // encodes as "TWFu".
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = Byte(bytes, i) << 16 | Byte(bytes, i + 1) << 8 | Byte(bytes, i + 2);
        put(group >> 18), put(group >> 12), put(group >> 6), put(group);
    }
    // One leftover byte gives two characters plus "==", and two leftover bytes give three
    // characters plus "=", so the output length is always a multiple of four.
    if (bytes.size() - i == 1) {
        const std::uint32_t group = Byte(bytes, i) << 16;
        put(group >> 18), put(group >> 12);
        text += "==";
    } else if (bytes.size() - i == 2) {
        const std::uint32_t group = Byte(bytes, i) << 16 | Byte(bytes, i + 1) << 8;
        put(group >> 18), put(group >> 12), put(group >> 6);
        text += '=';
    }
    return text;
}

std::string DecodeBase64(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    // All four characters of a group are validated before any byte of that group is appended.
    for (std::size_t i = 0; i < text.size(); i += 4) {
        if (text.size() - i < 4) {
            // Only the characters present decide between the two failures.
            for (std::size_t j = i; j < text.size(); ++j)
                Base64Value(text[j]);
            throw std::runtime_error(IncompleteBase64GroupMessage);
        }
        const std::uint32_t d1 = Base64Value(text[i]);
        const std::uint32_t d2 = Base64Value(text[i + 1]);
        const std::uint32_t d3 = Base64Value(text[i + 2]);
        const std::uint32_t d4 = Base64Value(text[i + 3]);
        // The first byte of a group is always written, even when the last two characters are "=";
        // for example, "TQ==" gives only "M".
        bytes += static_cast<char>((d1 << 2 | d2 >> 4) & 255);
        if (text[i + 2] != '=') {
            bytes += static_cast<char>((d2 << 4 | d3 >> 2) & 255);
            if (text[i + 3] != '=')
                bytes += static_cast<char>((d3 << 6 | d4) & 255);
        }
    }
    return bytes;
}

std::string EncipherString(std::string_view text, const Block8Cipher& cipher, BlockMode mode, const MillisecondClock& clock)
{
    const std::string stream = mode == BlockMode::Ecb ? EncipherStreamEcb(cipher, text) : EncipherStreamCbc(cipher, text, clock);
    return EncodeBase64(stream);
}

std::string DecipherString(std::string_view base64, const Block8Cipher& cipher, BlockMode mode)
{
    const std::string stream = DecodeBase64(base64);
    return mode == BlockMode::Ecb ? DecipherStreamEcb(cipher, stream) : DecipherStreamCbc(cipher, stream);
}

std::string EncipherString(std::string_view text, std::span<const std::uint8_t> key, std::uint8_t type)
{
    // The type is checked before the key is used, so an unsupported type is reported even when the
    // key has the wrong length.
    CheckSupportedType(type);
    return EncipherString(text, FieldBlowfish(key), ModeOfType(type));
}

std::string DecipherString(std::string_view base64, std::span<const std::uint8_t> key, std::uint8_t type)
{
    CheckSupportedType(type);
    return DecipherString(base64, FieldBlowfish(key), ModeOfType(type));
}
