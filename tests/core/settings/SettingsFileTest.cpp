/*
 * Tests the scrambling of settings values and the settings file built from them. ScrambleValue
 * writes a marker byte, filler bytes and the value passed through a substitution, and
 * UnscrambleValue reads the filler length back from the marker. The file holds two line-broken
 * scrambled values: a check line that must read "BrikkoEd", then the language. LoadSettings
 * returns "pl" whenever the file cannot be used. It writes a new file only when none exists. The
 * fixture supplies config_, root_, random_, Path(), ReadFile() and WriteFile().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "SettingsFileFixture.h"
#include "core/settings/SettingsFile.h"

namespace fs = std::filesystem;

namespace {

using settings_test::SettingsFile;

// ---- Scrambling ----

std::string AllWritableBytes()
{
    // Collects all 256 byte values except CR and LF, so 254 bytes. These are every byte a value
    // may hold and still fit on one line.
    std::string text;
    for (int code = 0; code < 256; ++code)
        if (code != '\r' && code != '\n')
            text += static_cast<char>(code);
    return text;
}

// For 50 seeds and four values, the scrambled line never contains CR or LF, and it always
// unscrambles to the input.
TEST(ScrambleValue, EveryWritableByteSurvivesAndNoLineBreakIsWritten)
{
    const std::string all = AllWritableBytes();
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        RandomSource random(seed);
        for (const std::string& value : {all, std::string("BrikkoEd"), std::string("pl"), std::string("ang")}) {
            const std::string line = ScrambleValue(value, random);
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
            EXPECT_EQ(UnscrambleValue(line), value) << "seed " << seed;
        }
    }
}

TEST(ScrambleValue, MarkerTellsHowMuchFillerFollows)
{
    std::set<unsigned char> markers;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        RandomSource random(seed);
        const std::string line = ScrambleValue("pl", random);
        const auto marker = static_cast<unsigned char>(line[0]);
        markers.insert(marker);
        // Each known marker fixes its filler count. 99 stands for any other marker and makes the
        // size check fail. For "pl" with marker 0xA1 the line must be 1 + 3 + 2 = 6 bytes.
        const std::size_t filler = marker == 0xA0 ? 2 : marker == 0xA1 ? 3 : marker == 0xA7 ? 4 : 99;
        ASSERT_EQ(line.size(), 1 + filler + 2) << int(marker);
        EXPECT_NE(line.substr(1 + filler), "pl");  // the value is substituted, not plain
        for (std::size_t i = 1; i <= filler; ++i) {
            // Filler stays within 33..232, so it can never be CR (13) or LF (10).
            EXPECT_GE(static_cast<unsigned char>(line[i]), 33);
            EXPECT_LE(static_cast<unsigned char>(line[i]), 232);
        }
    }
    // Over 200 seeds, exactly these three markers turn up, and no other.
    EXPECT_EQ(markers, (std::set<unsigned char>{0xA0, 0xA1, 0xA7}));
}

TEST(ScrambleValue, EmptyValueIsMarkerAndThreeToTenFillerBytes)
{
    std::set<std::size_t> lengths;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        RandomSource random(seed);
        const std::string line = ScrambleValue("", random);
        EXPECT_EQ(static_cast<unsigned char>(line[0]), 0xFE);
        lengths.insert(line.size() - 1);
        EXPECT_EQ(UnscrambleValue(line), "");
    }
    // Across 200 seeds, the shortest filler seen is 3 bytes and the longest is 10.
    EXPECT_EQ(*lengths.begin(), 3u);
    EXPECT_EQ(*lengths.rbegin(), 10u);
}

TEST(UnscrambleValue, MarkersOfOtherWritersAndShortLines)
{
    RandomSource random;
    const std::string scrambled = ScrambleValue("ang", random);
    // The value is 3 bytes long, so the last three bytes of the line are its substituted form.
    const std::string substituted = scrambled.substr(scrambled.size() - 3);  // "ang" through the table

    struct Case {
        std::string line;
        std::string expected;
    };
    // Each case shows how the first byte decides how much to skip. A line too short to hold its
    // marker and filler reads as empty.
    const Case cases[] = {
        {"\x93"
         "12345"
             + substituted,
         "ang"},  // another writer's marker: five filler bytes
        {substituted, "ang"},  // no marker: the whole line is the value
        {"\xFE"
         "abc"
             + substituted,
         ""},  // empty-value marker: the rest is filler
        {"\xA0"
         "1",
         ""},  // shorter than marker and filler
        {"\x93", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnscrambleValue(c.line), c.expected);
}

TEST(UnscrambleValue, KeepsAtMostFiveHundredCharacters)
{
    RandomSource random;
    const std::string longValue(600, 'x');
    // A 600-character value reads back cut to its first 500 characters. A value of exactly 500
    // survives whole.
    EXPECT_EQ(UnscrambleValue(ScrambleValue(longValue, random)), std::string(500, 'x'));
    EXPECT_EQ(UnscrambleValue(ScrambleValue(std::string(500, 'y'), random)), std::string(500, 'y'));
}

// ---- The file ----

TEST_F(SettingsFile, PathLiesBelowTheConfigFolder)
{
    EXPECT_EQ(SettingsPath("/home/u/.config"), fs::path("/home/u/.config/Korvel/BrikkoEd/BrikkoEd.ini"));
}

TEST_F(SettingsFile, FirstRunCreatesFoldersAndFileWithPolish)
{
    RandomSource first;
    // With no file present, the load reports it missing, writes one and returns the default "pl".
    const LoadedSettings settings = LoadSettings(config_, first);
    EXPECT_EQ(settings.language.value, "pl");
    EXPECT_TRUE(settings.fileWasMissing);
    EXPECT_TRUE(settings.written.ok) << settings.written.error;
    ASSERT_TRUE(fs::is_regular_file(Path()));

    const std::string content = ReadFile();
    const std::size_t firstEnd = content.find("\r\n");
    ASSERT_NE(firstEnd, std::string::npos);
    EXPECT_EQ(UnscrambleValue(content.substr(0, firstEnd)), "BrikkoEd");
    // Starting at firstEnd + 2 and taking size - firstEnd - 4 bytes drops both CRLF pairs. For
    // "AAAA\r\nBB\r\n" (size 10, firstEnd 4) that is substr(6, 2) = "BB".
    EXPECT_EQ(UnscrambleValue(content.substr(firstEnd + 2, content.size() - firstEnd - 4)), "pl");
    EXPECT_EQ(content.substr(content.size() - 2), "\r\n");

    // The generator is not yet seeded from the clock at first start: the file is always the same.
    RandomSource again;
    const fs::path otherConfig = root_ / "other";
    LoadSettings(otherConfig, again);
    std::ifstream other(SettingsPath(otherConfig), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), content);

    // A second load finds the file just written and reads "pl" from it.
    const LoadedSettings next = LoadSettings(config_, random_);
    EXPECT_FALSE(next.fileWasMissing);
    EXPECT_EQ(next.language.value, "pl");
}

TEST_F(SettingsFile, UnusableFilesFallBackToPolishAndAreLeftAlone)
{
    struct Case {
        const char* what;
        std::string content;
    };
    // Each content fails the check line or lacks a value. The file is not missing, so the load
    // returns "pl" and never rewrites it.
    const Case cases[] = {
        {"empty file", ""},
        {"one line", ScrambleValue("BrikkoEd", random_) + "\r\n"},
        {"one line, no line end", ScrambleValue("BrikkoEd", random_)},
        {"empty second line", ScrambleValue("BrikkoEd", random_) + "\r\n\r\n"},
        {"foreign first line", ScrambledFile("BrikkoEdit", "ang")},
        {"check line in other case", ScrambledFile("brikkoed", "ang")},
        {"plain text", "BrikkoEd\r\nang\r\n"},
    };
    for (const Case& c : cases) {
        WriteFile(c.content);
        const LoadedSettings settings = LoadSettings(config_, random_);
        EXPECT_EQ(settings.language.value, "pl") << c.what;
        EXPECT_FALSE(settings.fileWasMissing) << c.what;
        EXPECT_EQ(ReadFile(), c.content) << c.what;
    }
}

TEST_F(SettingsFile, ReadsAnyLineEndAndIgnoresFurtherLines)
{
    // CRLF, LF and CR alone all end a line. The failure message prints lineEnd.size() to tell the
    // three cases apart.
    for (std::string_view lineEnd : {"\r\n", "\n", "\r"}) {
        WriteFile(ScrambledFile("BrikkoEd", "ang", lineEnd) + "more\r\nlines\r\n");
        EXPECT_EQ(LoadSettings(config_, random_).language.value, "ang") << lineEnd.size();
    }
    // However much follows, the file is decided by its start.
    WriteFile(ScrambledFile("BrikkoEd", "ang") + std::string(100'000, 'x'));
    EXPECT_EQ(LoadSettings(config_, random_).language.value, "ang");
    // A line from another writer with the 0x93 marker and five filler bytes.
    const std::string ours = ScrambleValue("ang", random_);
    // The language line is built by hand, with another writer's marker 0x93, five filler bytes and
    // our substituted "ang".
    WriteFile(ScrambleValue("BrikkoEd", random_)
              + "\r\n\x93"
                "!#$%&"
              + ours.substr(ours.size() - 3) + "\r\n");
    EXPECT_EQ(LoadSettings(config_, random_).language.value, "ang");
}

TEST_F(SettingsFile, AnyLanguageValueSurvivesASaveAndALoad)
{
    // The last row is a value of exactly the longest length a settings value may have.
    for (const std::string& value : {std::string("ang"), std::string("pl"), std::string("de"), std::string(),
                                     std::string("\xEA\xB3 \x01\xFF"), std::string(MaxSettingsValueLength, 'x')}) {
        // The values include an empty one, arbitrary bytes and the longest allowed length. Each
        // must load back unchanged.
        const SettingsWriteStatus status = SaveSettings(config_, LanguageCode{value}, random_);
        ASSERT_TRUE(status.ok) << status.error;
        EXPECT_EQ(LoadSettings(config_, random_).language.value, value);
    }
}

TEST_F(SettingsFile, TwoSavesOfOneLanguageUsuallyDifferButReadTheSame)
{
    std::set<std::string> files;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        RandomSource random(seed);
        ASSERT_TRUE(SaveSettings(config_, LanguageCode{"ang"}, random).ok);
        files.insert(ReadFile());
        EXPECT_EQ(LoadSettings(config_, random).language.value, "ang");
    }
    EXPECT_GT(files.size(), 1u);
}

TEST_F(SettingsFile, WriteFailuresAreReportedNotThrown)
{
    // The config folder is a plain file, so no folder can be made below it.
    std::ofstream(config_) << "not a folder";
    // The file counts as missing but cannot be written. The language still falls back to "pl", and
    // the error names the file.
    const LoadedSettings settings = LoadSettings(config_, random_);
    EXPECT_EQ(settings.language.value, "pl");
    EXPECT_TRUE(settings.fileWasMissing);
    EXPECT_FALSE(settings.written.ok);
    EXPECT_NE(settings.written.error.find("BrikkoEd.ini"), std::string::npos) << settings.written.error;

    const SettingsWriteStatus saved = SaveSettings(config_, LanguageCode{"ang"}, random_);
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.empty());

    // A folder that is not absolute would put the file below wherever the program started:
    // nothing is written or made there, and the language lasts for the run.
    const fs::path started = fs::current_path();
    // The working directory moves to root_ so that anything written below "relative" would appear
    // there. It is restored before the checks below.
    fs::current_path(root_);
    // The third argument is what the load returns when nothing is read. The result carries it
    // ("ang") instead of "pl".
    const LoadedSettings relative = LoadSettings("relative", random_, LanguageCode{"ang"});
    const SettingsWriteStatus relativeSave = SaveSettings("relative", LanguageCode{"ang"}, random_);
    fs::current_path(started);
    EXPECT_EQ(relative.language.value, "ang");
    EXPECT_FALSE(relative.written.ok);
    EXPECT_FALSE(relativeSave.ok);
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1) << "only the config file";
}

TEST_F(SettingsFile, ValuesThatCouldNotBeReadBackAreRefused)
{
    // A value with CR or LF, or one over 500 characters, would not read back unchanged. The save
    // refuses it and creates no file.
    for (const std::string& value : {std::string("a\nb"), std::string("a\rb"), std::string(501, 'x')}) {
        const SettingsWriteStatus status = SaveSettings(config_, LanguageCode{value}, random_);
        EXPECT_FALSE(status.ok);
        EXPECT_FALSE(fs::exists(Path()));
    }
}

TEST_F(SettingsFile, SettingsPathHeldByAFolderReadsAsPolish)
{
    // A folder at the settings path is not a missing file, so nothing is created. The load gives
    // "pl", and a save over it fails.
    fs::create_directories(Path());
    const LoadedSettings settings = LoadSettings(config_, random_);
    EXPECT_EQ(settings.language.value, "pl");
    EXPECT_FALSE(settings.fileWasMissing);
    EXPECT_FALSE(SaveSettings(config_, LanguageCode{"ang"}, random_).ok);
}

}  // namespace
