#include "core/xml/XmlParser.h"

#include <memory>
#include <string>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/encoding/AnsiText.h"
#include "core/xml/XmlDocument.h"
#include "core/xml/XmlText.h"

namespace {

// The parser reads either UTF-16 code units or code page 1250 bytes. Every byte of the code
// page stands for exactly one code unit, and the bytes above 127 never stand for an ASCII
// character, so the ASCII delimiters below work the same on both.
inline char16_t Unit(char16_t c) { return c; }
inline char16_t Unit(char c) { return AnsiCharToUtf16(c); }
inline std::u16string Widen(std::u16string_view text) { return std::u16string(text); }
inline std::u16string Widen(std::string_view text) { return AnsiToUtf16(text); }

template <typename Char, typename String>
void WidenInto(std::basic_string_view<Char> text, String& out)
{
    out.resize(text.size());
    // Through a local pointer, so that the string's own fields are not reloaded after every
    // character written.
    char16_t* const units = out.data();
    std::size_t i = 0;
#ifdef __SSE2__
    if constexpr (std::is_same_v<Char, char>) {
        // Nearly all of a package's text is ASCII (its values are Base64), and ASCII bytes
        // are their own code units: sixteen bytes with no high bit set are widened at once by
        // interleaving them with zero bytes. The first block with a high bit set, and the
        // tail, go through the table below.
        const __m128i zero = _mm_setzero_si128();
        for (; text.size() - i >= 16; i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            if (_mm_movemask_epi8(bytes) != 0)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(units + i), _mm_unpacklo_epi8(bytes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(units + i + 8), _mm_unpackhi_epi8(bytes, zero));
        }
        // Most values are shorter than two blocks: eight more bytes the same way, when there
        // are that many.
        if (text.size() - i >= 8) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text.data() + i));
            if (_mm_movemask_epi8(bytes) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(units + i), _mm_unpacklo_epi8(bytes, zero));
                i += 8;
            }
        }
    }
#endif
    for (; i < text.size(); ++i)
        units[i] = Unit(text[i]);
}

// Every test compares whole code units, so no character above 255 can pass for a delimiter.
template <typename Char>
constexpr bool IsBlank(Char c) { return c == 9 || c == 10 || c == 13 || c == 32; }
template <typename Char>
constexpr bool EndsElementName(Char c) { return IsBlank(c) || c == '/' || c == '>'; }
template <typename Char>
constexpr bool EndsAttrName(Char c) { return IsBlank(c) || c == '=' || c == '>'; }
template <typename Char>
constexpr bool EndsEndTagName(Char c) { return IsBlank(c) || c == '>'; }
// An attribute value ends before the double quote, element text before "<".

template <typename Char>
bool SameAnsiUpper(std::basic_string_view<Char> a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Unit(a[i]) != b[i] && AnsiUpperChar16(Unit(a[i])) != AnsiUpperChar16(b[i]))
            return false;
    return true;
}

template <typename Char>
bool IsCDataMark(std::basic_string_view<Char> text)
{
    constexpr std::string_view mark = "[CDATA[";
    for (std::size_t i = 0; i < mark.size(); ++i) {
        const Char c = text[i];
        const Char upper = c >= 'a' && c <= 'z' ? static_cast<Char>(c - 32) : c;
        if (upper != static_cast<Char>(mark[i]))
            return false;
    }
    return true;
}

// A short ASCII literal as a view of Char.
template <typename Char, std::size_t N>
struct Literal {
    constexpr explicit Literal(const char (&text)[N])
    {
        for (std::size_t i = 0; i < N - 1; ++i)
            chars[i] = static_cast<Char>(text[i]);
    }
    constexpr std::basic_string_view<Char> view() const { return {chars, N - 1}; }
    Char chars[N - 1]{};
};

// Text of an element: trimmed, then with entities decoded.
template <typename Char>
void SetElementText(std::basic_string_view<Char> raw, std::pmr::u16string& text)
{
    const std::basic_string_view<Char> trimmed = TrimXmlText(raw);
    if (trimmed.find(static_cast<Char>('&')) == std::basic_string_view<Char>::npos)
        WidenInto(trimmed, text);
    else
        text.assign(DecodeXmlEntities(Widen(trimmed)));
}

template <typename Char>
class Parser {
public:
    using View = std::basic_string_view<Char>;

    Parser(View text, std::pmr::memory_resource* memory) : text_(text), memory_(memory) {}

    // Reads the content of `node` up to its end tag (for the root: up to the end of input).
    // `depth` is the number of elements open around the content.
    bool ParseChildren(XmlNode& node, int depth);

private:
    enum class Tag { Failed, Open, ClosedItself, CData };

    // Makes `node` for anything but a CDATA section, once its name is known.
    Tag ParseTag(XmlNodePtr& node, XmlNode& parent);
    Tag ParseComment(XmlNodePtr& node);
    bool ParseAttributes(XmlNode& node, bool& closedItself);

    // Reading at the end sets the end flag, gives 0 and does not move; stepping back after
    // such a read undoes nothing.
    Char Read()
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
    // The scanning loops work on locals: with 8-bit text the compiler must otherwise assume
    // that each character read may alias pos_ and store it on every step.
    void SkipBlanks()
    {
        std::size_t pos = pos_;
        while (pos < text_.size() && IsBlank(text_[pos]))
            ++pos;
        pos_ = pos;
        if (pos == text_.size())
            atEnd_ = true;
    }
    bool Expect(char c)
    {
        SkipBlanks();
        return Read() == static_cast<Char>(c);
    }
    // The characters before the next one that `ends`, which is left unread.
    template <typename Ends>
    View ReadUntil(Ends ends)
    {
        const std::size_t start = pos_;
        std::size_t pos = start;
        while (pos < text_.size() && !ends(text_[pos]))
            ++pos;
        pos_ = pos;
        if (pos == text_.size())
            atEnd_ = true;
        return text_.substr(start, pos - start);
    }
    // The characters before the next `stop`, which is left unread.
    View ReadUntilChar(char stop)
    {
        const std::size_t start = pos_;
        const std::size_t found = text_.find(static_cast<Char>(stop), start);
        pos_ = found == View::npos ? text_.size() : found;
        if (pos_ == text_.size())
            atEnd_ = true;
        return text_.substr(start, pos_ - start);
    }
    // The characters before `terminator`, which is consumed; empty when the input ends first.
    View ReadUpTo(View terminator)
    {
        const std::size_t found = text_.find(terminator, pos_);
        if (found == View::npos) {
            pos_ = text_.size();
            atEnd_ = true;
            return {};
        }
        const View before = text_.substr(pos_, found - pos_);
        pos_ = found + terminator.size();
        return before;
    }

    View text_;
    std::pmr::memory_resource* memory_;
    std::u16string name_;  // scratch for widening names
    std::size_t pos_ = 0;
    std::size_t overrun_ = 0;
    bool atEnd_ = false;
};

template <typename Char>
bool Parser<Char>::ParseChildren(XmlNode& node, int depth)
{
    while (!atEnd_) {
        if (!Expect('<'))
            return false;
        if (Read() == '/') {
            const View name = ReadUntil(EndsEndTagName<Char>);
            SkipBlanks();
            return Read() == '>' && SameAnsiUpper(name, node.Name());
        }
        StepBack();
        XmlNodePtr child;
        const Tag tag = ParseTag(child, node);
        if (tag == Tag::Failed)
            return false;
        if (tag != Tag::CData) {
            if (depth >= MaxXmlNesting)
                return false;
            XmlNode& added = node.AddChild(std::move(child));
            if (tag == Tag::Open && !ParseChildren(added, depth + 1))
                return false;
        }
        SkipBlanks();
    }
    return true;
}

template <typename Char>
typename Parser<Char>::Tag Parser<Char>::ParseTag(XmlNodePtr& node, XmlNode& parent)
{
    XmlNodeKind kind = ElementNode;
    bool closedItself = false;
    const Char first = Read();
    if (first == '!') {
        if (text_.size() - pos_ < 7) {
            pos_ = text_.size();
            atEnd_ = true;
            return Tag::Failed;
        }
        if (IsCDataMark(text_.substr(pos_, 7))) {
            pos_ += 7;
            static constexpr Literal<Char, 4> cdataEnd("]]>");
            WidenInto(ReadUpTo(cdataEnd.view()), parent.CData);
            return Tag::CData;
        }
        return ParseComment(node);
    }
    if (first == '?') {
        kind = DeclarationNode;
        closedItself = true;
    } else {
        StepBack();
    }

    const View name = ReadUntil(EndsElementName<Char>);
    SkipBlanks();
    Char ch = Read();
    if (ch == '/') {
        closedItself = true;
        if (Read() != '>')
            return Tag::Failed;
        ch = '>';
    } else if (ch != '>') {
        StepBack();
    }
    if (name.empty())
        return Tag::Failed;
    WidenInto(name, name_);
    node = MakeXmlNode(name_, memory_);
    node->Kind = kind;
    if (ch != '>' && !ParseAttributes(*node, closedItself))
        return Tag::Failed;

    // The text after the tag belongs to this node, also when the tag closed itself.
    SkipBlanks();
    SetElementText(ReadUntilChar('<'), node->Text);
    return closedItself ? Tag::ClosedItself : Tag::Open;
}

template <typename Char>
typename Parser<Char>::Tag Parser<Char>::ParseComment(XmlNodePtr& node)
{
    // Anything after "<!" that is not CDATA is read as a comment; its first two characters
    // (normally "--") are not checked.
    node = MakeXmlNode({}, memory_);
    node->Kind = CommentNode;
    Read();
    Read();
    static constexpr Literal<Char, 4> commentEnd("-->");
    WidenInto(TrimXmlText(ReadUpTo(commentEnd.view())), node->Text);
    return Tag::ClosedItself;
}

template <typename Char>
bool Parser<Char>::ParseAttributes(XmlNode& node, bool& closedItself)
{
    while (!atEnd_) {
        SkipBlanks();
        const Char c = Read();
        if (c == '/') {
            closedItself = true;
            return Read() == '>';
        }
        if (c == '>')
            return true;
        StepBack();
        const View name = ReadUntil(EndsAttrName<Char>);
        if (node.Kind == DeclarationNode && name.size() == 1 && name[0] == '?')
            return Read() == '>';
        if (!Expect('=') || !Expect('"'))
            return false;
        const View value = ReadUntilChar('"');
        if (!Expect('"'))
            return false;
        node.Attrs.Add(Widen(TrimXmlText(name)), DecodeXmlEntities(Widen(value)));
    }
    return true;
}

}  // namespace

bool ParseXmlDocument(std::u16string_view text, XmlNode& root, std::pmr::memory_resource* memory)
{
    return Parser<char16_t>(text, memory).ParseChildren(root, 0);
}

bool ParseXmlDocument(std::string_view ansiText, XmlNode& root, std::pmr::memory_resource* memory)
{
    return Parser<char>(ansiText, memory).ParseChildren(root, 0);
}
