/*
 * Runs the XML reader over a table of code page 1250 documents, each paired with whether it should
 * load and the tree it should leave in the one-line form of DumpXmlChildren. The same table is
 * then fed again as UTF-16LE with a byte-order mark, so both input paths must give identical
 * trees. Separate tests cover the texts returned as views or decoded into a scratch string, the
 * nesting limit, the cap on nodes for the size of the text, FindChild's case-blind matching, and
 * how a package file reaches the reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XmlDump.h"
#include "core/encoding/AnsiText.h"
#include "core/packagefile/PackageFile.h"
#include "core/xml/XmlDocument.h"

namespace {

// One row of the table: what labels any failure, document holds the raw bytes fed to the reader,
// loads is the expected IsWellFormed, and tree the dump expected even when loading fails.
struct XmlCase {
    const char* what;
    std::string document;  // code page 1250 bytes
    bool loads;
    std::string tree;  // DumpXmlChildren of the root afterwards (attributes and CDATA are skipped)
};

// The table is built once, on the first call, and shared by the ANSI and UTF-16 tests, so a row
// added here is checked both ways.
const std::vector<XmlCase>& XmlCases()
{
    static const std::vector<XmlCase> cases = {
        {"no bytes", "", false, ""},
        {"one byte", "<", false, ""},
        {"element text is trimmed", "<Zestaw><NameZ> abc </NameZ></Zestaw>", true, "Zestaw{NameZ=\"abc\"}"},
        {"blanks and line breaks between tags", "\r\n\t<a>\r\n\t\t<b>x</b>\r\n</a>\r\n", true, "a{b=\"x\"}"},
        {"end tag in another case", "<a></A>", true, "a"},
        {"end tag in Polish capitals", "<\xBF\xF3\xB3w></\xAF\xD3\xA3W>", true, "\xBF\xF3\xB3w"},
        {"end tag of another element", "<a></b>", false, "a"},
        {"end tag not closed", "<a></a", false, "a"},
        {"attributes in single and double quotes", "<a x='1' y=\"'\" z = '\"'/>", true, "a"},
        {"a value's quotes must match", "<a x='1\"/>", false, ""},
        {"blanks around = and before />", "<a x = \"1\"  y=\" 2 \" />", true, "a"},
        {"attribute without =", "<a x/>", false, ""},
        {"attribute value not closed", "<a x=\"1/>", false, ""},
        {"declaration before the element", "<?xml version=\"1.0\"?>\n<a/>", true, "?xml a"},
        {"declaration whose ? is not followed by >", "<?xml v=\"1\"?x><a/>", false, ""},
        {"comment", "<!-- note --><a/>", true, "!=\"note\" a"},
        {"comment inside an element", "<a><!--c--><b/></a>", true, "a{!=\"c\" b}"},
        {"comment right after an empty root", "<a/><!--ab-->", true, "a !=\"ab\""},
        {"document type declaration skipped, subset and all", "<!DOCTYPE a [ <!ENTITY e \"x>\"> <!-- ] > --> ]>\n<a>t</a>", true,
         "a=\"t\""},
        {"a quoted text in single quotes in the subset", "<!DOCTYPE a [ <!ENTITY e 'x]>'> ]><a>t</a>", true, "a=\"t\""},
        {"a comment right before the subset ends", "<!DOCTYPE a [<!--c-->]><a>t</a>", true, "a=\"t\""},
        {"document type without a subset", "<?xml version=\"1.0\"?><!doctype a><a/>", true, "?xml a"},
        {"input ends right after <!", "<a><!-x", false, "a"},
        {"CDATA goes to the parent", "<a><![CDATA[x<y]]></a>", true, "a"},
        {"text, then CDATA", "<a>t<![cdata[ 1 ]]><![CDATA[2]]></a>", true, "a=\"t\""},
        {"entities, case ignored", "<a>x &amp; y &LT; z &Gt; &quot;</a>", true, "a=\"x & y < z > \"\""},
        {"&amp; decoded last, others left", "<a>&amp;lt; &apos; &#65;</a>", true, "a=\"&lt; &apos; &#65;\""},
        {"entities first, last and side by side, each decoded once", "<a>&lt;&GT;&amp;amp;&QuOt;</a>", true, "a=\"<>&amp;\"\""},
        {"a text that is one entity", "<a> &amp; </a>", true, "a=\"&\""},
        {"numeric references are left as written", "<a>&#60;&#x3C;&#X3c;</a>", true, "a=\"&#60;&#x3C;&#X3c;\""},
        {"unfinished and unknown references are left as written", "<a>&lt &;&&lt; & amp; &apos &qu</a>", true,
         "a=\"&lt &;&< & amp; &apos &qu\""},
        {"a lone & at the end", "<a>x&</a>", true, "a=\"x&\""},
        {"entities past the first sixteen bytes", "<a>0123456789abcdef&lt;0123456789abcdef&amp;</a>", true,
         "a=\"0123456789abcdef<0123456789abcdef&\""},
        {"entities in attribute values", "<a x=\"&quot;q&quot; &amp;\"/>", true, "a"},
        {"text after a self-closing tag", "<a><b/>tail</a>", true, "a{b=\"tail\"}"},
        {"text after a declaration", "<?xml version=\"1.0\"?>junk<a/>", true, "?xml=\"junk\" a"},
        {"text after an end tag", "<a><b></b>tail</a>", false, "a{b}"},
        {"cut off inside open elements: the elements read so far stay", "<a><b>text", false, "a{b=\"text\"}"},
        {"a comment left open swallows the end tags", "<a><b>t</b><!-- c </a>", false, "a{b=\"t\"}"},
        {"a short comment at the very end", "<a/><!--c-->", true, "a !=\"c\""},
        {"text before the first tag", "abc<a/>", false, ""},
        {"UTF-8 signature is three ANSI characters", "\xEF\xBB\xBF<a/>", false, ""},
        {"/ not followed by >", "<a/ >", false, ""},
        {"empty element name", "<>", false, ""},
        {"empty element name before />", "< />", false, ""},
        // ľ is U+013E and ™ is U+2122: their low bytes are ">" and the double quote, and
        // must not end a name or a value.
        {"whole code units in names",
         "<a\xBE"
         "b/>",
         true,
         "a\xBE"
         "b"},
        {"whole code units in values",
         "<a x=\"1\x99"
         "2\"/>",
         true, "a"},
        {"letters above 127 in text", "<a> \xBF\xF3\xB3w </a>", true, "a=\"\xBF\xF3\xB3w\""},
    };
    return cases;
}

// Each row read as plain bytes must match its expected loading and tree, and no row may be taken
// as Unicode.
TEST(XmlDocument, ParsesTheDocumentTable)
{
    for (const XmlCase& c : XmlCases()) {
        const XmlDocument doc(c.document);
        EXPECT_EQ(doc.IsWellFormed(), c.loads) << c.what;
        // The tree is compared for refused documents too, so the partial trees some rows expect
        // (for instance "<a><b>text" leaving a{b="text"}) are checked as well.
        EXPECT_EQ(DumpXmlChildren(doc.Root()), c.tree) << c.what;
        EXPECT_FALSE(doc.IsUnicode()) << c.what;
    }
}

// Prefixes the FF FE mark and writes each code unit low byte first; for example u"<a" becomes FF
// FE 3C 00 61 00.
std::string Utf16LeWithMark(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t u : text) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
}

// Each row converted to UTF-16 must load and dump exactly as its ANSI form; the dump shows texts
// in code page 1250, so the expected trees need no change.
TEST(XmlDocument, ReadsUtf16WithByteOrderMarkLikeTheAnsiDocument)
{
    for (const XmlCase& c : XmlCases()) {
        // Only the empty and the one-byte documents are skipped by this length check.
        if (c.document.size() < 2)
            continue;
        const XmlDocument doc(Utf16LeWithMark(AnsiToUtf16(c.document)));
        EXPECT_EQ(doc.IsWellFormed(), c.loads) << c.what;
        EXPECT_EQ(DumpXmlChildren(doc.Root()), c.tree) << c.what;
        EXPECT_TRUE(doc.IsUnicode()) << c.what;
    }
    // An odd last byte is dropped. A character outside code page 1250 becomes one byte that
    // is no delimiter: U+223C and U+3E3C have the bytes of "<" and ">" in them, U+003C is
    // "<" itself.
    const XmlDocument doc(Utf16LeWithMark(u"<a>\u03A9\u223C\u3E3C</a><b\u4E00/>") + "\x01");
    ASSERT_TRUE(doc.IsWellFormed());
    // Each of the four characters outside the code page appears as the byte 0x81 in the expected
    // dump; the "<" and ">" bytes inside U+223C and U+3E3C end neither the text nor the element,
    // and the name b gains one such byte.
    EXPECT_EQ(DumpXmlChildren(doc.Root()), "a=\"\x81\x81\x81\" b\x81");
}

// Text(scratch) gives a view into the source when there is nothing to decode and leaves scratch
// untouched; only when an entity is decoded is the result built in scratch and returned from
// there.
TEST(XmlDocument, TextsWithoutEntitiesAreViewsOfTheSource)
{
    const std::string source = "<a> plain text </a><b>x &amp; y</b>";
    const XmlDocument doc(source);
    const XmlNode a = *doc.Root().FindChild("a");
    std::string scratch;
    EXPECT_EQ(a.Text(scratch), "plain text");
    EXPECT_TRUE(scratch.empty());
    // Searching for "B" finds the element written as b, because names are compared upper-cased.
    const XmlNode b = *doc.Root().FindChild("B");
    // RawText keeps the entity as written, while Text decodes it.
    EXPECT_EQ(b.RawText(), "x &amp; y");
    EXPECT_EQ(b.Text(scratch), "x & y");
    EXPECT_EQ(scratch, "x & y");
}

// Opens depth elements and closes them in reverse, for example Nested(2) gives "<e><e></e></e>".
std::string Nested(int depth)
{
    std::string doc;
    for (int i = 0; i < depth; ++i)
        doc += "<e>";
    for (int i = 0; i < depth; ++i)
        doc += "</e>";
    return doc;
}

TEST(XmlDocument, NestingDeeperThanTheLimitFailsCleanly)
{
    // The limit itself is accepted and one level more is refused.
    EXPECT_TRUE(XmlDocument(Nested(MaxXmlNesting)).IsWellFormed());
    EXPECT_FALSE(XmlDocument(Nested(MaxXmlNesting + 1)).IsWellFormed());
    std::string deep;
    for (int i = 0; i < 200'000; ++i)
        deep += "<e>";
    // Two hundred thousand unclosed start tags are expected to end as Malformed rather than
    // TooManyNodes, with the outermost e kept as the root's only child.
    const XmlDocument doc(deep);
    EXPECT_EQ(doc.Status(), XmlStatus::Malformed);
    EXPECT_EQ(doc.Root().ChildCount(), 1);
}

// The node table never takes more memory than the text: a large document of tiny elements
// is refused with nothing read, while a small one of any shape is read.
TEST(XmlDocument, TooManyElementsForTheTextAreRefused)
{
    // 100,000 empty elements take 400,007 bytes, allowing 400,007 / 20 + 4,096 = 24,096 nodes, far
    // fewer than 100,002, so nothing is kept, not even the outer element.
    std::string tiny = "<a>";
    for (int i = 0; i < 100'000; ++i)
        tiny += "<b/>";
    const XmlDocument refused(tiny + "</a>");
    EXPECT_EQ(refused.Status(), XmlStatus::TooManyNodes);
    EXPECT_EQ(refused.Root().ChildCount(), 0);

    // 1,000 elements in 4,007 bytes allow 200 + 4,096 nodes, more than the 1,002 needed.
    std::string few = "<a>";
    for (int i = 0; i < 1'000; ++i)
        few += "<b/>";
    EXPECT_TRUE(XmlDocument(few + "</a>").IsWellFormed());

    // Exactly at the limit, a node for every 20 bytes and 4,096 more (the root's own among
    // them): 5,117 elements inside one fit, one more does not.
    std::string most = "<a>";
    // Worked out: 3 + 5,117 * 4 + 4 = 20,475 bytes allow 20,475 / 20 + 4,096 = 1,023 + 4,096 =
    // 5,119 nodes, exactly the root, a and the 5,117 b; a further <b/> makes 20,479 bytes, still
    // 5,119 allowed, against 5,120 needed.
    for (int i = 0; i < 5'117; ++i)
        most += "<b/>";
    EXPECT_TRUE(XmlDocument(most + "</a>").IsWellFormed());
    EXPECT_EQ(XmlDocument(most + "<b/></a>").Status(), XmlStatus::TooManyNodes);

    // Each element here takes 25 bytes, more than the 20 a node is allowed, so any count of them
    // fits: 2,500,007 bytes allow 129,096 nodes for 100,002.
    std::string spaced = "<a>";
    for (int i = 0; i < 100'000; ++i)
        spaced += "<b>a row of a package</b>";
    EXPECT_TRUE(XmlDocument(spaced + "</a>").IsWellFormed());
}

// FindChild compares names upper-cased, Polish letters of code page 1250 included, and returns the
// first child that matches.
TEST(XmlNode, FindChildMatchesUpperCasedNamesInOrder)
{
    const XmlDocument doc("<Zestaw><\xAF\xF3\xB3w>1</\xAF\xF3\xB3w><plan0>2</plan0><PLAN0>3</PLAN0></Zestaw>");
    // The name is searched for in lower case, yet Name still gives it as written.
    const std::optional<XmlNode> packageElement = doc.Root().FindChild("zestaw");
    ASSERT_TRUE(packageElement);
    EXPECT_EQ(packageElement->Name(), "Zestaw");
    EXPECT_TRUE(packageElement->FindChild("\xAF\xD3\xA3W"));  // the same name in capitals
    // Both plan0 and PLAN0 match; the earlier one wins, so the text is "2".
    EXPECT_EQ(packageElement->FindChild("Plan0")->Text(), "2");
    EXPECT_FALSE(packageElement->FindChild("Missing"));
    // PLAN0 remains a separate child even though FindChild never reaches it.
    EXPECT_EQ(packageElement->ChildCount(), 3);
}

// The reader takes bytes; a package file comes to it through the platform's reading of a
// whole regular file, and a missing or empty one fails there or as no package.
TEST(XmlDocument, FilesReachTheReaderThroughThePackageLoader)
{
    EXPECT_EQ(LoadPackageFile("/nonexistent-folder/missing.dat").result.error, LoadError::CannotOpen);
    EXPECT_EQ(LoadPackageFromBytes("").result.error, LoadError::NotAPackage);
    // A well-formed XML document is not enough to make a package.
    EXPECT_EQ(LoadPackageFromBytes("<b/>").result.error, LoadError::NotAPackage);
}

}  // namespace
