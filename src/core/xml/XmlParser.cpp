#include "core/xml/XmlParser.h"

#include <array>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/encoding/AnsiText.h"
#include "core/xml/XmlText.h"

namespace {

// What each byte ends, looked up once per character instead of compared with each delimiter.
enum CharClass : std::uint8_t { Blank = 1, EndsElementNameClass = 2, EndsAttrNameClass = 4, EndsEndTagNameClass = 8 };

constexpr std::array<std::uint8_t, 256> CharClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (std::size_t b = 0; b < classes.size(); ++b) {
        const auto c = static_cast<char>(b);
        const bool blank = IsXmlBlank(c);
        classes[b] = static_cast<std::uint8_t>((blank ? Blank : 0) | (EndsXmlElementName(c) ? EndsElementNameClass : 0)
                                               | (blank || c == '=' || c == '>' ? EndsAttrNameClass : 0)
                                               | (blank || c == '>' ? EndsEndTagNameClass : 0));
    }
    return classes;
}();

constexpr bool HasClass(char c, CharClass charClass)
{
    return (CharClasses[static_cast<unsigned char>(c)] & charClass) != 0;
}
constexpr bool EndsElementName(char c)
{
    return HasClass(c, EndsElementNameClass);
}
constexpr bool EndsAttrName(char c)
{
    return HasClass(c, EndsAttrNameClass);
}
constexpr bool EndsEndTagName(char c)
{
    return HasClass(c, EndsEndTagNameClass);
}

// `text` is `mark` with its letters in any case.
bool IsMark(std::string_view text, std::string_view mark)
{
    for (std::size_t i = 0; i < mark.size(); ++i) {
        const char c = text[i];
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        if (upper != mark[i])
            return false;
    }
    return true;
}

// Where the parser stands in the text. Reading at the end sets the end flag, gives 0 and
// does not move; stepping back after such a read undoes nothing.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { }

    std::string_view Text() const { return text_; }
    std::size_t Pos() const { return pos_; }
    bool AtEnd() const { return atEnd_; }

    char Read()
    {
        if (pos_ < text_.size())
            return text_[pos_++];
        atEnd_ = true;
        ++overrun_;
        return 0;
    }
    void StepBack()
    {
        if (overrun_ > 0)
            --overrun_;
        else if (pos_ > 0)
            --pos_;
    }
    void MoveTo(std::size_t pos)
    {
        pos_ = pos;
        if (pos_ == text_.size())
            atEnd_ = true;
    }
    void SkipBlanks()
    {
        std::size_t pos = pos_;
        while (pos < text_.size() && HasClass(text_[pos], Blank))
            ++pos;
        MoveTo(pos);
    }
    bool Expect(char c)
    {
        SkipBlanks();
        return Read() == c;
    }
    // The characters before the next one that `ends`, which is left unread.
    template <typename Ends> std::string_view ReadUntil(Ends ends)
    {
        const std::size_t start = pos_;
        std::size_t pos = start;
        while (pos < text_.size() && !ends(text_[pos]))
            ++pos;
        MoveTo(pos);
        return text_.substr(start, pos - start);
    }
    // Up to the next `stop`, which is left unread.
    void SkipUntilChar(char stop)
    {
        // The texts between tags are short (a value, a line break): sixteen bytes are
        // compared at once where the machine can, and a library search, which first sets
        // itself up, is not worth calling.
        std::size_t pos = pos_;
#ifdef __SSE2__
        const __m128i wanted = _mm_set1_epi8(stop);
        for (; text_.size() - pos >= 16; pos += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text_.data() + pos));
            if (const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)); found != 0) {
                MoveTo(pos + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found))));
                return;
            }
        }
#endif
        while (pos < text_.size() && text_[pos] != stop)
            ++pos;
        MoveTo(pos);
    }
    // Past `terminator`; to the end when the input ends first.
    void SkipPast(std::string_view terminator)
    {
        const std::size_t found = text_.find(terminator, pos_);
        MoveTo(found == std::string_view::npos ? text_.size() : found + terminator.size());
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t overrun_ = 0;
    bool atEnd_ = false;
};

enum class Tag { Failed, Open, ClosedItself, Skipped };

// The node's text: the characters from `start` to `end`, trimmed.
void SetText(XmlDocument::StoredNode& node, std::string_view text, std::size_t start, std::size_t end)
{
    const std::string_view trimmed = TrimXmlText(text.substr(start, end - start));
    node.text = static_cast<std::uint32_t>(trimmed.data() - text.data());
    node.textEnd = static_cast<std::uint32_t>(node.text + trimmed.size());
}

// A document type declaration after "<!DOCTYPE": skipped up to its ">", past an internal
// subset in brackets with the quoted texts and comments in it. Nothing in it is expanded
// or fetched.
void SkipDocumentType(Cursor& in)
{
    const std::string_view text = in.Text();
    bool inSubset = false;
    for (std::size_t at = in.Pos(); at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            at = text.find(c, at + 1);
        } else if (c == '<' && text.substr(at, 4) == "<!--") {
            at = text.find("-->", at + 4);
            if (at != std::string_view::npos)
                at += 2;
        } else if (c == '[') {
            inSubset = true;
        } else if (c == ']') {
            inSubset = false;
        } else if (c == '>' && !inSubset) {
            in.MoveTo(at + 1);
            return;
        }
        if (at == std::string_view::npos)
            break;
    }
    in.MoveTo(text.size());
}

// The attributes of a start tag, read for their shape and skipped.
bool SkipAttributes(Cursor& in, bool declaration, bool& closedItself)
{
    while (!in.AtEnd()) {
        in.SkipBlanks();
        const char c = in.Read();
        if (c == '/') {
            closedItself = true;
            return in.Read() == '>';
        }
        if (c == '>')
            return true;
        in.StepBack();
        const std::string_view name = in.ReadUntil(EndsAttrName);
        if (declaration && name == "?")
            return in.Read() == '>';
        if (!in.Expect('='))
            return false;
        // A value in double or in single quotes, as XML allows both.
        in.SkipBlanks();
        const char quote = in.Read();
        if (quote != '"' && quote != '\'')
            return false;
        in.SkipUntilChar(quote);
        if (!in.Expect(quote))
            return false;
    }
    return true;
}

// A tag whose "<" has been read. For anything but a CDATA section or a document type
// declaration, which are skipped, `node` gets where its name and its text start, and `name`
// the name of an element or declaration.
Tag ParseTag(Cursor& in, XmlDocument::StoredNode& node, std::string_view& name)
{
    bool closedItself = false;
    bool declaration = false;
    const char first = in.Read();
    if (first == '!') {
        // A short comment at the very end ("<!--c-->") has fewer characters left than a mark.
        const std::string_view rest = in.Text().substr(in.Pos());
        if (rest.size() >= 7 && IsMark(rest.substr(0, 7), "[CDATA[")) {
            in.MoveTo(in.Pos() + 7);
            in.SkipPast("]]>");
            return Tag::Skipped;
        }
        if (rest.size() >= 7 && IsMark(rest.substr(0, 7), "DOCTYPE")) {
            in.MoveTo(in.Pos() + 7);
            SkipDocumentType(in);
            return Tag::Skipped;
        }
        // Anything after "<!" that is not CDATA is read as a comment; its first two
        // characters (normally "--") are not checked.
        node.name = static_cast<std::uint32_t>(in.Pos() - 1);
        in.Read();
        in.Read();
        const std::size_t start = std::min(in.Pos(), in.Text().size());
        const std::size_t end = in.Text().find("-->", start);
        if (end == std::string_view::npos) {
            // A comment left open swallows the rest of the file, end tags and all: cut off.
            in.MoveTo(in.Text().size());
            return Tag::Failed;
        }
        SetText(node, in.Text(), start, end);
        in.SkipPast("-->");
        return Tag::ClosedItself;
    }
    if (first == '?') {
        declaration = true;
        closedItself = true;
    } else {
        in.StepBack();
    }

    const std::size_t nameStart = in.Pos();
    name = in.ReadUntil(EndsElementName);
    in.SkipBlanks();
    char ch = in.Read();
    if (ch == '/') {
        closedItself = true;
        if (in.Read() != '>')
            return Tag::Failed;
        ch = '>';
    } else if (ch != '>') {
        in.StepBack();
    }
    if (name.empty())
        return Tag::Failed;
    node.name = static_cast<std::uint32_t>(nameStart);
    if (ch != '>' && !SkipAttributes(in, declaration, closedItself))
        return Tag::Failed;

    // The text after the tag belongs to this node, also when the tag closed itself.
    in.SkipBlanks();
    const std::size_t start = in.Pos();
    in.SkipUntilChar('<');
    SetText(node, in.Text(), start, in.Pos());
    return closedItself ? Tag::ClosedItself : Tag::Open;
}

// An element whose content is being read, with its name for the end tag to match.
struct OpenElement {
    std::uint32_t index;
    std::string_view name;  // empty for the root
};

// Reads the content of the open elements up to their end tags (for the root: up to the end
// of input). `open` holds the elements open around the content, the root first. Well-formed
// when the input ended with every element closed; Malformed at the first fault and when the
// input ended inside an element (the file is cut off); TooManyNodes when `nodes` is full.
XmlStatus ParseContent(Cursor& in, std::vector<XmlDocument::StoredNode>& nodes, std::vector<OpenElement>& open)
{
    while (!in.AtEnd()) {
        if (!in.Expect('<'))
            return XmlStatus::Malformed;
        if (in.Read() == '/') {
            const std::string_view name = in.ReadUntil(EndsEndTagName);
            in.SkipBlanks();
            if (in.Read() != '>' || !SameAnsiUpper(name, open.back().name))
                return XmlStatus::Malformed;
            if (open.size() == 1)
                return XmlStatus::WellFormed;
            nodes[open.back().index].subtreeEnd = static_cast<std::uint32_t>(nodes.size());
            open.pop_back();
            in.SkipBlanks();
            continue;
        }
        in.StepBack();
        XmlDocument::StoredNode node{XmlDocument::NoOffset, XmlDocument::NoOffset, XmlDocument::NoOffset, 0};
        std::string_view name;
        const Tag tag = ParseTag(in, node, name);
        if (tag == Tag::Failed)
            return XmlStatus::Malformed;
        if (tag != Tag::Skipped) {
            if (open.size() - 1 >= static_cast<std::size_t>(MaxXmlNesting))
                return XmlStatus::Malformed;
            if (nodes.size() == nodes.capacity())
                return XmlStatus::TooManyNodes;
            const auto index = static_cast<std::uint32_t>(nodes.size());
            node.subtreeEnd = index + 1;
            nodes.push_back(node);
            if (tag == Tag::Open) {
                open.push_back({index, name});
                continue;
            }
        }
        in.SkipBlanks();
    }
    return open.size() == 1 ? XmlStatus::WellFormed : XmlStatus::Malformed;
}

}  // namespace

XmlStatus XmlParser::Parse(std::string_view text, std::vector<XmlDocument::StoredNode>& nodes)
{
    const XmlDocument::StoredNode root{XmlDocument::NoOffset, XmlDocument::NoOffset, XmlDocument::NoOffset, 1};
    if (text.size() > XmlDocument::MaxTextSize) {
        nodes.push_back(root);
        return XmlStatus::TooManyNodes;
    }
    // Room for the most nodes the text may make, taken at once: the table never moves, and
    // only the part that the nodes fill is ever touched.
    nodes.reserve(XmlDocument::MaxNodes(text.size()));
    nodes.push_back(root);
    Cursor in(text);
    std::vector<OpenElement> open{{0, {}}};
    open.reserve(MaxXmlNesting + 1);
    const XmlStatus status = ParseContent(in, nodes, open);
    if (status == XmlStatus::TooManyNodes) {
        nodes.assign(1, root);
        return status;
    }
    // Elements still open (the text was cut off, or the parse failed inside them) end with
    // the last node read.
    for (const OpenElement& element : open)
        nodes[element.index].subtreeEnd = static_cast<std::uint32_t>(nodes.size());
    return status;
}
