#include "core/xml/XmlDocument.h"

#include <algorithm>
#include <cerrno>
#include <istream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "core/encoding/AnsiText.h"
#include "core/platform/InputFile.h"
#include "core/xml/XmlParser.h"
#include "core/platform/Platform.h"

namespace {

// Below this many children a plain scan is cheaper than building the name index.
constexpr std::size_t NameIndexThreshold = 16;
constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

std::u16string Utf16FromLittleEndian(std::span<const std::uint8_t> bytes)
{
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return text;
}

}  // namespace

void XmlNodeDeleter::operator()(XmlNode* node) const
{
    std::pmr::polymorphic_allocator<XmlNode>(node->memory()).delete_object(node);
}

XmlNodePtr MakeXmlNode(std::u16string_view name, std::pmr::memory_resource* memory)
{
    std::pmr::polymorphic_allocator<XmlNode> allocator(memory);
    return XmlNodePtr(allocator.new_object<XmlNode>(name, memory));
}

XmlNode::XmlNode(std::pmr::memory_resource* memory)
    : Attrs(memory), Text(memory), CData(memory), children_(memory), name_(memory)
{
}

XmlNode::XmlNode(std::u16string_view name, std::pmr::memory_resource* memory)
    : Attrs(memory), Text(memory), CData(memory), children_(memory), name_(name, memory), upperNameHash_(UpperHash{}(name))
{
}

XmlNode::~XmlNode() = default;

void XmlNode::NameIndexDeleter::operator()(NameIndex* index) const
{
    std::pmr::polymorphic_allocator<NameIndex>(index->get_allocator().resource()).delete_object(index);
}

void XmlNode::AbandonChildren()
{
    for (XmlNodePtr& child : children_)
        static_cast<void>(child.release());
    Clear();
}

std::size_t XmlNode::UpperHash::operator()(std::u16string_view name) const
{
    std::size_t hash = 14695981039346656037u;
    for (char16_t u : name)
        hash = (hash ^ AnsiUpperChar16(u)) * 1099511628211u;
    return hash;
}

bool XmlNode::UpperEqual::operator()(std::u16string_view a, std::u16string_view b) const
{
    return SameAnsiUpper16(a, b);
}

void XmlNode::SetName(std::u16string_view name)
{
    if (parent_)
        parent_->ForgetNameIndex();
    name_.assign(name);
    upperNameHash_ = UpperHash{}(name);
}

XmlNode* XmlNode::ChildAt(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

XmlNode& XmlNode::AddChild(XmlNodePtr node)
{
    node->parent_ = this;
    if (node->memory() != memory()) {
        // Rare: a node made elsewhere put into a document's tree must be destroyed with it.
        if (auto* arena = dynamic_cast<XmlNodeArena*>(memory()))
            arena->HoldsForeignNodes = true;
    }
    // Elements that hold children mostly hold several: room for a board's eleven at once
    // spares growing, which in block memory would leave the first array unused.
    if (children_.capacity() == 0)
        children_.reserve(16);
    if (nameIndex_)
        nameIndex_->try_emplace(node->Name(), children_.size());
    children_.push_back(std::move(node));
    return *children_.back();
}

void XmlNode::Clear()
{
    nameIndex_.reset();
    // Swapping gives the memory back too, not only the nodes.
    std::pmr::vector<XmlNodePtr>(children_.get_allocator()).swap(children_);
}

std::size_t XmlNode::FindChildIndex(std::u16string_view name) const
{
    if (children_.size() < NameIndexThreshold) {
        const std::size_t hash = UpperHash{}(name);
        for (std::size_t i = 0; i < children_.size(); ++i) {
            const XmlNode& child = *children_[i];
            if (child.upperNameHash_ == hash && SameAnsiUpper16(child.Name(), name))
                return i;
        }
        return NotFound;
    }
    if (!nameIndex_) {
        // The allocator reaches the map through uses-allocator construction.
        nameIndex_.reset(std::pmr::polymorphic_allocator<NameIndex>(memory()).new_object<NameIndex>());
        nameIndex_->reserve(children_.size());
        for (std::size_t i = 0; i < children_.size(); ++i)
            nameIndex_->try_emplace(children_[i]->Name(), i);
    }
    const auto found = nameIndex_->find(name);
    return found == nameIndex_->end() ? NotFound : found->second;
}

XmlNode* XmlNode::FindChild(std::u16string_view name, bool create)
{
    const std::size_t index = FindChildIndex(name);
    if (index != NotFound)
        return children_[index].get();
    if (!create)
        return nullptr;
    return &AddChild(MakeXmlNode(name, memory()));
}

const XmlNode* XmlNode::FindChild(std::u16string_view name) const
{
    const std::size_t index = FindChildIndex(name);
    return index == NotFound ? nullptr : children_[index].get();
}

XmlDocument::~XmlDocument()
{
    DropTree();
}

void XmlDocument::DropTree()
{
    // A tree of tens of thousands of nodes read from a large file would otherwise be visited
    // node by node only to hand memory back to blocks that are freed whole just after.
    if (nodeMemory_ && !nodeMemory_->HoldsForeignNodes) {
        bool allInBlocks = true;
        for (int i = 0; i < Root.ChildCount(); ++i)
            allInBlocks = allInBlocks && Root.ChildAt(i)->memory() == nodeMemory_.get();
        if (allInBlocks)
            Root.AbandonChildren();
    }
    Root.Clear();
    nodeMemory_.reset();
}

bool XmlDocument::LoadFromFile(const std::filesystem::path& fileName)
{
    const InputBytes input = ReadInputFile(fileName);
    switch (input.failure) {
    case InputFailure::None:
        return LoadFromBuffer(std::string_view(input.bytes));
    case InputFailure::CannotOpen:
        if (input.systemError == ENOENT)
            return false;
        break;
    case InputFailure::NotRegularFile:
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), platform::PathToUtf8(fileName) + ": " + input.error);
    case InputFailure::TooLarge:
        throw std::system_error(std::make_error_code(std::errc::file_too_large), platform::PathToUtf8(fileName) + ": " + input.error);
    case InputFailure::ReadFailed:
        break;
    }
    // The reason is the one the failing call gave, never whatever errno held before.
    throw std::system_error(input.systemError != 0 ? input.systemError : EIO, std::generic_category(),
                            platform::PathToUtf8(fileName) + ": " + input.error);
}

bool XmlDocument::LoadFromStream(std::istream& stream)
{
    XmlBuffer bytes;
    char chunk[65536];
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0)
        bytes.insert(bytes.end(), chunk, chunk + stream.gcount());
    if (stream.bad())
        throw std::runtime_error("Read error");
    if (bytes.empty())
        return false;
    return LoadFromBuffer(bytes);
}

bool XmlDocument::LoadFromBuffer(std::span<const std::uint8_t> bytes)
{
    // Only the children of Root live in the block memory, so it can go with them.
    DropTree();
    if (bytes.size() < 2)
        return false;
    // The tree takes a few times the size of its text; later blocks grow geometrically.
    nodeMemory_ = std::make_unique<XmlNodeArena>(std::clamp<std::size_t>(bytes.size() * 4, 4096, 16 << 20));
    if (bytes[0] == 0xFF && bytes[1] == 0xFE) {
        Unicode = true;
        return ParseXmlDocument(Utf16FromLittleEndian(bytes.subspan(2)), Root, nodeMemory_.get());
    }
    Unicode = false;
    return ParseXmlDocument(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), Root, nodeMemory_.get());
}

bool XmlDocument::LoadFromBuffer(std::string_view bytes)
{
    return LoadFromBuffer(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}
