#include "core/xml/XmlText.h"

namespace {

constexpr char16_t AsciiLower(char16_t c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c + ('a' - 'A')) : c;
}

// `pattern` is lower-case ASCII.
bool MatchesAt(std::u16string_view text, std::size_t at, std::u16string_view pattern)
{
    if (text.size() - at < pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (AsciiLower(text[at + i]) != pattern[i])
            return false;
    return true;
}

std::u16string ReplaceAllIgnoringCase(std::u16string_view text, std::u16string_view pattern, char16_t replacement)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == u'&' && MatchesAt(text, i, pattern)) {
            out.push_back(replacement);
            i += pattern.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

}  // namespace

std::u16string DecodeXmlEntities(std::u16string text)
{
    if (text.find(u'&') == std::u16string::npos)
        return text;
    std::u16string out = ReplaceAllIgnoringCase(text, u"&quot;", u'"');
    out = ReplaceAllIgnoringCase(out, u"&gt;", u'>');
    out = ReplaceAllIgnoringCase(out, u"&lt;", u'<');
    return ReplaceAllIgnoringCase(out, u"&amp;", u'&');
}
