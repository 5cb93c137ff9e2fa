#include "core/cipher/Base64.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char FirstBase64Character = '+';
constexpr char LastBase64Character = 'z';

// The six-bit value of every byte. Characters of "+" .. "z" outside the alphabet count as
// zero; those outside that range are invalid.
constexpr std::uint8_t InvalidBase64 = 0xFF;
constexpr std::array<std::uint8_t, 256> Base64Values = [] {
    std::array<std::uint8_t, 256> values{};
    for (std::size_t c = 0; c < values.size(); ++c)
        values[c] = c >= FirstBase64Character && c <= LastBase64Character ? 0 : InvalidBase64;
    for (std::size_t i = 0; i < Base64Alphabet.size(); ++i)
        values[static_cast<unsigned char>(Base64Alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}();

// Whether a byte is a character of the alphabet itself.
constexpr std::array<bool, 256> IsInAlphabet = [] {
    std::array<bool, 256> in{};
    for (const char c : Base64Alphabet)
        in[static_cast<unsigned char>(c)] = true;
    return in;
}();

// The six-bit value of every byte already in its place in a group's 24 bits, for each of the
// four places; an invalid byte sets bit 31, which no valid group has, so one test of the
// combined group finds any invalid character in it.
constexpr std::uint32_t InvalidInGroup = 1u << 31;
constexpr std::array<std::array<std::uint32_t, 256>, 4> GroupBits = [] {
    std::array<std::array<std::uint32_t, 256>, 4> bits{};
    for (std::size_t place = 0; place < 4; ++place)
        for (std::size_t c = 0; c < 256; ++c)
            bits[place][c] =
                Base64Values[c] == InvalidBase64 ? InvalidInGroup : std::uint32_t{Base64Values[c]} << (6 * (3 - place));
    return bits;
}();

template <typename Char> std::uint32_t Base64ValueOf(Char c)
{
    return Base64Values[static_cast<std::make_unsigned_t<Char>>(c)];
}

template <typename Char> std::uint32_t Base64Value(Char c)
{
    const std::uint32_t value = Base64ValueOf(c);
    if (value == InvalidBase64)
        throw std::runtime_error(InvalidBase64CharacterMessage);
    return value;
}

template <typename Char> std::size_t DecodeBase64Units(std::basic_string_view<Char> text, std::span<std::uint8_t> out)
{
    if (out.size() < Base64DecodedCapacity(text.size()))
        throw std::length_error("Base64 output buffer too small");
    const std::size_t whole = text.size() / 4 * 4;
    // Through local pointers: every byte stored through `dst` might otherwise alias the
    // views' own fields, which the compiler would then load again for each group.
    const Char* const in = text.data();
    std::uint8_t* const dst = out.data();
    std::size_t written = 0;
    for (std::size_t i = 0; i < whole; i += 4) {
        const Char third = in[i + 2];
        const Char fourth = in[i + 3];
        const std::uint32_t bits = GroupBits[0][static_cast<std::make_unsigned_t<Char>>(in[i])]
            | GroupBits[1][static_cast<std::make_unsigned_t<Char>>(in[i + 1])]
            | GroupBits[2][static_cast<std::make_unsigned_t<Char>>(third)]
            | GroupBits[3][static_cast<std::make_unsigned_t<Char>>(fourth)];
        if (bits & InvalidInGroup)
            throw std::runtime_error(InvalidBase64CharacterMessage);
        // All three bytes are written, there is room for them; a group with "=" third keeps
        // one of them, with "=" fourth two.
        dst[written] = static_cast<std::uint8_t>(bits >> 16);
        dst[written + 1] = static_cast<std::uint8_t>(bits >> 8);
        dst[written + 2] = static_cast<std::uint8_t>(bits);
        written += third == '=' ? 1 : fourth == '=' ? 2 : 3;
    }
    if (whole < text.size()) {
        // A cut last group: only the characters present decide between the two failures.
        for (std::size_t j = whole; j < text.size(); ++j)
            Base64Value(text[j]);
        throw std::runtime_error(IncompleteBase64GroupMessage);
    }
    return written;
}

std::uint8_t Byte(std::string_view bytes, std::size_t i)
{
    return static_cast<std::uint8_t>(bytes[i]);
}

}  // namespace

std::string EncodeBase64(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    auto put = [&](std::uint32_t sixBits) { text += Base64Alphabet[sixBits & 63]; };
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = Byte(bytes, i) << 16 | Byte(bytes, i + 1) << 8 | Byte(bytes, i + 2);
        put(group >> 18), put(group >> 12), put(group >> 6), put(group);
    }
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
    std::string bytes(Base64DecodedCapacity(text.size()), '\0');
    bytes.resize(DecodeBase64(text, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}));
    return bytes;
}

std::size_t DecodeBase64(std::string_view text, std::span<std::uint8_t> out)
{
    return DecodeBase64Units(text, out);
}

bool IsStrictBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return false;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const std::size_t end = text.size() - padding;
    std::size_t i = 0;
#ifdef __SSE2__
    // Sixteen characters at once: each must be a capital, a small letter, a digit, "+" or
    // "/". Bytes above 127 compare as negative and fall in none of the ranges.
    const auto inRange = [](__m128i c, char low, char high) {
        return _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8(static_cast<char>(low - 1))),
                             _mm_cmplt_epi8(c, _mm_set1_epi8(static_cast<char>(high + 1))));
    };
    for (; end - i >= 16; i += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i letters = _mm_or_si128(inRange(c, 'A', 'Z'), inRange(c, 'a', 'z'));
        const __m128i signs = _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8('+')), _mm_cmpeq_epi8(c, _mm_set1_epi8('/')));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(letters, signs), inRange(c, '0', '9'))) != 0xFFFF)
            return false;
    }
#endif
    bool strict = true;
    for (; i < end; ++i)
        strict &= IsInAlphabet[static_cast<unsigned char>(text[i])];
    return strict;
}
