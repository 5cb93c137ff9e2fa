#pragma once
// Text steps of the XML reader: the character classes, trimming and the four entity
// references.

#include <string>
#include <string_view>

constexpr bool IsXmlBlank(char c)
{
    return c == 9 || c == 10 || c == 13 || c == 32;
}

// An element name ends before a blank, "/" or ">".
constexpr bool EndsXmlElementName(char c)
{
    return IsXmlBlank(c) || c == '/' || c == '>';
}

// `text` without the characters 0 .. 32 at both ends.
std::string_view TrimXmlText(std::string_view text);

// Replaces "&quot;", "&gt;", "&lt;" and "&amp;" (letter case ignored) in `text` itself, in one
// pass from left to right: a character a reference stands for is not read again, so
// "&amp;lt;" becomes "&lt;", not "<". No other reference is decoded. The decoded text is
// never longer than the source, so a long text is never held twice to decode it.
void DecodeXmlEntitiesInPlace(std::string& text);
