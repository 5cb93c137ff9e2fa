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

// Replaces "&quot;", "&gt;", "&lt;" and "&amp;" (in that order, one pass each, left to right,
// letter case ignored). Because "&amp;" comes last, "&amp;lt;" becomes "&lt;", not "<".
// No other reference is decoded.
std::string DecodeXmlEntities(std::string_view text);
