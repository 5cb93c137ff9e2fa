#pragma once
// Text steps of the XML reader: trimming and the four entity references.

#include <string>
#include <string_view>

// `text` without the characters 0 .. 32 at both ends.
template <typename Char>
std::basic_string_view<Char> TrimXmlText(std::basic_string_view<Char> text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(text[begin])) <= u' ')
        ++begin;
    while (end > begin && static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(text[end - 1])) <= u' ')
        --end;
    return text.substr(begin, end - begin);
}

// Replaces "&quot;", "&gt;", "&lt;" and "&amp;" (in that order, one pass each, left to right,
// letter case ignored). Because "&amp;" comes last, "&amp;lt;" becomes "&lt;", not "<".
// No other reference is decoded.
std::u16string DecodeXmlEntities(std::u16string text);
