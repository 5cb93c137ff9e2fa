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
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A file's bytes while it is being read.
using XmlBuffer = std::vector<std::uint8_t>;

struct XmlAttribute {
    XmlAttribute(std::u16string_view name, std::u16string_view value, std::pmr::memory_resource* memory)
        : Name(name, memory), Value(value, memory)
    {
    }

    std::pmr::u16string Name;   // trimmed
    std::pmr::u16string Value;  // entities decoded, not trimmed
};

// The attributes of a node, kept in the node's own memory.
class XmlAttributes {
public:
    explicit XmlAttributes(std::pmr::memory_resource* memory) : attrs_(memory) {}

    void Clear() { attrs_.clear(); }
    void Add(std::u16string_view name, std::u16string_view value)
    {
        attrs_.emplace_back(name, value, attrs_.get_allocator().resource());
    }
    int Count() const { return static_cast<int>(attrs_.size()); }
    const XmlAttribute& At(int index) const { return attrs_[static_cast<std::size_t>(index)]; }

private:
    std::pmr::vector<XmlAttribute> attrs_;
};

enum XmlNodeKind : std::uint8_t {
    ElementNode = 0,
    DeclarationNode = 1,  // "<?" ... "?>"
    CommentNode = 2,
};

class XmlNode;
class XmlDocument;

// The block memory of a document. A tree all of whose nodes live in it is let go with the
// blocks, without visiting its nodes; a node from elsewhere added into it marks the memory,
// and the tree is then taken down node by node as usual.
class XmlNodeArena final : public std::pmr::monotonic_buffer_resource {
public:
    using std::pmr::monotonic_buffer_resource::monotonic_buffer_resource;
    bool HoldsForeignNodes = false;
};

// Nodes live in the memory resource they were made from: the ordinary heap, or the block
// memory of the document that read them, which makes reading thousands of small nodes cheap.
struct XmlNodeDeleter {
    void operator()(XmlNode* node) const;
};
using XmlNodePtr = std::unique_ptr<XmlNode, XmlNodeDeleter>;

XmlNodePtr MakeXmlNode(std::u16string_view name = {}, std::pmr::memory_resource* memory = std::pmr::get_default_resource());

class XmlNode {
public:
    explicit XmlNode(std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    XmlNode(std::u16string_view name, std::pmr::memory_resource* memory);
    // Children point back at their parent, so a node stays where it was made.
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;
    ~XmlNode();

    XmlAttributes Attrs;
    // The characters after the start tag up to the next "<", trimmed, entities decoded.
    std::pmr::u16string Text;
    // The last CDATA section met directly inside this element, as written.
    std::pmr::u16string CData;
    XmlNodeKind Kind = ElementNode;

    // The name as written in the source (empty for comments and the document root).
    const std::pmr::u16string& Name() const { return name_; }
    void SetName(std::u16string_view name);

    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null for an index outside 0 .. ChildCount() - 1.
    XmlNode* ChildAt(int index) const;
    // Takes ownership and appends; returns the appended node.
    XmlNode& AddChild(XmlNodePtr node);
    // Frees all children.
    void Clear();

    // The first child whose upper-cased name equals the upper-cased `name` (code page 1250
    // upper-casing). When there is none and `create` is set, appends a new element named
    // `name` as given and returns it; otherwise null.
    XmlNode* FindChild(std::u16string_view name, bool create);
    const XmlNode* FindChild(std::u16string_view name) const;

    // Where this node's texts and new children take their memory from.
    std::pmr::memory_resource* memory() const { return Text.get_allocator().resource(); }

private:
    struct UpperHash {
        std::size_t operator()(std::u16string_view name) const;
    };
    struct UpperEqual {
        bool operator()(std::u16string_view a, std::u16string_view b) const;
    };
    // Keys view the children's own names.
    using NameIndex = std::pmr::unordered_map<std::u16string_view, std::size_t, UpperHash, UpperEqual>;

    struct NameIndexDeleter {
        void operator()(NameIndex* index) const;
    };

    friend class XmlDocument;
    // Lets go of the children without destroying them: only for children that, with all they
    // own, live in block memory about to be released.
    void AbandonChildren();
    std::size_t FindChildIndex(std::u16string_view name) const;
    void ForgetNameIndex() { nameIndex_.reset(); }

    std::pmr::vector<XmlNodePtr> children_;
    std::pmr::u16string name_;
    // UpperHash of name_, kept with it so that a scan through the children compares one
    // number per child and whole names only when the numbers agree.
    std::size_t upperNameHash_ = UpperHash{}(u"");
    XmlNode* parent_ = nullptr;
    // Upper-cased name -> position of the first child with it. Built on the first look-up
    // in a node with many children, so that finding each of thousands of children by name
    // stays linear overall; dropped whenever a child is renamed or the children are cleared.
    // It lives in the node's memory like everything else the node owns.
    mutable std::unique_ptr<NameIndex, NameIndexDeleter> nameIndex_;
};

class XmlDocument {
public:
    XmlDocument() = default;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;
    ~XmlDocument();

    // False when the file does not exist. A file that exists but cannot be opened or read,
    // is not a regular file or is larger than MaxInputFileSize throws std::system_error.
    bool LoadFromFile(const std::filesystem::path& fileName);
    // False when the stream holds no bytes; a stream that fails while being read throws
    // std::runtime_error.
    bool LoadFromStream(std::istream& stream);
    // Clears the tree and parses `bytes`: false when there are fewer than two, or when the
    // document is malformed (the nodes read up to that point stay in the tree).
    bool LoadFromBuffer(std::span<const std::uint8_t> bytes);
    bool LoadFromBuffer(std::string_view bytes);

private:
    // Frees the tree read from the last document and its block memory.
    void DropTree();

    // Block memory for the nodes read from a document, with their names, texts, attributes
    // and child lists; declared before Root so that it outlives the tree.
    std::unique_ptr<XmlNodeArena> nodeMemory_;

public:
    // Top-level nodes of the document: declaration, comments and the top element.
    XmlNode Root;
    // True when the source began with the UTF-16 byte-order mark.
    bool Unicode = false;
    // Indentation text for a writer; reading does not use it.
    std::u16string Indent = u"\t";
};

// Elements nested deeper than this end the parse as a failure.
inline constexpr int MaxXmlNesting = 256;
