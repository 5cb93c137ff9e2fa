/*
 * Manages a node tree's children and loads a file, stream or byte buffer into UTF-16 text for the
 * parser. Each node owns its children through unique_ptr, and each child points back at its parent
 * so that a rename can drop the parent's name index. A look-up by name scans the children when
 * there are few and otherwise uses an index keyed by the code page 1250 upper-cased name, built
 * lazily. Loading reads all the bytes, chooses UTF-16 or code page 1250 by the byte-order mark,
 * clears the root and parses into it.
 */
#include "file/PKXML.h"

#include <cerrno>
#include <fstream>
#include <istream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "file/AnsiText.h"
#include "file/PKXMLParser.h"

namespace {

// Below this many children a plain scan is cheaper than building the name index.
constexpr std::size_t NameIndexThreshold = 16;
constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

std::u16string Utf16FromLittleEndian(std::span<const std::uint8_t> bytes)
{
    // Units are read low byte first, and an odd final byte is dropped, so 5 bytes give 2 units.
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return text;
}

}  // namespace

TpkXMLNode::~TpkXMLNode() = default;

void TpkXMLNode::SetName(std::u16string name)
{
    name_ = std::move(name);
    // The parent's index is keyed by the old name, so it is dropped and rebuilt on the next
    // look-up.
    if (parent_)
        parent_->ForgetNameIndex();
}

TpkXMLNode* TpkXMLNode::ChildAt(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

TpkXMLNode& TpkXMLNode::AddChild(std::unique_ptr<TpkXMLNode> node)
{
    node->parent_ = this;
    // An existing index is kept current here; try_emplace leaves an earlier child with the same
    // upper-cased name in place, so look-ups still return the first one.
    if (nameIndex_)
        nameIndex_->try_emplace(AnsiUpper16(node->Name()), children_.size());
    children_.push_back(std::move(node));
    return *children_.back();
}

void TpkXMLNode::Clear()
{
    children_.clear();
    nameIndex_.reset();
}

std::size_t TpkXMLNode::FindChildIndex(std::u16string_view name) const
{
    if (children_.size() < NameIndexThreshold) {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (SameAnsiUpper16(children_[i]->Name(), name))
                return i;
        return NotFound;
    }
    // try_emplace records only the first child of each name, which matches the first-match rule of
    // the plain scan.
    if (!nameIndex_) {
        nameIndex_ = std::make_unique<std::unordered_map<std::u16string, std::size_t>>();
        nameIndex_->reserve(children_.size());
        for (std::size_t i = 0; i < children_.size(); ++i)
            nameIndex_->try_emplace(AnsiUpper16(children_[i]->Name()), i);
    }
    // The query is upper-cased the same way as the keys, so "item" finds a child written "ITEM".
    const auto found = nameIndex_->find(AnsiUpper16(name));
    return found == nameIndex_->end() ? NotFound : found->second;
}

TpkXMLNode* TpkXMLNode::FindChild(std::u16string_view name, bool create)
{
    const std::size_t index = FindChildIndex(name);
    if (index != NotFound)
        return children_[index].get();
    if (!create)
        return nullptr;
    return &AddChild(std::make_unique<TpkXMLNode>(std::u16string(name)));
}

const TpkXMLNode* TpkXMLNode::FindChild(std::u16string_view name) const
{
    const std::size_t index = FindChildIndex(name);
    return index == NotFound ? nullptr : children_[index].get();
}

bool TpkXML::LoadFromFile(const std::filesystem::path& fileName)
{
    std::error_code error;
    // If the existence check itself fails, it reports false through `error`, so this case also
    // returns false rather than throwing.
    if (!std::filesystem::exists(fileName, error))
        return false;
    if (std::filesystem::is_directory(fileName, error))
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), fileName.string());
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        // When errno is zero the code falls back to EIO, so the exception always carries a nonzero
        // error code.
        const int cause = errno != 0 ? errno : EIO;
        throw std::system_error(cause, std::generic_category(), "Cannot open " + fileName.string());
    }
    return LoadFromStream(file);
}

bool TpkXML::LoadFromStream(std::istream& stream)
{
    TpkXMLBuf bytes;
    char chunk[65536];
    // The loop continues while a full chunk is read or a short final read leaves a count; that
    // last read sets failbit, but its bytes are still appended.
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0)
        bytes.insert(bytes.end(), chunk, chunk + stream.gcount());
    if (stream.bad())
        throw std::runtime_error("Read error");
    if (bytes.empty())
        return false;
    return LoadFromBuffer(bytes);
}

bool TpkXML::LoadFromBuffer(std::span<const std::uint8_t> bytes)
{
    Root.Clear();
    if (bytes.size() < 2)
        return false;
    std::u16string text;
    // The mark FF FE selects UTF-16 little-endian and is skipped; any other start, including a
    // big-endian mark, is read as code page 1250 text.
    if (bytes[0] == 0xFF && bytes[1] == 0xFE) {
        Unicode = true;
        text = Utf16FromLittleEndian(bytes.subspan(2));
    } else {
        Unicode = false;
        text = AnsiToUtf16(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    return ParseXmlDocument(text, Root);
}

bool TpkXML::LoadFromBuffer(std::string_view bytes)
{
    return LoadFromBuffer(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}
