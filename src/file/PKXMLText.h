#pragma once
// Text steps of the XML reader: trimming and the four entity references.

#include <string>
#include <string_view>

// Removes characters 0 .. 32 at both ends.
std::u16string TrimXmlText(std::u16string_view text);

// Replaces "&quot;", "&gt;", "&lt;" and "&amp;" (in that order, one pass each, left to right,
// letter case ignored). Because "&amp;" comes last, "&amp;lt;" becomes "&lt;", not "<".
// No other reference is decoded.
std::u16string DecodeXmlEntities(std::u16string_view text);
