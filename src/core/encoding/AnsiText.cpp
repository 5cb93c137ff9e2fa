#include "core/encoding/AnsiText.h"

#include <array>
#include <cstdint>

namespace {

// Code points of bytes 0x80 .. 0xFF. The five undefined bytes keep their own number.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

}  // namespace

constinit const std::array<char16_t, 256> AnsiCodeUnits = [] {
    std::array<char16_t, 256> units{};
    for (unsigned b = 0; b < 0x80; ++b)
        units[b] = static_cast<char16_t>(b);
    for (unsigned b = 0x80; b < 0x100; ++b)
        units[b] = UpperHalf[b - 0x80];
    return units;
}();

namespace {

// Byte + 1 for every code unit that has a byte (0 = none), built once from UpperHalf.
const std::array<std::uint16_t, 0x10000>& ByteOfCodeUnit()
{
    static const auto table = [] {
        std::array<std::uint16_t, 0x10000> t{};
        for (unsigned b = 0; b < 0x80; ++b)
            t[b] = static_cast<std::uint16_t>(b + 1);
        for (unsigned b = 0x80; b < 0x100; ++b)
            t[UpperHalf[b - 0x80]] = static_cast<std::uint16_t>(b + 1);
        return t;
    }();
    return table;
}

// The capital of each byte; bytes without one map to themselves.
const std::array<std::uint8_t, 256>& UpperOfByte()
{
    static const auto table = [] {
        std::array<std::uint8_t, 256> t{};
        for (unsigned b = 0; b < 256; ++b)
            t[b] = static_cast<std::uint8_t>(b);
        for (unsigned b = 'a'; b <= 'z'; ++b)
            t[b] = static_cast<std::uint8_t>(b - 0x20);
        // š ś ť ž ź -> Š Ś Ť Ž Ź
        for (unsigned b : {0x9Au, 0x9Cu, 0x9Du, 0x9Eu, 0x9Fu})
            t[b] = static_cast<std::uint8_t>(b - 0x10);
        t[0xB3] = 0xA3;  // ł -> Ł
        t[0xB9] = 0xA5;  // ą -> Ą
        t[0xBA] = 0xAA;  // ş -> Ş
        t[0xBE] = 0xBC;  // ľ -> Ľ
        t[0xBF] = 0xAF;  // ż -> Ż
        // The accented small letters E0 .. FE mirror their capitals C0 .. DE; F7 is the
        // division sign, not a letter.
        for (unsigned b = 0xE0; b <= 0xFE; ++b)
            if (b != 0xF7)
                t[b] = static_cast<std::uint8_t>(b - 0x20);
        return t;
    }();
    return table;
}

}  // namespace

std::optional<char> Utf16CharAboveAsciiToAnsi(char16_t u)
{
    const std::uint16_t entry = ByteOfCodeUnit()[u];
    if (entry == 0)
        return std::nullopt;
    return static_cast<char>(entry - 1);
}

std::u16string AnsiToUtf16(std::string_view text)
{
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = AnsiCharToUtf16(text[i]);
    return out;
}

std::string Utf16ToAnsi(std::u16string_view text, char replacement)
{
    std::string out;
    out.reserve(text.size());
    for (char16_t u : text)
        out.push_back(Utf16CharToAnsi(u).value_or(replacement));
    return out;
}

std::optional<std::string> TryUtf16ToAnsi(std::u16string_view text)
{
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < 0x80) {
            out[i] = static_cast<char>(text[i]);
            continue;
        }
        const auto c = Utf16CharToAnsi(text[i]);
        if (!c)
            return std::nullopt;
        out[i] = *c;
    }
    return out;
}

bool IsAnsiRepresentable(std::u16string_view text)
{
    for (char16_t u : text)
        if (!Utf16CharToAnsi(u))
            return false;
    return true;
}

std::string Utf16LeBytesToAnsi(std::string_view bytes, char foreign)
{
    std::string out(bytes.size() / 2, '\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto unit =
            static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) | static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
        out[i] = Utf16CharToAnsi(unit).value_or(foreign);
    }
    return out;
}

char AnsiUpperCharAboveAscii(char c)
{
    return static_cast<char>(UpperOfByte()[static_cast<unsigned char>(c)]);
}
