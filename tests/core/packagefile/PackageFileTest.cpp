/*
 * Tests reading and writing package files: an XML document whose values are stored enciphered,
 * holding a package name, an author, a board count and one Plan element per board with its name
 * and ten rows of cell letters. A table of documents drives the load twice, plainly and while
 * collecting warnings, to show that warnings never change what is loaded or whether it fails.
 * Other tests cover the limits on quoted warning values and on element counts, UTF-16 input, round
 * trips through PackageFileText and SavePackageFile, the exact layout written, and write failures
 * reported through SaveResult.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "PackageText.h"
#include "core/cipher/Base64.h"
#include "core/cipher/FieldCipher.h"
#include "core/platform/InputFile.h"
#include "core/packagefile/PackageFile.h"

namespace {

std::string PackageElement(const std::string& content)
{
    // The loader needs this root element; the "no Zestaw" case fails without it.
    return Element("Zestaw", content);
}

std::string Header(const std::string& count, const std::string& name = "Name", const std::string& author = "Author")
{
    // The count is passed as text, so the table can try empty, signed, padded and oversized
    // counts.
    return Leaf("NameZ", name) + Leaf("Autor", author) + Leaf("Il", count);
}

Package Expected(std::vector<Board> boards, const std::string& name = "Name", const std::string& author = "Author")
{
    // Package takes the author first and then the name, as the layout test confirms, so this turns
    // the helper's name-first order around.
    return Package{author, name, std::move(boards)};
}

// The stored form of a long board name with its character `at` written as `text`: "&lt;"
// decodes to "<", which Base64 reads as zero bits, "&amp;" to "&", which it does not take.
std::string LongNameStoredWith(std::size_t at, const std::string& text)
{
    // A long enciphered name, one of whose Base64 characters, at position `at`, is then replaced
    // by the entity text.
    std::string stored = EncipherField(std::string(1000, 'n'));
    return stored.replace(at, 1, text);
}

// One row of the load table: a label for messages, the whole file content, and the package it must
// give.
struct LoadCase {
    const char* what;
    std::string document;
    std::optional<Package> package;  // nothing: the load fails
};

std::vector<LoadCase> LoadCases()
{
    // The ten letters a to j, one for each colour code 1 to 10.
    const std::string allColours = "abcdefghij";
    // Rows a document leaves out read as ten k's, the empty code, which is why a one-letter row
    // expects nine k's after it.
    return {
        {"no boards", PackageElement(Header("0")), Expected({})},
        {"one board", PackageElement(Header("1") + Plan(0, "B", {allColours, "kkkkkkkkka"})),
         Expected({BoardFromRows("B", {allColours, "kkkkkkkkka"})})},
        {"row letters: capitals and unknown letters are empty, letters past ten ignored",
         PackageElement(Header("1") + Plan(0, "B", {"ABCDEFGHIJ", "jjjjjjjjjjzz", "axbyczdkek"})),
         Expected({BoardFromRows("B", {"kkkkkkkkkk", "jjjjjjjjjj", "akbkckdkek"})})},
        {"rows starting with m n p s u are empty",
         PackageElement(
             Header("1")
             + Plan(0, "B", {"nabcdefghi", "mabcdefghi", "pabcdefghi", "sabcdefghi", "u", "uabcdefghi", "abcdefghij"})),
         Expected({BoardFromRows("B", {"", "", "", "", "", "", allColours})})},
        {"a short row leaves the rest of it empty", PackageElement(Header("1") + Plan(0, "B", {"abc"})),
         Expected({BoardFromRows("B", {"abckkkkkkk"})})},
        {"names in any letter case",
         Element("zestaw",
                 Leaf("NAMEZ", "N") + Leaf("autor", "A") + Leaf("iL", "1")
                     + Element("plan0", Leaf("nM", "B") + Rows({"a"}, "w"))),
         Expected({BoardFromRows("B", {"akkkkkkkkk"})}, "N", "A")},
        {"boards in any order, surplus boards ignored",
         PackageElement(Plan(2, "C") + Plan(1, "B", {"b"}) + Header("2") + Plan(0, "A", {"a"})),
         Expected({BoardFromRows("A", {"akkkkkkkkk"}), BoardFromRows("B", {"bkkkkkkkkk"})})},
        {"the first of two equal names wins",
         PackageElement(Header("1", "First") + Leaf("NameZ", "Second") + Plan(0, "A", {"a"}) + Plan(0, "Z", {"z"})),
         Expected({BoardFromRows("A", {"akkkkkkkkk"})}, "First")},
        {"the first Nm and the first row of a name win",
         PackageElement(Header("1") + Element("Plan0", Leaf("Nm", "B") + Rows({"a"}) + Leaf("W1", "b") + Leaf("Nm", "Z"))),
         Expected({BoardFromRows("B", {"akkkkkkkkk"})})},
        {"a number with a leading zero names no board, and W0 no row",
         PackageElement(Header("1") + Element("Plan00", Leaf("Nm", "Z"))
                        + Element("Plan0", Leaf("W0", "X") + Leaf("Nm", "B") + Rows({"a"}))),
         Expected({BoardFromRows("B", {"akkkkkkkkk"})})},
        {"missing name, author and board name read as empty", PackageElement(Leaf("Il", "1") + Element("Plan0", Rows({}))),
         Expected({BoardFromRows("")}, "", "")},
        {"entities in a stored value are decoded before it is deciphered",
         PackageElement(Header("1") + Element("Plan0", Element("Nm", LongNameStoredWith(4, "&lt;")) + Rows({"a"}))),
         Expected({BoardFromRows(DecipherField(LongNameStoredWith(4, "<")).value(), {"a"})})},
        {"an entity that decodes to a character Base64 lacks leaves the value undecipherable",
         PackageElement(Header("1") + Element("Plan0", Element("Nm", LongNameStoredWith(4, "&amp;")) + Rows({"a"}))),
         Expected({BoardFromRows("", {"a"})})},
        {"an undecipherable name reads as empty",
         PackageElement(Element("NameZ", "no base64") + Leaf("Autor", "A") + Leaf("Il", "0")), Expected({}, "", "A")},
        {"a document type declaration is skipped",
         "<?xml version=\"1.0\"?>\r\n<!DOCTYPE Zestaw [ <!ENTITY e \"&#60;Zestaw>\"> ]>\r\n" + PackageElement(Header("0")),
         Expected({})},
        {"comments, declaration and unknown elements are ignored",
         "<?xml version=\"1.0\"?><!-- c --><Zestaw><Extra x=\"1\">" + EncipherField("5") + "</Extra>" + Header("0") + "</Zestaw>",
         Expected({})},
        {"a UTF-8 byte-order mark before the XML is passed over",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>" + PackageElement(Header("0")), Expected({})},
        {"a declaration in single quotes", "<?xml version='1.0' encoding='windows-1250'?>" + PackageElement(Header("0")),
         Expected({})},
        {"text after a complete package still loads", PackageElement(Header("0")) + "junk", Expected({})},
        {"a document cut off after the last value loads", "<Zestaw>" + Header("1") + "<Plan0>" + Leaf("Nm", "B") + Rows({"a"}),
         Expected({BoardFromRows("B", {"akkkkkkkkk"})})},
        {"no Zestaw", Element("Other", Header("0")), std::nullopt},
        {"no count", PackageElement(Leaf("NameZ", "N")), std::nullopt},
        {"empty count", PackageElement(Header("")), std::nullopt},
        {"count not a number", PackageElement(Header("1x")), std::nullopt},
        {"count with trailing characters and its board present", PackageElement(Header("1x") + Plan(0, "B")), std::nullopt},
        {"count with a blank", PackageElement(Header(" 1") + Plan(0, "B")), std::nullopt},
        {"negative count", PackageElement(Header("-1")), std::nullopt},
        {"count beyond 32 bits", PackageElement(Header("4294967296")), std::nullopt},
        {"count stored as plain text", PackageElement(Leaf("NameZ", "N") + Element("Il", "0")), std::nullopt},
        {"count larger than the document can hold", PackageElement(Header("2000000000") + Plan(0, "B")), std::nullopt},
        {"count 2 with only board 0", PackageElement(Header("2") + Plan(0, "A")), std::nullopt},
        {"a missing row", PackageElement(Header("1") + Element("Plan0", Leaf("Nm", "B") + Leaf("W1", "a"))), std::nullopt},
        {"an empty row", PackageElement(Header("1") + Plan(0, "B", {"a", ""})), std::nullopt},
        {"an undecipherable row",
         PackageElement(Header("1") + Element("Plan0", Leaf("Nm", "B") + Element("W1", "a b") + Rows({}, "W", 2))), std::nullopt},
        {"not a package at all", "\x01\x02garbage", std::nullopt},
        {"empty file", "", std::nullopt},
    };
}

TEST(LoadPackage, ReadsTheCaseTable)
{
    // LoadCases is called afresh for each test, so the two tests do not share their rows.
    for (const LoadCase& c : LoadCases()) {
        const PackageLoad load = LoadPackageFromBytes(c.document);
        // Ok must agree with whether the row expects a package; the message shows why an
        // unexpected failure happened.
        EXPECT_EQ(load.result.Ok(), c.package.has_value()) << c.what << ": " << load.result.message;
        EXPECT_EQ(load.package, c.package) << c.what;
        // A load without LoadDetail must leave the warnings empty, whatever the document forgives.
        EXPECT_TRUE(load.warnings.Empty()) << c.what << ": warnings only when asked for";
    }
}

// Collecting what the reader forgives changes nothing in what it loads, and it fails
// exactly when the plain load fails.
TEST(LoadPackage, CollectingWarningsLoadsTheSamePackage)
{
    for (const LoadCase& c : LoadCases()) {
        const PackageLoad plain = LoadPackageFromBytes(c.document);
        // WithWarnings only adds the warning list; error, message and package must be the same as
        // the plain load's.
        const PackageLoad watched = LoadPackageFromBytes(c.document, LoadDetail::WithWarnings);
        EXPECT_EQ(plain.result.error, watched.result.error) << c.what;
        EXPECT_EQ(plain.result.message, watched.result.message) << c.what;
        EXPECT_EQ(plain.package, watched.package) << c.what;
        // A failed load carries no warnings, even if it forgave something before it failed.
        if (!watched.package) {
            EXPECT_TRUE(watched.warnings.Empty()) << c.what;
        }
    }
    // What is forgiven is said: text after the package element, a byte-order mark, a board
    // past the count, a repeated value; quotes of either kind are plain XML and say nothing.
    // Past MaxKeptWarnings the warnings are only counted: the first ones found are kept.
    std::string pastTheKept;
    // Plan1 to Plan(MaxKeptWarnings + 3), all past a count of 0, give three more warnings than are
    // kept.
    for (std::size_t i = 1; i <= MaxKeptWarnings + 3; ++i)
        pastTheKept += "<Plan" + std::to_string(i) + "/>";
    // Each row is a document that loads but forgives something, the first warning it must give,
    // the board and element that warning names, how many of it there are, and the element of the
    // last one kept.
    const struct {
        std::string document;
        const char* warning;  // "" for none
        const char* element = nullptr;  // the element it names, where the row says
        int board = -1;
        std::size_t count = 1;  // how many warnings of it
        const char* lastKept = nullptr;  // the element of the last warning kept, where the row says
    } forgiven[] = {
        {PackageElement(Header("1") + Plan(0, "A") + Plan(1, "B")), "a board past the count of 1; not loaded", "Plan1", 1},
        {PackageElement(Header("0") + pastTheKept), "a board past the count of 0; not loaded", "Plan1", 1, MaxKeptWarnings + 3,
         "Plan500"},
        // A board past the count is told once, in the order the boards come; a board within
        // it, for each repeat.
        {PackageElement(Header("1") + "<Plan7/><Plan3/><Plan7/><Plan3/>" + Plan(0, "A")),
         "a board past the count of 1; not loaded", "Plan7", 7, 2, "Plan3"},
        {PackageElement(Header("1") + "<Plan900000000/>" + Plan(0, "A") + "<Plan0/><Plan900000000/><Plan0/>"),
         "a board past the count of 1; not loaded", "Plan900000000", 900000000, 3, "Plan0"},
        {PackageElement(Header("0") + Leaf("NameZ", "Again")), "repeated; only the first one is read", "NameZ"},
        {PackageElement(Header("0")) + "junk", "the file is cut off or is not well-formed XML after the values read"},
        {"\xEF\xBB\xBF" + PackageElement(Header("0")), "a UTF-8 byte-order mark before the XML, passed over"},
        {"<?xml version='1.0'?>" + PackageElement(Header("0")), ""},
        {PackageElement(Leaf("NameZ", "N") + Leaf("Autor", "A")
                        + Element("Il", EncodeBase64(DecodeBase64(EncipherField("0")) + "abc"))),
         "3 bytes after the last whole cipher block; passed over"},
        {PackageElement(Header("1") + Element("Plan0", Element("Nm", LongNameStoredWith(4, "&lt;")) + Rows({}))),
         "not plain Base64; characters outside its alphabet read as zero bits", "Nm", 0},
    };
    // Every row must still load; the warnings only describe what was passed over.
    for (const auto& f : forgiven) {
        const PackageLoad load = LoadPackageFromBytes(f.document, LoadDetail::WithWarnings);
        ASSERT_TRUE(load.package) << f.warning;
        // A row whose warning is "" expects none at all, whatever its count field holds.
        const std::size_t count = std::string(f.warning).empty() ? 0 : f.count;
        ASSERT_EQ(load.warnings.Count(), count) << f.warning;
        // Only the first MaxKeptWarnings are stored, while Count goes on counting past them.
        ASSERT_EQ(load.warnings.kept.size(), std::min(count, MaxKeptWarnings)) << f.warning;
        if (!load.warnings.kept.empty()) {
            EXPECT_EQ(load.warnings.kept[0].problem, f.warning);
            // Board -1 means the warning belongs to no board; a board past the count gives its own
            // number, up to 900000000.
            EXPECT_EQ(load.warnings.kept[0].board, f.board) << f.warning;
            if (f.element) {
                EXPECT_EQ(load.warnings.kept[0].element, f.element) << f.warning;
            }
            if (f.lastKept) {
                EXPECT_EQ(load.warnings.kept.back().element, f.lastKept) << f.warning;
            }
        }
    }
    // A file cut off is said even past the limit.
    const PackageLoad cutOff = LoadPackageFromBytes(PackageElement(Header("0") + pastTheKept) + "junk", LoadDetail::WithWarnings);
    // The cut-off warning is kept beyond the limit, so after MaxKeptWarnings + 3 board warnings
    // the total is one more and the kept list holds MaxKeptWarnings + 1.
    ASSERT_TRUE(cutOff.package);
    EXPECT_EQ(cutOff.warnings.Count(), MaxKeptWarnings + 4);
    ASSERT_EQ(cutOff.warnings.kept.size(), MaxKeptWarnings + 1);
    EXPECT_EQ(cutOff.warnings.kept.back().problem, "the file is cut off or is not well-formed XML after the values read");
}

// A warning keeps the start of the value it quotes and the value's whole length, so that a
// value of megabytes is not copied for it: a deciphered row and a stored name.
TEST(LoadPackage, AWarningKeepsOnlyTheStartOfALongValue)
{
    // 100,000 bytes, far more than MaxWarningValueBytes, so only its start can be quoted.
    const std::string longRow(100'000, 'a');
    // The blank makes the stored name undecipherable, so the warning quotes the stored text; 3 +
    // 99,997 keeps the length at 100,000.
    const std::string undecipherable = "a b" + std::string(99'997, 'c');
    const struct {
        std::string document;
        std::string start;
    } rows[] = {
        {PackageElement(Header("1") + Plan(0, "B", {longRow})), longRow.substr(0, MaxWarningValueBytes)},
        {PackageElement(Element("NameZ", undecipherable) + Leaf("Autor", "A") + Leaf("Il", "0")),
         undecipherable.substr(0, MaxWarningValueBytes)},
        // Quoted as decoded: 100,000 bytes after the entity.
        {PackageElement(Element("NameZ", "&quot;" + std::string(99'999, 'c')) + Leaf("Autor", "A") + Leaf("Il", "0")),
         "\"" + std::string(MaxWarningValueBytes - 1, 'c')},
    };
    for (const auto& row : rows) {
        const PackageLoad load = LoadPackageFromBytes(row.document, LoadDetail::WithWarnings);
        ASSERT_TRUE(load.package) << load.result.message;
        ASSERT_EQ(load.warnings.kept.size(), 1u);
        // The quoted value is cut to the first MaxWarningValueBytes bytes.
        EXPECT_EQ(load.warnings.kept[0].value, row.start);
        // valueBytes keeps the full length; in the entity row the 6-byte "&quot;" decodes to one
        // byte, so 1 + 99,999 also gives 100,000.
        EXPECT_EQ(load.warnings.kept[0].valueBytes, 100'000u);
    }
}

// A file of tiny elements would make a tree larger than the file: refused, with a reason.
TEST(LoadPackage, TooManyElementsAreRefusedWithAReason)
{
    // 200,000 four-byte <a/> elements come to about one element per 4 bytes, far more than the one
    // per 20 bytes allowed.
    std::string tiny = "<Zestaw>";
    for (int i = 0; i < 200'000; ++i)
        tiny += "<a/>";
    const PackageLoad load = LoadPackageFromBytes(tiny + "</Zestaw>");
    // The load is refused with its own error kind and message, not taken as a broken package.
    EXPECT_EQ(load.result.error, LoadError::TooManyElements);
    EXPECT_EQ(load.result.message, "too many elements: more than one for every 20 bytes of the file");
}

std::string Utf16LeWithMark(const std::string& ansi)
{
    // FF FE is the byte-order mark of UTF-16 little-endian.
    std::string bytes = "\xFF\xFE";
    for (char16_t u : AnsiToUtf16(ansi)) {
        // Each 16-bit unit is written low byte first, then high byte.
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
}

TEST(LoadPackage, ReadsAUtf16Document)
{
    const PackageLoad load =
        LoadPackageFromBytes(Utf16LeWithMark(PackageElement(Header("1", "\xAF\xF3\xB3w") + Plan(0, "B", {"j"}))));
    EXPECT_EQ(load.package, Expected({BoardFromRows("B", {"jkkkkkkkkk"})}, "\xAF\xF3\xB3w"));
}

// Boards with every colour in every cell position, an all-empty board, names with bytes
// above 127 and empty texts.
Package SamplePackage()
{
    // Both texts mix plain letters with bytes above 127, including the ends 0x80 and 0xFF, so no
    // byte range is lost on the way.
    Package package{"Autor \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \x81\x98", "Pakiet \xAF\xF3\xB3w \x80\xFF", {}};
    for (int i = 0; i < 12; ++i) {
        Board board;
        // Board 3 has an empty name, to show an empty value survives writing and reading.
        board.name = i == 3 ? "" : "Plansza " + std::to_string(i) + " \xA5\xC6\xCA";
        // Board 5 is all empty; the others get (c × 7 + i) mod 11 + 1, codes 1 to 11, so on board
        // 0 cell 1 gets 8 and cell 2 gets 14 mod 11 + 1 = 4, and neighbouring cells differ.
        for (int c = 0; c < CellCount; ++c)
            board.cells[static_cast<std::size_t>(c)] = i == 5 ? EmptyCell : static_cast<CellCode>((c * 7 + i) % 11 + 1);
        package.boards.push_back(board);
    }
    return package;
}

TEST(SavePackage, WhatIsWrittenLoadsBackUnchanged)
{
    // Long names, of every byte, before and after short values: a value is deciphered where it
    // is decoded, and a long name takes that buffer along.
    std::string everyByte;
    // Every byte value from 0 to 255, forty times over, as a name and an author.
    for (int i = 0; i < 256 * 40; ++i)
        everyByte += static_cast<char>(i);
    // Short and empty board names around the long ones show that each value is read whole, with no
    // part of a long neighbour carried into it.
    const Package longNames{everyByte,
                            std::string(100'000, 'n'),
                            {Board{"short", SamplePackage().boards[0].cells}, Board{everyByte, EmptyBoardCells()},
                             Board{"", SamplePackage().boards[1].cells}}};
    // The empty package and a single board with empty texts are the smallest cases; each must load
    // back equal from its written text.
    for (const Package& package : {SamplePackage(), Package{}, Package{"", "", {Board{}}}, longNames}) {
        EXPECT_EQ(LoadPackageFromBytes(PackageFileText(package)).package, package);
    }

    // A random suffix keeps runs that happen at the same time from sharing a folder.
    const auto dir = std::filesystem::temp_directory_path() / ("package_file_tests_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const Package package = SamplePackage();
    const SaveResult saved = SavePackageFile(dir / "sample.dat", package);
    ASSERT_TRUE(saved) << saved.error;
    const PackageLoad load = LoadPackageFile(dir / "sample.dat", LoadDetail::WithWarnings);
    // A file the writer made must load with no warning at all.
    EXPECT_TRUE(load.warnings.Empty()) << "what the writer writes is clean; first: " << load.warnings.kept.front().problem;
    EXPECT_EQ(load.package, package);
    // A missing file and a folder both fail to load, with no package.
    EXPECT_FALSE(LoadPackageFile(dir / "missing.dat").package);
    EXPECT_FALSE(LoadPackageFile(dir).package);
    std::filesystem::remove_all(dir);
}

TEST(SavePackage, WritesTheFileLayout)
{
    const Package package{"A", "N", {BoardFromRows("B", {"abcdefghij"})}};
    // The writer declares windows-1250, ends lines with CRLF, indents with tabs and enciphers each
    // value on its own.
    std::string expected = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<Zestaw>\r\n";
    expected += "\t<NameZ>" + EncipherField("N") + "</NameZ>\r\n";
    expected += "\t<Autor>" + EncipherField("A") + "</Autor>\r\n";
    expected += "\t<Il>" + EncipherField("1") + "</Il>\r\n";
    expected += "\t<Plan0>\r\n\t\t<Nm>" + EncipherField("B") + "</Nm>\r\n";
    expected += "\t\t<W1>" + EncipherField("abcdefghij") + "</W1>\r\n";
    // Rows 2 to 10 were not given to BoardFromRows, so they hold empty cells and are written as
    // ten k's each.
    for (int y = 2; y <= 10; ++y)
        expected += "\t\t<W" + std::to_string(y) + ">" + EncipherField("kkkkkkkkkk") + "</W" + std::to_string(y) + ">\r\n";
    expected += "\t</Plan0>\r\n</Zestaw>\r\n";
    EXPECT_EQ(PackageFileText(package), expected);
}

// An output device that takes `capacity` bytes and then fails; with `flushFails`, its
// final flush fails although every byte was taken.
class FailAfterBuf : public std::streambuf {
public:
    // written collects every byte the device takes, to compare with the expected text at the end.
    explicit FailAfterBuf(std::size_t capacity, bool flushFails = false) : capacity_(capacity), flushFails_(flushFails) { }
    std::string written;

protected:
    // A flush of the stream ends here; returning -1 makes that flush fail.
    int sync() override { return flushFails_ ? -1 : 0; }
    int_type overflow(int_type c) override
    {
        // An eof argument writes nothing; not_eof reports success for it.
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        // Once full, eof tells the stream the byte was not taken.
        if (written.size() >= capacity_)
            return traits_type::eof();
        written.push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        // Takes as many bytes as still fit; a count shorter than n tells the stream the write fell
        // short.
        const auto room = static_cast<std::streamsize>(capacity_ - written.size());
        const std::streamsize taken = std::min(n, room);
        written.append(s, static_cast<std::size_t>(taken));
        return taken;
    }

private:
    std::size_t capacity_;
    bool flushFails_;
};

// Rows: how much the device takes, and whether its final flush fails (the last row takes
// every byte and fails only when flushed).
TEST(SavePackage, AStreamThatFailsPartWaySurfacesTheError)
{
    const Package package = SamplePackage();
    const std::size_t size = PackageFileText(package).size();
    struct Row {
        std::size_t capacity;
        bool flushFails;
    };
    // Capacities from none to one byte short, then full room with a failing flush: each must fail
    // with a message.
    for (const Row row : {Row{0, false}, Row{10, false}, Row{size / 2, false}, Row{size - 1, false}, Row{size, true}}) {
        FailAfterBuf device(row.capacity, row.flushFails);
        std::ostream out(&device);
        const SaveResult result = WritePackage(out, package);
        EXPECT_FALSE(result) << row.capacity;
        EXPECT_FALSE(result.error.empty()) << row.capacity;
    }
    // Exactly enough room and a working flush: the write succeeds and the bytes equal the text.
    FailAfterBuf device(size);
    std::ostream out(&device);
    EXPECT_TRUE(WritePackage(out, package));
    EXPECT_EQ(device.written, PackageFileText(package));
}

// Whatever the writer writes, the reader reads: boards with names of the longest length the
// program takes in, more than fit the read limit, are refused with the reason by the
// stream writer and by the save, which leaves the earlier file as it was.
TEST(SavePackage, APackageFileAboveTheReadLimitIsRefused)
{
    Package package{"A", "N", {}};
    // A name of the longest length MaxNameLength makes each board as large as a board can be.
    const Board board{std::string(MaxNameLength, 'n'), EmptyBoardCells()};
    // The bytes one such board adds to the file, taken as the difference of two texts.
    const std::size_t perBoard = PackageFileText(Package{"A", "N", {board}}).size() - PackageFileText(package).size();
    package.boards.assign(MaxInputFileSize / perBoard + 1, board);

    std::ostringstream out;
    // WritePackage refuses before writing anything, so the stream stays empty.
    const SaveResult written = WritePackage(out, package);
    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find("more than the 268435456 a package file may take to be read back"), std::string::npos)
        << written.error;
    EXPECT_TRUE(out.str().empty());

    const auto dir = std::filesystem::temp_directory_path() / ("package_file_oversize_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    // An earlier file, to show that a refused save leaves it as it was.
    std::ofstream(dir / "a.dat") << "earlier";
    const SaveResult saved = SavePackageFile(dir / "a.dat", package);
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error.find("Cannot save " + (dir / "a.dat").string() + ": the package file would take "), std::string::npos)
        << saved.error;
    {
        // Closed before the folder goes: Windows does not remove a file that is open.
        std::ifstream in(dir / "a.dat");
        // The file still holds exactly the earlier text.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
