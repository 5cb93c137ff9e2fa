// The recent packages: the list's rules, its file's text, and any bytes in that file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "SettingsFileFixture.h"
#include "core/platform/Platform.h"
#include "core/settings/RecentPackages.h"

namespace fs = std::filesystem;

namespace {

// An absolute path on every system: "/" or the temporary folder's drive, then `utf8`.
fs::path Absolute(std::string_view utf8)
{
    // The root of the temporary folder's path holds both the drive and the separator where a
    // system has them, so the joined path is always absolute.
    return fs::temp_directory_path().root_path() / platform::PathFromUtf8(utf8);
}

// Used as a package name, so the name escaping is tried on every byte value.
std::string AllBytes()
{
    std::string bytes;
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    return bytes;
}

// Keeps only the paths, so order checks ignore names and times.
std::vector<fs::path> PathsOf(const RecentPackages& list)
{
    std::vector<fs::path> paths;
    for (const RecentEntry& entry : list.Entries())
        paths.push_back(entry.path);
    return paths;
}

// A line as the writer puts it: the fields joined by tabs, ended by LF.
std::string Line(std::string_view time, std::string_view name, std::string_view path)
{
    // Nothing is escaped here, so a test can hand the parser raw bytes the writer would never
    // write.
    return std::string(time) + "\t" + std::string(name) + "\t" + std::string(path) + "\n";
}

// A valid path field: an absolute path as UTF-8 text, made the same way Absolute makes the paths
// it is compared with.
std::string PathField(std::string_view utf8)
{
    return platform::PathToUtf8(Absolute(utf8));
}

// The exact first line, LF included; the parser cases show that a CR, NUL, BOM or other version in
// it empties the list.
const std::string Header = "BrikkoEd recent packages 1\n";

// ---- The text ----

TEST(RecentPackagesText, EveryNameByteAndPolishPathsComeBack)
{
    RecentPackages list;
    // Added oldest first; the list and its text hold them newest first.
    const RecentEntry entries[] = {
        {Absolute("Zestawy/zwykły.dat"), "Zwyk\xB3y zestaw", 1'700'000'000},
        // Tab, line breaks and "%" in a path; fields cannot run into each other.
        {Absolute("a\tb/c\r\nd%41%/e.dat"), "%41\t\n", 0},
        {Absolute("zażółć gęślą/jaźń ŻÓŁĆ.dat"), AllBytes(), -5},
        {Absolute("x.dat"), "", 9'223'372'036'854'775'807},
    };
    // An Add refused here would shift the expected order below, so stop at once.
    for (const RecentEntry& entry : entries)
        ASSERT_TRUE(list.Add(entry));

    const std::string text = RecentPackagesText(list);
    // rfind from position 0 can match only at 0, so this checks that the text begins with the
    // header.
    EXPECT_EQ(text.rfind(Header, 0), 0u) << text;
    EXPECT_EQ(text.back(), '\n');
    // Names are plain ASCII whatever bytes they hold; the separators are the only tabs.
    std::size_t lines = 0;
    // Walks the lines after the header; each must have exactly two tabs, although the entries hold
    // tabs, line breaks and "%" in both names and paths.
    for (std::size_t start = Header.size(); start < text.size(); ++lines) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        ASSERT_NE(second, std::string::npos) << line;
        EXPECT_EQ(line.find('\t', second + 1), std::string::npos) << line;
        // The text between the two tabs is the name field, which must be printable ASCII even for
        // the every-byte name.
        for (const char c : line.substr(first + 1, second - first - 1))
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << line;
        start = end + 1;
    }
    // One line per entry: no line break inside a name or path split an entry in two.
    EXPECT_EQ(lines, std::size(entries));

    const RecentPackages read = ParseRecentPackages(text);
    ASSERT_EQ(read.Entries().size(), std::size(entries));
    // Read back newest first, so read entry 0 is entries[3] (x.dat), and read entry 3 is
    // entries[0].
    for (std::size_t i = 0; i < std::size(entries); ++i)
        EXPECT_EQ(read.Entries()[i], entries[std::size(entries) - 1 - i]) << i;
    // Writing the read list again must give the very same bytes, so escaping and unescaping are
    // exact inverses.
    EXPECT_EQ(RecentPackagesText(read), text);
}

// ---- Adding and removing ----

TEST(RecentPackages, AddPutsFirstKeepsEachPathOnceAndTheNewestEight)
{
    struct Case {
        const char* what;
        std::vector<std::string> added;  // file names, oldest first
        std::vector<std::string> expected;  // newest first
    };
    // In the last case, adding 1 again gives 1,8,7,...,2; adding 9 then drops the oldest, 2,
    // giving 9,1,8,...,3.
    const Case cases[] = {
        {"newest first", {"a", "b", "c"}, {"c", "b", "a"}},
        {"opened again moves to the front", {"a", "b", "c", "a"}, {"a", "c", "b"}},
        {"the same path spelt with a doubled separator", {"a", "b", "z//a"}, {"a", "b"}},
        {"eight kept", {"1", "2", "3", "4", "5", "6", "7", "8"}, {"8", "7", "6", "5", "4", "3", "2", "1"}},
        {"the oldest go", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {"10", "9", "8", "7", "6", "5", "4", "3"}},
        {"an old one moved up is not lost",
         {"1", "2", "3", "4", "5", "6", "7", "8", "1", "9"},
         {"9", "1", "8", "7", "6", "5", "4", "3"}},
    };
    // Bare names go under "z/"; "z//a" is kept as given, so its path has a doubled separator and
    // must still match pathOf("a").
    const auto pathOf = [](const std::string& name) { return Absolute((name.starts_with("z/") ? name : "z/" + name) + ".dat"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecentPackages list;
        for (const std::string& name : c.added)
            ASSERT_TRUE(list.Add({pathOf(name), name, 0}));
        std::vector<fs::path> expected;
        for (const std::string& name : c.expected)
            expected.push_back(pathOf(name));
        EXPECT_EQ(PathsOf(list), expected);
    }
}

TEST(RecentPackages, AnEntryAddedAgainTakesItsNewNameAndTime)
{
    RecentPackages list;
    list.Add({Absolute("a.dat"), "old", 1});
    list.Add({Absolute("b.dat"), "b", 2});
    // Re-adding a.dat must replace its entry, not add a second one, and move it to the front with
    // the new name and time.
    list.Add({Absolute("a.dat"), "new", 3});
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries()[0], (RecentEntry{Absolute("a.dat"), "new", 3}));
}

TEST(RecentPackages, WhatCannotBeRecordedLeavesTheListAlone)
{
    RecentPackages list;
    list.Add({Absolute("a.dat"), "a", 1});
    const RecentPackages before = list;
    // An empty path and one that, with the root in front, is longer than MaxRecentPathLength are
    // both refused with false.
    EXPECT_FALSE(list.Add({fs::path(), "empty", 2}));
    EXPECT_FALSE(list.Add({Absolute(std::string(MaxRecentPathLength, 'x')), "long", 2}));
    // Compared with the copy taken before, the refusals changed nothing.
    EXPECT_EQ(list.Entries(), before.Entries());

    // A name longer than a package holds is cut; a relative path is taken from the current folder.
    ASSERT_TRUE(list.Add({fs::path("rel") / "b.dat", std::string(MaxRecentNameLength + 10, 'n'), 3}));
    EXPECT_EQ(list.Entries()[0].packageName.size(), MaxRecentNameLength);
    EXPECT_TRUE(list.Entries()[0].path.is_absolute());
    // The relative path is resolved against the current folder at the time of Add.
    EXPECT_EQ(list.Entries()[0].path, fs::current_path() / "rel" / "b.dat");
}

TEST(RecentPackages, RemoveTakesOffThatPathOnly)
{
    RecentPackages list;
    for (const char* name : {"a.dat", "b.dat", "c.dat"})
        list.Add({Absolute(name), name, 0});
    // Remove is true only when the path was there, so removing twice or removing an unknown path
    // gives false.
    EXPECT_TRUE(list.Remove(Absolute("b.dat")));
    EXPECT_FALSE(list.Remove(Absolute("b.dat")));
    EXPECT_FALSE(list.Remove(Absolute("d.dat")));
    EXPECT_EQ(PathsOf(list), (std::vector<fs::path>{Absolute("c.dat"), Absolute("a.dat")}));
}

// ---- The file on disk ----

class RecentPackagesFile : public settings_test::SettingsFile {
protected:
    fs::path ListPath() const { return RecentPackagesPath(config_); }
    void WriteList(const std::string& content) const
    {
        fs::create_directories(ListPath().parent_path());
        // Binary mode, so the bytes land in the file exactly as given, line ends included.
        std::ofstream(ListPath(), std::ios::binary) << content;
    }
};

TEST_F(RecentPackagesFile, LiesBesideTheSettingsAndComesBackAsSaved)
{
    // The list's file sits in the same folder as the settings file.
    EXPECT_EQ(ListPath(), SettingsPath(config_).parent_path() / "Recent.txt");

    // A package reached through a second name of the same file counts as the same package.
    const fs::path real = root_ / "plansze.dat";
    const fs::path alias = root_ / "inna nazwa.dat";
    std::ofstream(real) << "x";
    fs::create_hard_link(real, alias);
    RecentPackages list;
    list.Add({real, "Pierwszy", 10});
    const fs::path polish = root_ / platform::PathFromUtf8("zażółć gęślą.dat");
    list.Add({polish, "\xB9\xE6\xEA", 20});
    list.Add({alias, "Drugi", 30});
    // alias replaced real because both name the same file through a hard link, though their paths
    // differ; being added last, it comes first.
    EXPECT_EQ(PathsOf(list), (std::vector<fs::path>{alias, polish}));

    // The folders are made as for the settings.
    const SettingsWriteStatus saved = SaveRecentPackages(config_, list);
    ASSERT_TRUE(saved.ok) << saved.error;
    // Every entry, names and times included, comes back as saved.
    EXPECT_EQ(LoadRecentPackages(config_).Entries(), list.Entries());
}

TEST_F(RecentPackagesFile, AnythingThatIsNotAListLoadsEmptyAndNeverThrows)
{
    EXPECT_TRUE(LoadRecentPackages(config_).Empty()) << "no file yet";
    // A folder at the list's path is not a list and loads empty.
    fs::create_directories(ListPath());
    EXPECT_TRUE(LoadRecentPackages(config_).Empty()) << "a folder";
    fs::remove(ListPath());

    // Larger than any list the program writes, though it begins like one.
    const std::string line = Line("1", "name", PathField("a.dat"));
    // The file begins with a valid header and line, but the newlines push it past
    // MaxRecentFileSize, so size alone makes it load empty.
    WriteList(Header + line + std::string(MaxRecentFileSize, '\n'));
    EXPECT_TRUE(LoadRecentPackages(config_).Empty()) << "too large";

    // A relative folder is never read or written: the file would land in the current folder.
    EXPECT_TRUE(LoadRecentPackages("relative").Empty());
    EXPECT_FALSE(SaveRecentPackages("relative", RecentPackages()).ok);

    // A folder in the file's place: reported, not thrown, the folder left alone.
    fs::remove(ListPath());
    fs::create_directories(ListPath());
    RecentPackages list;
    list.Add({Absolute("a.dat"), "a", 1});
    // The save fails, its error names the file, and the folder in the file's place is left
    // untouched.
    const SettingsWriteStatus refused = SaveRecentPackages(config_, list);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("Recent.txt"), std::string::npos) << refused.error;
    EXPECT_TRUE(fs::is_directory(ListPath()));
}

// ---- Damaged and foreign text ----

TEST(ParseRecentPackages, AForeignFirstLineEmptiesTheListAndABadLineIsLeftOut)
{
    const std::string good1 = Line("100", "Jeden", PathField("one.dat"));
    const std::string good2 = Line("200", "Dwa", PathField("two.dat"));
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> expected;  // the files kept, in order
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"header only", Header, {}},
        {"header cut off", Header.substr(0, 10), {}},
        {"header without its line end", Header.substr(0, Header.size() - 1), {}},
        {"another version", "BrikkoEd recent packages 2\n" + good1, {}},
        {"header with CR LF", "BrikkoEd recent packages 1\r\n" + good1, {}},
        {"header with NUL", std::string("BrikkoEd recent\0packages 1\n", 27) + good1, {}},
        {"no header", good1 + good2, {}},
        {"BOM first", "\xEF\xBB\xBF" + Header + good1, {}},
        {"clean", Header + good1 + good2, {"one.dat", "two.dat"}},
        {"last line cut off", Header + good1 + good2.substr(0, good2.size() - 3), {"one.dat"}},
        {"last line without LF", Header + good1 + good2.substr(0, good2.size() - 1), {"one.dat"}},
        {"the same path twice",
         Header + good1 + Line("300", "Jeszcze raz", PathField("one.dat")) + good2,
         {"one.dat", "two.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<fs::path> expected;
        for (const std::string& file : c.expected)
            expected.push_back(Absolute(file));
        EXPECT_EQ(PathsOf(ParseRecentPackages(c.text)), expected);
    }
}

TEST(ParseRecentPackages, LinesTheWriterWouldNotWriteAreLeftOut)
{
    const std::string path = PathField("bad.dat");
    // Each bad line goes between two good ones; the good ones must survive and the bad one must
    // add nothing: signed, zero-padded, spaced or overflowing times, empty, relative or tab-, CR-
    // or NUL-bearing paths, escapes the writer never produces, raw high bytes or DEL in names, and
    // fields too long to have been written.
    const std::string bad[] = {
        "",
        "no separators",
        "100\tonly two fields",
        Line("", "n", path),
        Line("+100", "n", path),
        Line("0100", "n", path),
        Line("-0", "n", path),
        Line("1e3", "n", path),
        Line(" 100", "n", path),
        Line("99999999999999999999", "n", path),
        Line("100", "n", ""),
        Line("100", "n", "relative/bad.dat"),
        Line("100", "n", path + "\tmore"),
        Line("100", "n", path + "\r"),
        Line("100", "n", path + "%00"),
        Line("100", "n", path + "%0a"),
        Line("100", "n", path + "%41"),
        Line("100", "n", path + "%4"),
        Line("100", "n", path + "%"),
        Line("100", "n", path + "%G0"),
        Line("100", "n", std::string(path) + '\0' + "x"),
        Line("100", "\xB9", path),  // a high byte in a name is always escaped
        Line("100", "%41", path),
        Line("100", "a\x7F", path),
        Line("100", std::string(3 * (MaxRecentNameLength + 1), 'n'), path),
        Line("100", "%B9", std::string(3 * MaxRecentPathLength + 10, 'p')),
        Line("100", "%B9", PathField(std::string(200'000, 'p'))),  // longer than any line written
    };
    const std::string good1 = Line("1", "Jeden", PathField("one.dat"));
    const std::string good2 = Line("2", "%B9%E6", PathField("two.dat"));
    for (const std::string& line : bad) {
        SCOPED_TRACE(line.substr(0, 80));
        // Line ends with LF; the raw strings get one added, so the empty string becomes an empty
        // line.
        const RecentPackages list = ParseRecentPackages(Header + good1 + line + (line.ends_with('\n') ? "" : "\n") + good2);
        EXPECT_EQ(PathsOf(list), (std::vector<fs::path>{Absolute("one.dat"), Absolute("two.dat")}));
        ASSERT_EQ(list.Entries().size(), 2u);
        // good2's name "%B9%E6" comes back as two raw bytes, so the escapes in names are decoded.
        EXPECT_EQ(list.Entries()[1].packageName, "\xB9\xE6");
    }
}

TEST(ParseRecentPackages, AtMostEightEntriesAreTaken)
{
    std::string text = Header;
    for (int i = 0; i < 20; ++i)
        text += Line(std::to_string(i), "n", PathField(std::to_string(i) + ".dat"));
    const RecentPackages list = ParseRecentPackages(text);
    ASSERT_EQ(list.Entries().size(), MaxRecentPackages);
    // Only the first eight lines are taken, in file order rather than by time, so the last entry
    // is 7.dat.
    EXPECT_EQ(list.Entries().back().path, Absolute("7.dat"));
}

// Random bytes, alone and after a good start: whatever is taken is a valid entry.
TEST(ParseRecentPackages, AMegabyteOfJunkIsNoList)
{
    // A fixed seed, so the same junk comes every run and a failure can be repeated.
    std::mt19937 random(11);
    std::string junk(1'000'000, '\0');
    for (char& c : junk)
        c = static_cast<char>(random());
    // Random bytes have no header, so they give an empty list.
    EXPECT_TRUE(ParseRecentPackages(junk).Empty());
    std::string lines(1'000'000, '\0');
    const char alphabet[] = "\t\n%0A9aZ/\\:.\0\xB9";
    for (char& c : lines)
        c = alphabet[random() % (sizeof alphabet - 1)];
    // Junk after a valid header, lines made of field-like characters, and the same after one good
    // line.
    for (const std::string& text : {Header + junk, Header + lines, Header + Line("1", "n", PathField("a.dat")) + lines}) {
        const RecentPackages list = ParseRecentPackages(text);
        // Whatever the parser takes must keep the list's own rules: at most eight entries,
        // absolute paths, no NUL.
        EXPECT_LE(list.Entries().size(), MaxRecentPackages);
        for (const RecentEntry& entry : list.Entries()) {
            EXPECT_TRUE(entry.path.is_absolute());
            EXPECT_EQ(platform::PathToUtf8(entry.path).find('\0'), std::string::npos);
        }
        // What was taken is written back as it was read.
        EXPECT_EQ(PathsOf(ParseRecentPackages(RecentPackagesText(list))), PathsOf(list));
    }
}

TEST_F(RecentPackagesFile, AFileIsMissingOnlyWhenNothingIsThere)
{
    const fs::path file = root_ / "plik.dat";
    std::ofstream(file) << "x";
    EXPECT_FALSE(RecentFileMissing(file));
    // A folder at the path counts as present, so opening it can report what it is rather than call
    // it gone.
    EXPECT_FALSE(RecentFileMissing(root_)) << "a folder is there: opening it says what it is";
    EXPECT_TRUE(RecentFileMissing(root_ / "gone.dat"));
    EXPECT_TRUE(RecentFileMissing(root_ / "gone" / "x.dat"));
    // A path under a plain file counts as missing, like a path under a missing folder.
    EXPECT_TRUE(RecentFileMissing(file / "x.dat")) << "a file where a folder was";
}

}  // namespace
