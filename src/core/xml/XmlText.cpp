/*
 * Trims blanks and control characters from both ends of a text, and decodes the four XML entity
 * references inside the string's own storage. Each reference is matched case-insensitively against
 * lower-case names in a fixed table. Decoding moves each run of text between "&" signs down to
 * behind the read position and writes one character for each reference, so the result never needs
 * a second buffer.
 */
#include "core/xml/XmlText.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char AsciiLower(char c)
{
    // Only "A" .. "Z" are shifted; other bytes, including those above 127, pass unchanged, so a
    // non-ASCII byte never matches a letter of a reference name.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// `pattern` is lower-case ASCII.
bool StartsWithIgnoringCase(std::string_view text, std::string_view pattern)
{
    if (text.size() < pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (AsciiLower(text[i]) != pattern[i])
            return false;
    return true;
}

struct XmlReference {
    std::string_view name;
    char character;
};

// The four references. Their names differ in the letter after "&", so at most one of them
// starts at any "&".
constexpr std::array<XmlReference, 4> XmlReferences = {{{"&quot;", '"'}, {"&gt;", '>'}, {"&lt;", '<'}, {"&amp;", '&'}}};

}  // namespace

std::string_view TrimXmlText(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    // The cast to unsigned keeps bytes 128 .. 255, which would be negative as signed char and
    // would then pass the "<= ' '" test.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(begin, end - begin);
}

void DecodeXmlEntitiesInPlace(std::string& text)
{
    // `source` views the storage that `out` writes into. Each run is read before any write reaches
    // it, because writes land at or behind `read`, and the size stays the same until the final
    // resize.
    const std::string_view source = text;
    char* const out = text.data();
    // The decoded text is written behind what is still to be read: `written` never passes `read`.
    std::size_t written = 0;
    std::size_t read = 0;
    while (read < source.size()) {
        const std::size_t ampersand = std::min(source.find('&', read), source.size());
        // While no reference has shortened the text, the run is already in place and nothing is
        // moved.
        if (written != read)
            std::memmove(out + written, source.data() + read, ampersand - read);
        written += ampersand - read;
        read = ampersand;
        if (read == source.size())
            break;
        const std::string_view rest = source.substr(read);
        const auto reference = std::find_if(XmlReferences.begin(), XmlReferences.end(),
                                            [&](const XmlReference& r) { return StartsWithIgnoringCase(rest, r.name); });
        // An "&" that starts no known reference is kept, and reading resumes one past it, so "&x;"
        // stays "&x;". By contrast, "&LT;" matches "&lt;", writes "<" and moves `read` on by four.
        out[written++] = reference == XmlReferences.end() ? '&' : reference->character;
        read += reference == XmlReferences.end() ? 1 : reference->name.size();
    }
    text.resize(written);
}
