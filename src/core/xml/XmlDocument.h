#pragma once
// A read-only XML document over a buffer of bytes: elements, double-quoted attributes,
// declarations, comments, CDATA sections and the entity references &quot; &gt; &lt; &amp;.
//
// The document takes the bytes of a file in code page 1250, or in UTF-16 little-endian with
// the byte-order mark FF FE (turned into the same 8-bit form once, up front), and parses
// them in place: a node is a few offsets into the text, names and texts are views of it,
// and entities are decoded only for a text that holds "&". Attributes and CDATA sections
// are checked for their shape and skipped; nothing reads them.
//
// It validates nothing beyond the shape of tags and the matching of end tags; element names
// are matched without regard to letter case. A document cut off inside open elements still
// counts as read, and the nodes read before a failure stay in the tree.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/xml/XmlText.h"

// Elements nested deeper than this end the parse as a failure.
inline constexpr int MaxXmlNesting = 256;

// A UTF-16 code unit that code page 1250 cannot represent becomes this byte: above 127, so
// that it never passes for an ASCII delimiter, name or letter.
inline constexpr char ForeignCharacterByte = '\x81';

enum class XmlNodeKind : std::uint8_t {
    Element,
    Declaration,  // "<?" ... "?>"
    Comment,  // "<!" ... "-->", anything after "<!" that is not CDATA
};

enum class XmlStatus {
    WellFormed,
    Malformed,  // the tree holds what was read before the fault
    TooManyNodes,  // the tree would outgrow the text: refused, the tree is empty
};

class XmlDocument;

// A node of a document; a small handle, valid as long as its document. The document root is
// a node without a name whose children are the top-level nodes.
class XmlNode {
public:
    XmlNodeKind Kind() const;
    // As written in the source; empty for comments and the root.
    std::string_view Name() const;
    // The characters after the start tag up to the next "<" (for a comment: its body),
    // trimmed, entities not decoded.
    std::string_view RawText() const;
    // The same with the entities decoded: a view of the source, or of `scratch` when the
    // text holds "&" (copied there and decoded in place, so that a caller may go on to work
    // in `scratch` without another copy).
    std::string_view Text(std::string& scratch) const;
    std::string Text() const;

    // The first child whose name equals `name` after code page 1250 upper-casing, in
    // document order; nothing when there is none. Linear in the number of children.
    std::optional<XmlNode> FindChild(std::string_view name) const;
    int ChildCount() const;

    // Children in document order: for (XmlNode child : node.Children()).
    class ChildIterator;
    struct ChildRange {
        const XmlDocument* document;
        std::uint32_t first;
        std::uint32_t stop;
        ChildIterator begin() const;
        ChildIterator end() const;
    };
    ChildRange Children() const;

    bool operator==(const XmlNode& other) const { return document_ == other.document_ && index_ == other.index_; }

private:
    friend class XmlDocument;
    XmlNode(const XmlDocument* document, std::uint32_t index) : document_(document), index_(index) { }

    const XmlDocument* document_;
    std::uint32_t index_;
};

class XmlNode::ChildIterator {
public:
    ChildIterator(const XmlDocument* document, std::uint32_t index) : document_(document), index_(index) { }
    XmlNode operator*() const { return XmlNode(document_, index_); }
    ChildIterator& operator++();
    bool operator!=(const ChildIterator& other) const { return index_ != other.index_; }

private:
    const XmlDocument* document_;
    std::uint32_t index_;
};

inline XmlNode::ChildIterator XmlNode::ChildRange::begin() const
{
    return {document, first};
}
inline XmlNode::ChildIterator XmlNode::ChildRange::end() const
{
    return {document, stop};
}

class XmlDocument {
public:
    // Parses `bytes`, which the document keeps: fewer than two bytes are malformed.
    explicit XmlDocument(std::string bytes);
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    XmlStatus Status() const { return status_; }
    bool IsWellFormed() const { return status_ == XmlStatus::WellFormed; }
    // True when the source began with the UTF-16 byte-order mark.
    bool IsUnicode() const { return unicode_; }
    XmlNode Root() const { return XmlNode(this, 0); }

    // An offset that a node does not have: the root has no name and no text.
    static constexpr std::uint32_t NoOffset = 0xFFFFFFFF;

    // One node as the parser records it, in document order: where its name starts in the
    // text, where its trimmed text starts and ends, and one past the last node of its subtree.
    struct StoredNode {
        std::uint32_t name;
        std::uint32_t text;
        std::uint32_t textEnd;
        std::uint32_t subtreeEnd;
    };

    // The most nodes a text of `size` bytes may make: beyond a few thousand, which any text
    // may hold, the tree takes less memory than the text itself. A package file needs far
    // fewer (its smallest element, a row, takes more than thirty bytes); a large document of
    // tiny elements is refused instead.
    static std::size_t MaxNodes(std::size_t size) { return size / 20 + 4096; }
    // The largest text a document takes: offsets are 32 bits.
    static constexpr std::size_t MaxTextSize = NoOffset - 1;

private:
    friend class XmlNode;
    friend class XmlNode::ChildIterator;
    friend class XmlParser;

    std::string text_;
    std::vector<StoredNode> nodes_;
    XmlStatus status_ = XmlStatus::Malformed;
    bool unicode_ = false;
};

// The node's accessors are asked of every element of a file: inline.
inline XmlNodeKind XmlNode::Kind() const
{
    const std::uint32_t name = document_->nodes_[index_].name;
    if (name == XmlDocument::NoOffset)
        return XmlNodeKind::Element;
    const std::string& text = document_->text_;
    if (text[name - 1] == '?')
        return XmlNodeKind::Declaration;
    return text[name] == '!' ? XmlNodeKind::Comment : XmlNodeKind::Element;
}

inline std::string_view XmlNode::Name() const
{
    const std::uint32_t name = document_->nodes_[index_].name;
    if (name == XmlDocument::NoOffset || Kind() == XmlNodeKind::Comment)
        return {};
    const std::string_view text = document_->text_;
    std::size_t end = name;
    while (end < text.size() && !EndsXmlElementName(text[end]))
        ++end;
    return text.substr(name, end - name);
}

inline std::string_view XmlNode::RawText() const
{
    const XmlDocument::StoredNode& node = document_->nodes_[index_];
    if (node.text == XmlDocument::NoOffset)
        return {};
    return std::string_view(document_->text_).substr(node.text, node.textEnd - node.text);
}
