#include "core/xml/XmlDocument.h"

#include <algorithm>
#include <limits>

#include "core/encoding/AnsiText.h"
#include "core/xml/XmlParser.h"
#include "core/xml/XmlText.h"

namespace {

bool StartsWithUtf16Mark(std::string_view bytes)
{
    return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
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
        std::string().swap(bytes);
    } else {
        text_ = std::move(bytes);
    }
    status_ = XmlParser::Parse(text_, nodes_);
}

std::string_view XmlNode::Text(std::string& scratch) const
{
    const std::string_view raw = RawText();
    // Texts are short (a stored value): a plain look beats a library search.
    if (std::none_of(raw.begin(), raw.end(), [](char c) { return c == '&'; }) || Kind() == XmlNodeKind::Comment)
        return raw;
    scratch = DecodeXmlEntities(raw);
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
