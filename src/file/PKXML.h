#pragma once
// A small XML document model and reader: elements, double-quoted attributes, declarations,
// comments, CDATA sections and the four entity references &quot; &gt; &lt; &amp;.
//
// The reader takes a file in code page 1250 or in UTF-16 little-endian with the byte-order
// mark FF FE, turns it into UTF-16 text and builds the tree. It validates nothing beyond
// the shape of tags and the matching of end tags; element names are matched without regard
// to letter case. A document cut off inside open elements still counts as read, and nodes
// built before a failure stay in the tree.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A file's bytes while it is being read.
using TpkXMLBuf = std::vector<std::uint8_t>;

struct TpkXMLAttr {
    TpkXMLAttr(std::u16string name, std::u16string value) : Name(std::move(name)), Value(std::move(value)) {}

    std::u16string Name;   // trimmed
    std::u16string Value;  // entities decoded, not trimmed
};

class TpkXMLAttrs {
public:
    void Clear() { attrs_.clear(); }
    void Add(TpkXMLAttr attr) { attrs_.push_back(std::move(attr)); }
    int Count() const { return static_cast<int>(attrs_.size()); }
    const TpkXMLAttr& At(int index) const { return attrs_[static_cast<std::size_t>(index)]; }

private:
    std::vector<TpkXMLAttr> attrs_;
};

enum TpkXMLNodeKind : std::uint8_t {
    ElementNode = 0,
    DeclarationNode = 1,  // "<?" ... "?>"
    CommentNode = 2,
};

class TpkXMLNode {
public:
    TpkXMLNode() = default;
    explicit TpkXMLNode(std::u16string name) : name_(std::move(name)) {}
    // Children point back at their parent, so a node stays where it was made.
    TpkXMLNode(const TpkXMLNode&) = delete;
    TpkXMLNode& operator=(const TpkXMLNode&) = delete;
    ~TpkXMLNode();

    TpkXMLAttrs Attrs;
    // The characters after the start tag up to the next "<", trimmed, entities decoded.
    std::u16string Text;
    // The last CDATA section met directly inside this element, as written.
    std::u16string CData;
    TpkXMLNodeKind Kind = ElementNode;

    // The name as written in the source (empty for comments and the document root).
    const std::u16string& Name() const { return name_; }
    void SetName(std::u16string name);

    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null for an index outside 0 .. ChildCount() - 1.
    TpkXMLNode* ChildAt(int index) const;
    // Takes ownership and appends; returns the appended node.
    TpkXMLNode& AddChild(std::unique_ptr<TpkXMLNode> node);
    // Frees all children.
    void Clear();

    // The first child whose upper-cased name equals the upper-cased `name` (code page 1250
    // upper-casing). When there is none and `create` is set, appends a new element named
    // `name` as given and returns it; otherwise null.
    TpkXMLNode* FindChild(std::u16string_view name, bool create);
    const TpkXMLNode* FindChild(std::u16string_view name) const;

private:
    std::size_t FindChildIndex(std::u16string_view name) const;
    void ForgetNameIndex() { nameIndex_.reset(); }

    std::vector<std::unique_ptr<TpkXMLNode>> children_;
    std::u16string name_;
    TpkXMLNode* parent_ = nullptr;
    // Upper-cased name -> position of the first child with it. Built on the first look-up
    // in a node with many children, so that finding each of thousands of children by name
    // stays linear overall; dropped whenever a child is renamed or the children are cleared.
    mutable std::unique_ptr<std::unordered_map<std::u16string, std::size_t>> nameIndex_;
};

class TpkXML {
public:
    TpkXML() = default;
    TpkXML(const TpkXML&) = delete;
    TpkXML& operator=(const TpkXML&) = delete;

    // False when the file does not exist. A file that exists but cannot be opened or read
    // throws std::system_error.
    bool LoadFromFile(const std::filesystem::path& fileName);
    // False when the stream holds no bytes; a stream that fails while being read throws
    // std::runtime_error.
    bool LoadFromStream(std::istream& stream);
    // Clears the tree and parses `bytes`: false when there are fewer than two, or when the
    // document is malformed (the nodes read up to that point stay in the tree).
    bool LoadFromBuffer(std::span<const std::uint8_t> bytes);
    bool LoadFromBuffer(std::string_view bytes);

    // Top-level nodes of the document: declaration, comments and the top element.
    TpkXMLNode Root;
    // True when the source began with the UTF-16 byte-order mark.
    bool Unicode = false;
    // Indentation text for a writer; reading does not use it.
    std::u16string Indent = u"\t";
};

// Elements nested deeper than this end the parse as a failure.
inline constexpr int MaxXmlNesting = 256;
