#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "XmlDump.h"
#include "core/encoding/AnsiText.h"
#include "core/xml/XmlDocument.h"

namespace {

struct XmlCase {
    const char* what;
    std::string document;  // code page 1250 bytes
    bool loads;
    std::string tree;  // DumpXmlChildren of the root afterwards
};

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
        {"single-quoted attribute", "<a x='1'/>", false, ""},
        {"blanks around = and before />", "<a x = \"1\"  y=\" 2 \" />", true, "a[x=1,y= 2 ]"},
        {"attribute without =", "<a x/>", false, ""},
        {"attribute value not closed", "<a x=\"1/>", false, ""},
        {"declaration before the element", "<?xml version=\"1.0\"?>\n<a/>", true, "?xml[version=1.0] a"},
        {"declaration whose ? is not followed by >", "<?xml v=\"1\"?x><a/>", false, ""},
        {"comment", "<!-- note --><a/>", true, "!=\"note\" a"},
        {"comment inside an element", "<a><!--c--><b/></a>", true, "a{!=\"c\" b}"},
        {"input ends right after <!", "<a><!-x", false, "a"},
        {"CDATA goes to the parent", "<a><![CDATA[x<y]]></a>", true, "a#\"x<y\""},
        {"text, then CDATA", "<a>t<![cdata[ 1 ]]><![CDATA[2]]></a>", true, "a=\"t\"#\"2\""},
        {"entities, case ignored", "<a>x &amp; y &LT; z &Gt; &quot;</a>", true, "a=\"x & y < z > \"\""},
        {"&amp; decoded last, others left", "<a>&amp;lt; &apos; &#65;</a>", true, "a=\"&lt; &apos; &#65;\""},
        {"entities in attribute values", "<a x=\"&quot;q&quot; &amp;\"/>", true, "a[x=\"q\" &]"},
        {"text after a self-closing tag", "<a><b/>tail</a>", true, "a{b=\"tail\"}"},
        {"text after a declaration", "<?xml version=\"1.0\"?>junk<a/>", true, "?xml[version=1.0]=\"junk\" a"},
        {"text after an end tag", "<a><b></b>tail</a>", false, "a{b}"},
        {"cut off inside open elements", "<a><b>text", true, "a{b=\"text\"}"},
        {"text before the first tag", "abc<a/>", false, ""},
        {"UTF-8 signature is three ANSI characters", "\xEF\xBB\xBF<a/>", false, ""},
        {"/ not followed by >", "<a/ >", false, ""},
        {"empty element name", "<>", false, ""},
        {"empty element name before />", "< />", false, ""},
        // ľ is U+013E and ™ is U+2122: their low bytes are ">" and the double quote, and
        // must not end a name or a value.
        {"whole code units in names", "<a\xBE""b/>", true, "a\xBE""b"},
        {"whole code units in values", "<a x=\"1\x99""2\"/>", true, "a[x=1\x99""2]"},
        {"letters above 127 in text", "<a> \xBF\xF3\xB3w </a>", true, "a=\"\xBF\xF3\xB3w\""},
    };
    return cases;
}

TEST(XmlDocument, ParsesTheDocumentTable)
{
    for (const XmlCase& c : XmlCases()) {
        XmlDocument doc;
        EXPECT_EQ(doc.LoadFromBuffer(c.document), c.loads) << c.what;
        EXPECT_EQ(DumpXmlChildren(doc.Root), c.tree) << c.what;
        EXPECT_FALSE(doc.Unicode) << c.what;
    }
}

std::string Utf16LeWithMark(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t u : text) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
}

TEST(XmlDocument, ReadsUtf16WithByteOrderMarkLikeTheAnsiDocument)
{
    for (const XmlCase& c : XmlCases()) {
        if (c.document.size() < 2)
            continue;
        XmlDocument doc;
        EXPECT_EQ(doc.LoadFromBuffer(Utf16LeWithMark(AnsiToUtf16(c.document))), c.loads) << c.what;
        EXPECT_EQ(DumpXmlChildren(doc.Root), c.tree) << c.what;
        EXPECT_TRUE(doc.Unicode) << c.what;
    }
    // An odd last byte is dropped; characters outside code page 1250 are kept.
    XmlDocument doc;
    EXPECT_TRUE(doc.LoadFromBuffer(Utf16LeWithMark(u"<a>Ω</a>") + "\x01"));
    ASSERT_EQ(doc.Root.ChildCount(), 1);
    EXPECT_EQ(doc.Root.ChildAt(0)->Text, u"Ω");
}

// Long ASCII runs are widened in blocks; a letter above 127 anywhere in or after them must
// still go through the code page.
TEST(XmlDocument, WidensLettersAboveAsciiInsideLongTexts)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromBuffer("<a>abcdefgh\xAFijklmnopqrstuvw\xB3</a><b>\xF3" "bcdefghijk</b><c>0123456789ABCDEFghijklmnop\xB3qrstuvwxyz</c>"));
    EXPECT_EQ(doc.Root.ChildAt(0)->Text, std::u16string_view(u"abcdefgh\u017Bijklmnopqrstuvw\u0142"));
    EXPECT_EQ(doc.Root.ChildAt(1)->Text, std::u16string_view(u"\u00F3bcdefghijk"));
    EXPECT_EQ(doc.Root.ChildAt(2)->Text, std::u16string_view(u"0123456789ABCDEFghijklmnop\u0142qrstuvwxyz"));
}

TEST(XmlDocument, ReloadingClearsTheEarlierTree)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromBuffer("<a/><b/>"));
    EXPECT_FALSE(doc.LoadFromBuffer("x"));
    EXPECT_EQ(doc.Root.ChildCount(), 0);
}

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
    XmlDocument doc;
    EXPECT_TRUE(doc.LoadFromBuffer(Nested(MaxXmlNesting)));
    EXPECT_FALSE(doc.LoadFromBuffer(Nested(MaxXmlNesting + 1)));
    std::string deep;
    for (int i = 0; i < 200'000; ++i)
        deep += "<e>";
    EXPECT_FALSE(doc.LoadFromBuffer(deep));
    EXPECT_EQ(doc.Root.ChildCount(), 1);
}

// A document lets its tree go with its block memory; nodes made elsewhere and put into the
// tree, and the name index and attributes inside it, must still be freed exactly once (the
// sanitizer build reports a leak or a double free).
TEST(XmlDocument, NodesAddedFromElsewhereAreFreedWithTheDocument)
{
    const std::u16string longText(100, u'x');
    std::string many = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><Zestaw>";
    for (int i = 0; i < 40; ++i)
        many += "<Plan" + std::to_string(i) + ">t</Plan" + std::to_string(i) + ">";
    many += "</Zestaw>";
    for (const bool intoRoot : {false, true}) {
        XmlDocument doc;
        ASSERT_TRUE(doc.LoadFromBuffer(many));
        XmlNode* packageElement = doc.Root.FindChild(u"Zestaw", false);
        ASSERT_NE(packageElement->FindChild(u"plan39", false), nullptr);  // builds the name index
        XmlNodePtr outsider = MakeXmlNode(u"Outsider");
        outsider->Text = longText;
        outsider->FindChild(u"Inner", true)->Text = longText;
        XmlNode& added = (intoRoot ? doc.Root : *packageElement).AddChild(std::move(outsider));
        EXPECT_EQ(std::u16string_view(added.FindChild(u"INNER", false)->Text), longText);
        ASSERT_TRUE(doc.LoadFromBuffer(many));
        EXPECT_EQ(doc.Root.ChildCount(), 2);
        doc.Root.FindChild(u"Zestaw", false)->AddChild(MakeXmlNode(u"Late")).Text = longText;
    }
}

TEST(XmlNode, FindChildMatchesUpperCasedNamesInOrder)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromBuffer("<Zestaw><\xAF\xF3\xB3w>1</\xAF\xF3\xB3w><plan0>2</plan0><PLAN0>3</PLAN0></Zestaw>"));
    XmlNode* packageElement = doc.Root.FindChild(u"zestaw", false);
    ASSERT_NE(packageElement, nullptr);
    EXPECT_EQ(packageElement->Name(), u"Zestaw");
    ASSERT_NE(packageElement->FindChild(u"ŻÓŁW", false), nullptr);
    EXPECT_EQ(packageElement->FindChild(u"Plan0", false)->Text, u"2");
    EXPECT_EQ(packageElement->FindChild(u"Missing", false), nullptr);

    XmlNode* created = packageElement->FindChild(u"Missing", true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Name(), u"Missing");
    EXPECT_EQ(created->Kind, ElementNode);
    EXPECT_TRUE(created->Text.empty());
    EXPECT_EQ(packageElement->ChildAt(packageElement->ChildCount() - 1), created);
    EXPECT_EQ(packageElement->FindChild(u"MISSING", true), created);
    EXPECT_EQ(packageElement->ChildAt(-1), nullptr);
    EXPECT_EQ(packageElement->ChildAt(packageElement->ChildCount()), nullptr);
}

// Many children take the indexed path; it must keep the same meaning as the scan.
TEST(XmlNode, FindChildAmongManyChildrenKeepsItsMeaning)
{
    XmlNode parent;
    for (int i = 0; i < 100; ++i)
        parent.AddChild(MakeXmlNode(u"Plan" + AnsiToUtf16(std::to_string(i % 50))));
    parent.ChildAt(10)->Text = u"first";
    EXPECT_EQ(parent.FindChild(u"pLAN10", false), parent.ChildAt(10));

    // A child renamed after the first look-up, and one appended, are found.
    parent.ChildAt(3)->SetName(u"Renamed");
    EXPECT_EQ(parent.FindChild(u"renamed", false), parent.ChildAt(3));
    EXPECT_EQ(parent.FindChild(u"Plan3", false), parent.ChildAt(53));
    XmlNode& added = parent.AddChild(MakeXmlNode(u"Late"));
    EXPECT_EQ(parent.FindChild(u"LATE", true), &added);
    XmlNode* created = parent.FindChild(u"Plan77", true);
    EXPECT_EQ(parent.FindChild(u"plan77", false), created);
    EXPECT_EQ(parent.ChildCount(), 102);

    parent.Clear();
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_EQ(parent.FindChild(u"Plan1", false), nullptr);
}

TEST(XmlDocument, LoadsFromFilesAndStreams)
{
    const auto dir = std::filesystem::temp_directory_path() / ("xml_tests_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadFromFile(dir / "missing.xml"));
    std::ofstream(dir / "empty.xml").close();
    EXPECT_FALSE(doc.LoadFromFile(dir / "empty.xml"));
    std::ofstream(dir / "a.xml", std::ios::binary) << "<a>1</a>";
    EXPECT_TRUE(doc.LoadFromFile(dir / "a.xml"));
    EXPECT_EQ(DumpXmlChildren(doc.Root), "a=\"1\"");
    EXPECT_THROW(doc.LoadFromFile(dir), std::system_error);
    std::filesystem::remove_all(dir);

    std::istringstream empty;
    EXPECT_FALSE(doc.LoadFromStream(empty));
    std::istringstream stream("<b/>");
    EXPECT_TRUE(doc.LoadFromStream(stream));
    EXPECT_EQ(DumpXmlChildren(doc.Root), "b");
}

// A stream whose device fails after a few bytes.
class FailingReadBuf : public std::streambuf {
protected:
    int_type underflow() override
    {
        if (served_)
            throw std::ios_base::failure("device lost");
        served_ = true;
        setg(data_, data_, data_ + 3);
        return traits_type::to_int_type(data_[0]);
    }

private:
    char data_[4] = "<a>";
    bool served_ = false;
};

TEST(XmlDocument, AStreamThatFailsWhileReadingThrows)
{
    FailingReadBuf buf;
    std::istream stream(&buf);
    XmlDocument doc;
    EXPECT_THROW(doc.LoadFromStream(stream), std::runtime_error);
}

}  // namespace
