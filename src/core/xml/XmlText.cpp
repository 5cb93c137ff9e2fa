#include "core/xml/XmlText.h"

namespace {

constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// `pattern` is lower-case ASCII.
bool MatchesAt(std::string_view text, std::size_t at, std::string_view pattern)
{
    if (text.size() - at < pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (AsciiLower(text[at + i]) != pattern[i])
            return false;
    return true;
}

std::string ReplaceAllIgnoringCase(std::string_view text, std::string_view pattern, char replacement)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '&' && MatchesAt(text, i, pattern)) {
            out.push_back(replacement);
            i += pattern.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

}  // namespace

std::string_view TrimXmlText(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(begin, end - begin);
}

std::string DecodeXmlEntities(std::string_view text)
{
    if (text.find('&') == std::string_view::npos)
        return std::string(text);
    std::string out = ReplaceAllIgnoringCase(text, "&quot;", '"');
    out = ReplaceAllIgnoringCase(out, "&gt;", '>');
    out = ReplaceAllIgnoringCase(out, "&lt;", '<');
    return ReplaceAllIgnoringCase(out, "&amp;", '&');
}
