#include "core/xml/XmlDocument.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/encoding/AnsiText.h"
#include "core/xml/XmlParser.h"
#include "core/xml/XmlText.h"

namespace {

bool StartsWithUtf16Mark(std::string_view bytes)
{
    return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
}

// Texts are short (a stored value): sixteen bytes are looked at once where the machine can,
// and a library search, which first sets itself up, is not worth calling.
bool HoldsAmpersand(std::string_view text)
{
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i ampersand = _mm_set1_epi8('&');
    for (; text.size() - i >= 16; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, ampersand)) != 0)
            return true;
    }
#endif
    for (; i < text.size(); ++i)
        if (text[i] == '&')
            return true;
    return false;
}

}  // namespace

XmlDocument::XmlDocument(std::string bytes)
{
    if (bytes.size() < 2) {
        nodes_.push_back({NoOffset, NoOffset, NoOffset, 1});
        return;
    }
    if (StartsWithUtf16Mark(bytes)) {
        unicode_ = true;
        text_ = Utf16LeBytesToAnsi(std::string_view(bytes).substr(2), ForeignCharacterByte);
        // The wide bytes go before the parse, so that they and the node table never take
        // memory at the same time.
        std::string().swap(bytes);
    } else {
        text_ = std::move(bytes);
    }
    status_ = XmlParser::Parse(text_, nodes_);
}

std::string_view XmlNode::Text(std::string& scratch) const
{
    const std::string_view raw = RawText();
    if (!HoldsAmpersand(raw) || Kind() == XmlNodeKind::Comment)
        return raw;
    scratch.assign(raw);
    DecodeXmlEntitiesInPlace(scratch);
    return scratch;
}

std::string XmlNode::Text() const
{
    std::string scratch;
    return std::string(Text(scratch));
}

XmlNode::ChildRange XmlNode::Children() const
{
    return {document_, index_ + 1, document_->nodes_[index_].subtreeEnd};
}

XmlNode::ChildIterator& XmlNode::ChildIterator::operator++()
{
    index_ = document_->nodes_[index_].subtreeEnd;
    return *this;
}

int XmlNode::ChildCount() const
{
    int count = 0;
    for ([[maybe_unused]] XmlNode child : Children())
        ++count;
    return count;
}

std::optional<XmlNode> XmlNode::FindChild(std::string_view name) const
{
    for (XmlNode child : Children())
        if (SameAnsiUpper(child.Name(), name))
            return child;
    return std::nullopt;
}
