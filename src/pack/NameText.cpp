/*
 * Converts between the code page 1250 bytes of package names, UTF-16 and UTF-8, and makes names
 * and text printable for terminal messages by escaping control characters as \xNN. Names convert
 * one byte at a time through AnsiCharToUtf16. The streaming writers convert them in fixed-size
 * pieces, so a long name is never held whole in another form. The quoting helpers cut a value to a
 * byte limit at a character boundary and add its whole length when it is cut.
 */
#include "pack/NameText.h"

#include <algorithm>
#include <ostream>

#include <nlohmann/json.hpp>

#include "core/encoding/AnsiText.h"

namespace {

// Encodes by range: one byte below 0x80, two below 0x800, three below 0x10000, else four. For
// example, U+00E9 gives 0xC0|3 = 0xC3 and then 0x80|0x29 = 0xA9. The callers here pass values up
// to 0x10FFFF.
void AppendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// From 0x10000 up, a value becomes a surrogate pair. For U+1F600, c - 0x10000 = 0xF600, which
// gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void AppendUtf16(char32_t c, std::u16string& out)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

bool IsHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c < 0xDC00;
}
bool IsLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c < 0xE000;
}

// The sequence length announced by a lead byte, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead)
{
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 up would pass
    // U+10FFFF. So they get 0, as do the continuation bytes 0x80 to 0xBF.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead < 0xE0)
        return 2;
    if (lead >= 0xE0 && lead < 0xF0)
        return 3;
    if (lead >= 0xF0 && lead < 0xF5)
        return 4;
    return 0;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one combines. For example, 0xD83D 0xDE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and ++i steps past the low unit.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (IsHighSurrogate(c) || IsLowSurrogate(c))
            c = 0xFFFD;
        AppendUtf8(c, out);
    }
    return out;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view text)
{
    // The smallest value each sequence length may encode, indexed by length; a smaller value is an
    // overlong form.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        // Rejects a byte that cannot lead, and a sequence that would run past the end of the text.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return std::nullopt;
        // Keeps the payload bits of the lead: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three and
        // 0x07 for four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Also rejects encoded surrogates: 0xED 0xA0 0x80 decodes to 0xD800.
        if (c < Smallest[length] || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c))
            return std::nullopt;
        AppendUtf16(c, out);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

namespace {

// Every code page 1250 byte is one UTF-16 code unit, never a surrogate, so names convert a
// byte at a time, without a UTF-16 copy of the whole name.
void AppendNameUtf8(char byte, std::string& out)
{
    AppendUtf8(AnsiCharToUtf16(byte), out);
}

bool IsControlCharacter(char32_t c)
{
    // Covers C0 controls below 0x20, DEL at 0x7F and the C1 range 0x80 to 0x9F.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

void AppendPrintable(char byte, std::string& out)
{
    // The test is made on the converted character, not on the byte. The escape shows that
    // character's value in two hex digits, which is enough because every control is below 0xA0;
    // ESC gives \x1B.
    const char16_t c = AnsiCharToUtf16(byte);
    if (!IsControlCharacter(c)) {
        AppendUtf8(c, out);
        return;
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += "\\x";
    out += Hex[(c >> 4) & 0xF];
    out += Hex[c & 0xF];
}

// Most names are printable ASCII, the same in every form: shown as they are.
bool IsPrintableAscii(std::string_view text)
{
    // Accepts only bytes 0x20 to 0x7E. An empty name passes and comes back empty.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A name converted by `append` a byte at a time and handed to `write` a piece at a time: the
// pieces end between characters, and no more than a piece of the converted name is held.
template <class Append, class Write> void ConvertInPieces(std::string_view cp1250, Append append, Write write)
{
    // Input pieces are 16 KiB. Each code page 1250 byte is a whole character, so a cut at any byte
    // splits no character; the converted piece may be several times larger.
    constexpr std::size_t PieceBytes = 16 * 1024;
    std::string piece;
    for (std::size_t at = 0; at < cp1250.size(); at += PieceBytes) {
        piece.clear();
        for (const char c : cp1250.substr(at, PieceBytes))
            append(c, piece);
        write(piece);
    }
}

}  // namespace

std::string NameToUtf8(std::string_view cp1250)
{
    std::string utf8;
    // One byte per input byte fits an all-ASCII name; other characters take more and grow the
    // string.
    utf8.reserve(cp1250.size());
    for (const char c : cp1250)
        AppendNameUtf8(c, utf8);
    return utf8;
}

std::string PrintableName(std::string_view cp1250)
{
    // The common case is a plain copy with no per-byte conversion.
    if (IsPrintableAscii(cp1250))
        return std::string(cp1250);
    std::string shown;
    shown.reserve(cp1250.size());
    for (const char c : cp1250)
        AppendPrintable(c, shown);
    return shown;
}

void WritePrintableName(std::ostream& out, std::string_view cp1250)
{
    if (IsPrintableAscii(cp1250)) {
        out.write(cp1250.data(), static_cast<std::streamsize>(cp1250.size()));
        return;
    }
    ConvertInPieces(cp1250, AppendPrintable,
                    [&out](const std::string& piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
}

void WriteJsonName(std::ostream& out, std::string_view cp1250)
{
    // nlohmann::json escapes a string a character at a time, so a name escaped piece by piece
    // is the name escaped whole.
    out << '"';
    ConvertInPieces(cp1250, AppendNameUtf8, [&out](const std::string& piece) {
        // Each piece is dumped as a JSON string and its own first and last bytes, the quotes, are
        // dropped. The pieces then join inside the quotes written before and after.
        const std::string escaped = nlohmann::json(piece).dump();
        out.write(escaped.data() + 1, static_cast<std::streamsize>(escaped.size() - 2));
    });
    out << '"';
}

std::string PrintableText(const std::string& utf8)
{
    // Valid UTF-8 is decoded so that controls are escaped per character. Otherwise every byte
    // outside 0x20 to 0x7E is escaped, which leaves only ASCII.
    const std::optional<std::u16string> text = Utf8ToUtf16(utf8);
    std::u16string shown;
    // Writes the low byte of value as \xNN; both branches use it.
    auto escape = [&shown](unsigned value) {
        static constexpr char16_t Hex[] = u"0123456789ABCDEF";
        shown += u"\\x";
        shown += Hex[(value >> 4) & 0xF];
        shown += Hex[value & 0xF];
    };
    if (!text) {
        for (const char c : utf8) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x7F)
                escape(byte);
            else
                shown += static_cast<char16_t>(byte);
        }
        // Everything here is ASCII, so this conversion only changes the width of the code units.
        return Utf16ToUtf8(shown);
    }
    for (const char16_t c : *text) {
        if (IsControlCharacter(c))
            escape(c);
        else
            shown += c;
    }
    // Utf16ToUtf8 joins the surrogate pairs copied from the decoded text back into single
    // characters.
    return Utf16ToUtf8(shown);
}

std::optional<std::string> NameFromUtf8(const std::string& utf8)
{
    const std::optional<std::u16string> text = Utf8ToUtf16(utf8);
    // TryUtf16ToAnsi decides which characters code page 1250 holds; invalid UTF-8 never reaches
    // it.
    return text ? TryUtf16ToAnsi(*text) : std::nullopt;
}

namespace {

// For example, printable abc, fullSize 5000 and cut true give "abc..." (5000 bytes).
std::string Quote(const std::string& printable, std::size_t fullSize, bool cut)
{
    std::string quoted = "\"" + printable + (cut ? "...\"" : "\"");
    if (cut)
        quoted += " (" + std::to_string(fullSize) + " bytes)";
    return quoted;
}

}  // namespace

std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8;
    std::size_t end = maxBytes;
    // Back to the start of the character the cut falls in.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return utf8.substr(0, end);
}

std::string QuotedText(std::string_view utf8, std::size_t maxBytes)
{
    const std::string_view shown = Utf8Prefix(utf8, maxBytes);
    // Whether the text was cut is judged on the raw UTF-8 before escaping, and the length named is
    // its byte count.
    return Quote(PrintableText(std::string(shown)), utf8.size(), shown.size() < utf8.size());
}

std::string QuotedName(std::string_view cp1250, std::size_t maxBytes)
{
    return QuotedNameStart(cp1250, cp1250.size(), maxBytes);
}

std::string QuotedNameStart(std::string_view start, std::size_t wholeBytes, std::size_t maxBytes)
{
    // Every byte is a character, so a plain byte cut is enough. The cut is judged against
    // wholeBytes, so a start shorter than the whole is marked cut even when it fits within
    // maxBytes.
    const std::string_view shown = start.substr(0, maxBytes);
    return Quote(PrintableName(shown), wholeBytes, shown.size() < wholeBytes);
}
