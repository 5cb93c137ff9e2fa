#include "file/PKXMLParser.h"

#include <memory>

#include "file/AnsiText.h"
#include "file/PKXML.h"
#include "file/PKXMLText.h"

namespace {

// Every test compares whole UTF-16 code units, so no character above 255 can pass for a
// delimiter.
constexpr bool IsBlank(char16_t c) { return c == 9 || c == 10 || c == 13 || c == 32; }
constexpr bool EndsElementName(char16_t c) { return IsBlank(c) || c == u'/' || c == u'>'; }
constexpr bool EndsAttrName(char16_t c) { return IsBlank(c) || c == u'=' || c == u'>'; }
constexpr bool EndsEndTagName(char16_t c) { return IsBlank(c) || c == u'>'; }
constexpr bool EndsAttrValue(char16_t c) { return c == u'"'; }
constexpr bool EndsText(char16_t c) { return c == u'<'; }

bool SameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b)
{
    auto lower = [](char16_t c) { return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c + 32) : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

class Parser {
public:
    explicit Parser(std::u16string_view text) : text_(text) {}

    // Reads the content of `node` up to its end tag (for the root: up to the end of input).
    // `depth` is the number of elements open around the content.
    bool ParseChildren(TpkXMLNode& node, int depth);

private:
    enum class Tag { Failed, Open, ClosedItself, CData };

    Tag ParseTag(TpkXMLNode& node, TpkXMLNode& parent);
    Tag ParseComment(TpkXMLNode& node);
    bool ParseAttributes(TpkXMLNode& node, bool& closedItself);

    // Reading at the end sets the end flag, gives 0 and does not move; stepping back after
    // such a read undoes nothing.
    char16_t Read()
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
    void SkipBlanks()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
        if (pos_ == text_.size())
            atEnd_ = true;
    }
    bool Expect(char16_t c)
    {
        SkipBlanks();
        return Read() == c;
    }
    // The characters before the next one that `ends`, which is left unread.
    template <typename Ends>
    std::u16string_view ReadUntil(Ends ends)
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !ends(text_[pos_]))
            ++pos_;
        if (pos_ == text_.size())
            atEnd_ = true;
        return text_.substr(start, pos_ - start);
    }
    // The characters before `terminator`, which is consumed; empty when the input ends first.
    std::u16string_view ReadUpTo(std::u16string_view terminator)
    {
        const std::size_t found = text_.find(terminator, pos_);
        if (found == std::u16string_view::npos) {
            pos_ = text_.size();
            atEnd_ = true;
            return {};
        }
        const std::u16string_view before = text_.substr(pos_, found - pos_);
        pos_ = found + terminator.size();
        return before;
    }

    std::u16string_view text_;
    std::size_t pos_ = 0;
    std::size_t overrun_ = 0;
    bool atEnd_ = false;
};

bool Parser::ParseChildren(TpkXMLNode& node, int depth)
{
    while (!atEnd_) {
        if (!Expect(u'<'))
            return false;
        if (Read() == u'/') {
            const std::u16string_view name = ReadUntil(EndsEndTagName);
            SkipBlanks();
            return Read() == u'>' && SameAnsiUpper16(name, node.Name());
        }
        StepBack();
        auto child = std::make_unique<TpkXMLNode>();
        const Tag tag = ParseTag(*child, node);
        if (tag == Tag::Failed)
            return false;
        if (tag != Tag::CData) {
            if (depth >= MaxXmlNesting)
                return false;
            TpkXMLNode& added = node.AddChild(std::move(child));
            if (tag == Tag::Open && !ParseChildren(added, depth + 1))
                return false;
        }
        SkipBlanks();
    }
    return true;
}

Parser::Tag Parser::ParseTag(TpkXMLNode& node, TpkXMLNode& parent)
{
    bool closedItself = false;
    const char16_t first = Read();
    if (first == u'!') {
        if (text_.size() - pos_ < 7) {
            pos_ = text_.size();
            atEnd_ = true;
            return Tag::Failed;
        }
        if (SameIgnoringAsciiCase(text_.substr(pos_, 7), u"[CDATA[")) {
            pos_ += 7;
            parent.CData = std::u16string(ReadUpTo(u"]]>"));
            return Tag::CData;
        }
        return ParseComment(node);
    }
    if (first == u'?') {
        node.Kind = DeclarationNode;
        closedItself = true;
    } else {
        StepBack();
    }

    const std::u16string_view name = ReadUntil(EndsElementName);
    SkipBlanks();
    char16_t ch = Read();
    if (ch == u'/') {
        closedItself = true;
        if (Read() != u'>')
            return Tag::Failed;
        ch = u'>';
    } else if (ch != u'>') {
        StepBack();
    }
    if (name.empty())
        return Tag::Failed;
    node.SetName(std::u16string(name));
    if (ch != u'>' && !ParseAttributes(node, closedItself))
        return Tag::Failed;

    // The text after the tag belongs to this node, also when the tag closed itself.
    SkipBlanks();
    node.Text = DecodeXmlEntities(TrimXmlText(ReadUntil(EndsText)));
    return closedItself ? Tag::ClosedItself : Tag::Open;
}

Parser::Tag Parser::ParseComment(TpkXMLNode& node)
{
    // Anything after "<!" that is not CDATA is read as a comment; its first two characters
    // (normally "--") are not checked.
    node.Kind = CommentNode;
    Read();
    Read();
    node.Text = TrimXmlText(ReadUpTo(u"-->"));
    return Tag::ClosedItself;
}

bool Parser::ParseAttributes(TpkXMLNode& node, bool& closedItself)
{
    while (!atEnd_) {
        SkipBlanks();
        const char16_t c = Read();
        if (c == u'/') {
            closedItself = true;
            return Read() == u'>';
        }
        if (c == u'>')
            return true;
        StepBack();
        const std::u16string_view name = ReadUntil(EndsAttrName);
        if (node.Kind == DeclarationNode && name == u"?")
            return Read() == u'>';
        if (!Expect(u'=') || !Expect(u'"'))
            return false;
        const std::u16string_view value = ReadUntil(EndsAttrValue);
        if (!Expect(u'"'))
            return false;
        node.Attrs.Add(TpkXMLAttr(TrimXmlText(name), DecodeXmlEntities(value)));
    }
    return true;
}

}  // namespace

bool ParseXmlDocument(std::u16string_view text, TpkXMLNode& root)
{
    return Parser(text).ParseChildren(root, 0);
}
