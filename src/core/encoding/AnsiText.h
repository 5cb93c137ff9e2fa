#pragma once
// Code page 1250 text <-> UTF-16, and the code page's upper-casing.
//
// Package values, names and authors are 8-bit text in code page 1250. The conversion is
// lossless for every byte: the five bytes the code page leaves undefined (0x81, 0x83, 0x88,
// 0x90, 0x98) map to the code points of the same number, so any byte string survives a
// round trip through UTF-16.

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The UTF-16 code unit of each code page 1250 byte.
extern const std::array<char16_t, 256> AnsiCodeUnits;
// One code page 1250 byte as its UTF-16 code unit. A plain table look-up, so that readers
// widening whole documents need no branch per character.
inline char16_t AnsiCharToUtf16(char c)
{
    return AnsiCodeUnits[static_cast<unsigned char>(c)];
}
// The code page 1250 byte for a UTF-16 code unit, or nothing when the code page has none.
std::optional<char> Utf16CharAboveAsciiToAnsi(char16_t u);
inline std::optional<char> Utf16CharToAnsi(char16_t u)
{
    return u < 0x80 ? std::optional<char>(static_cast<char>(u)) : Utf16CharAboveAsciiToAnsi(u);
}

std::u16string AnsiToUtf16(std::string_view text);
// Characters the code page cannot represent become `replacement`.
std::string Utf16ToAnsi(std::u16string_view text, char replacement = '?');
// The 8-bit text, or nothing when any character cannot be represented in code page 1250.
std::optional<std::string> TryUtf16ToAnsi(std::u16string_view text);
// True when every character of `text` has a code page 1250 byte; user input that fails
// this check must be refused rather than changed.
bool IsAnsiRepresentable(std::u16string_view text);
// UTF-16 little-endian bytes (an odd last byte dropped) as code page 1250 text, one byte for
// each code unit: a unit the code page cannot represent becomes `foreign`.
std::string Utf16LeBytesToAnsi(std::string_view bytes, char foreign);

// Upper-casing of the code page: a..z and the accented small letters that have a capital
// in the code page (Polish ą ć ę ł ń ó ś ź ż included). Other bytes stay as they are.
char AnsiUpperCharAboveAscii(char c);
inline char AnsiUpperChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
        return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 0x20) : c;
    return AnsiUpperCharAboveAscii(c);
}
// True when the two texts are equal after upper-casing.
inline bool SameAnsiUpper(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && AnsiUpperChar(a[i]) != AnsiUpperChar(b[i]))
            return false;
    return true;
}
