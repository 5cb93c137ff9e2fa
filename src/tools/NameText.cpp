/*
 * Converts between single-byte name strings and UTF-8 by mapping each byte to the code point of
 * the same value and back. NameFromUtf8 turns two-byte sequences led by 0xC2 or 0xC3 back into one
 * byte, and returns nullopt for any other byte of 0x80 or above.
 */
#include "tools/NameText.h"

// FIXME: stand-in (bytes as Latin-1) until the code page 1250 conversion of src/file lands.

std::string NameToUtf8(const std::string& cp1250)
{
    std::string utf8;
    for (unsigned char c : cp1250) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // Example: byte 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

std::optional<std::string> NameFromUtf8(const std::string& utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            bytes += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}
