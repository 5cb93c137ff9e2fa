#include "core/settings/SettingsFile.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include "core/platform/InputFile.h"
#include "core/platform/SafeSave.h"
#include "core/platform/Platform.h"

namespace {

// ---- Byte substitution ----

// The writing substitution: each listed byte is replaced by its partner, every other byte is
// written as it is. The listed bytes are permuted among themselves, so the substitution is
// one-to-one and the reading table below undoes it exactly. None of them is CR or LF, so a
// value can never break its line.
constexpr std::array<std::pair<unsigned char, unsigned char>, 132> WritingPairs{{
    {0x21, 0xCB}, {0x22, 0x37}, {0x23, 0x6F}, {0x24, 0x6C}, {0x25, 0x32}, {0x26, 0xD6}, {0x27, 0x3D}, {0x28, 0xC2}, {0x29, 0x58},
    {0x2A, 0x39}, {0x2B, 0x41}, {0x2C, 0x5A}, {0x2D, 0x49}, {0x2E, 0x53}, {0x2F, 0xC6}, {0x30, 0x4C}, {0x31, 0xD3}, {0x32, 0x66},
    {0x33, 0x71}, {0x34, 0xDD}, {0x35, 0xC8}, {0x36, 0x48}, {0x37, 0xCA}, {0x38, 0xD9}, {0x39, 0x67}, {0x3A, 0xC3}, {0x3B, 0x62},
    {0x3C, 0x2C}, {0x3D, 0xCF}, {0x3E, 0x5D}, {0x3F, 0x60}, {0x40, 0x26}, {0x41, 0x29}, {0x42, 0x45}, {0x43, 0x73}, {0x44, 0x5F},
    {0x45, 0x46}, {0x46, 0x31}, {0x47, 0x25}, {0x48, 0x2A}, {0x49, 0x7D}, {0x4A, 0xDF}, {0x4B, 0x72}, {0x4C, 0x7B}, {0x4D, 0x5B},
    {0x4E, 0x61}, {0x4F, 0x76}, {0x50, 0xCD}, {0x51, 0x22}, {0x52, 0x43}, {0x53, 0x36}, {0x54, 0xC9}, {0x55, 0xDC}, {0x56, 0x2E},
    {0x57, 0x4D}, {0x58, 0x35}, {0x59, 0x68}, {0x5A, 0x52}, {0x5B, 0xD4}, {0x5C, 0x33}, {0x5D, 0x5E}, {0x5E, 0x64}, {0x5F, 0x69},
    {0x60, 0xE1}, {0x61, 0xCE}, {0x62, 0x2F}, {0x63, 0xD7}, {0x64, 0x6B}, {0x65, 0x59}, {0x66, 0xC5}, {0x67, 0x2D}, {0x68, 0x4F},
    {0x69, 0xC4}, {0x6A, 0xE4}, {0x6B, 0xE0}, {0x6C, 0xCC}, {0x6D, 0x74}, {0x6E, 0x79}, {0x6F, 0x57}, {0x70, 0x34}, {0x71, 0x65},
    {0x72, 0x3C}, {0x73, 0xDE}, {0x74, 0x51}, {0x75, 0x44}, {0x76, 0x7C}, {0x77, 0x42}, {0x78, 0x6A}, {0x79, 0x28}, {0x7A, 0x40},
    {0x7B, 0xDA}, {0x7C, 0x50}, {0x7D, 0x75}, {0x7E, 0xE2}, {0xC0, 0xD1}, {0xC1, 0x70}, {0xC2, 0x5C}, {0xC3, 0x3B}, {0xC4, 0x54},
    {0xC5, 0x56}, {0xC6, 0xC7}, {0xC7, 0xD2}, {0xC8, 0x3F}, {0xC9, 0x21}, {0xCA, 0x4A}, {0xCB, 0x3A}, {0xCC, 0x24}, {0xCD, 0xD8},
    {0xCE, 0x38}, {0xCF, 0x2B}, {0xD0, 0x6E}, {0xD1, 0x78}, {0xD2, 0xDB}, {0xD3, 0xC1}, {0xD4, 0x4E}, {0xD5, 0x55}, {0xD6, 0x27},
    {0xD7, 0xD0}, {0xD8, 0x30}, {0xD9, 0x6D}, {0xDA, 0xD5}, {0xDB, 0xE3}, {0xDC, 0xE5}, {0xDD, 0x7A}, {0xDE, 0x3E}, {0xDF, 0x23},
    {0xE0, 0x4B}, {0xE1, 0xC0}, {0xE2, 0x7E}, {0xE3, 0x47}, {0xE4, 0x63}, {0xE5, 0x77},
}};

using ByteTable = std::array<unsigned char, 256>;

constexpr ByteTable IdentityTable()
{
    ByteTable table{};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = static_cast<unsigned char>(code);
    return table;
}

constexpr ByteTable MakeWritingTable()
{
    ByteTable table = IdentityTable();
    for (auto [from, to] : WritingPairs)
        table[from] = to;
    return table;
}

constexpr ByteTable MakeReadingTable()
{
    ByteTable table = IdentityTable();
    for (auto [from, to] : WritingPairs)
        table[to] = from;
    return table;
}

constexpr ByteTable WritingTable = MakeWritingTable();
constexpr ByteTable ReadingTable = MakeReadingTable();

constexpr bool TablesAreInverse()
{
    for (std::size_t code = 0; code < 256; ++code)
        if (ReadingTable[WritingTable[code]] != code)
            return false;
    return true;
}

constexpr bool LineBreaksPassUnchanged()
{
    for (std::size_t code = 0; code < 256; ++code) {
        const bool isBreak = code == '\r' || code == '\n';
        const bool writesBreak = WritingTable[code] == '\r' || WritingTable[code] == '\n';
        if (isBreak != writesBreak)
            return false;
    }
    return true;
}

static_assert(TablesAreInverse(), "the reading table must undo the writing table");
static_assert(LineBreaksPassUnchanged(), "no substituted byte may be a line break");

std::string Substitute(std::string_view text, const ByteTable& table)
{
    std::string result(text.size(), '\0');
    std::transform(text.begin(), text.end(), result.begin(),
                   [&table](char c) { return static_cast<char>(table[static_cast<unsigned char>(c)]); });
    return result;
}

// ---- Markers and filler ----

constexpr unsigned char EmptyValueMarker = 0xFE;
constexpr unsigned char OtherWriterMarker = 0x93;  // five filler bytes; read, never written
// Markers the writer chooses from for a non-empty value, by the number of filler bytes - 2.
constexpr std::array<unsigned char, 3> ValueMarkers{0xA0, 0xA1, 0xA7};

// Filler bytes lie in 33 .. 232: printable, never a line break.
char FillerByte(RandomSource& random)
{
    return static_cast<char>(33 + random.UniformInt(0, 199));
}

void AppendFiller(std::string& line, int count, RandomSource& random)
{
    for (int i = 0; i < count; ++i)
        line += FillerByte(random);
}

// Bytes to drop before the value for a line starting with `marker` (marker included).
std::size_t PrefixLength(unsigned char marker)
{
    switch (marker) {
    case 0xA0: return 3;
    case 0xA1: return 4;
    case 0xA7: return 5;
    case OtherWriterMarker: return 6;
    default: return 0;  // no marker: the whole line is the value
    }
}

}  // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& configFolder)
{
    return configFolder / "Korvel" / ProgramShortName / (std::string(ProgramShortName) + ".ini");
}

std::string ScrambleValue(std::string_view text, RandomSource& random)
{
    std::string line;
    if (text.empty()) {
        line += static_cast<char>(EmptyValueMarker);
        AppendFiller(line, 3 + random.UniformInt(0, 7), random);
        return line;
    }
    const int r = random.UniformInt(0, 2);
    line += static_cast<char>(ValueMarkers[static_cast<std::size_t>(r)]);
    AppendFiller(line, r + 2, random);
    return line + Substitute(text, WritingTable);
}

std::string UnscrambleValue(std::string_view line)
{
    if (line.empty())
        return {};
    const auto marker = static_cast<unsigned char>(line.front());
    if (marker == EmptyValueMarker)
        return {};
    const std::size_t prefix = std::min(PrefixLength(marker), line.size());
    const std::string_view value = line.substr(prefix).substr(0, MaxSettingsValueLength);
    return Substitute(value, ReadingTable);
}

// ---- The file ----

namespace {

constexpr std::string_view LineEnd = "\r\n";

// Lines after the second are never looked at, and neither line can be longer than a
// marker, its filler and MaxSettingsValueLength bytes and still be ours: reading this much
// decides every file, however large.
constexpr std::size_t MaxBytesRead = 64 * 1024;

// The folders are made on every load and save. The whole chain is created, not only the
// last two levels: a fresh account may not have a config folder yet. Failures show up
// when the file is written.
void MakeSettingsFolders(const std::filesystem::path& settingsPath)
{
    std::error_code ignored;
    std::filesystem::create_directories(settingsPath.parent_path(), ignored);
}

SettingsWriteStatus WriteSettingsFile(const std::filesystem::path& path, const LanguageCode& language, RandomSource& random)
{
    const std::string& value = language.value;
    if (value.size() > MaxSettingsValueLength || value.find_first_of("\r\n") != std::string::npos)
        return {false, "language value cannot be stored in " + platform::PathToUtf8(path)};

    std::string content = ScrambleValue(ProgramShortName, random);
    content.append(LineEnd).append(ScrambleValue(value, random)).append(LineEnd);

    // Through a temporary file, so that a failed or interrupted save keeps the earlier file.
    const SaveResult saved = SaveFileSafely(path, content);
    if (!saved)
        return {false, "cannot write " + platform::PathToUtf8(path) + ": " + saved.error};
    return {};
}

// The first two lines of a settings text; a line ends at CR, LF or CR LF. Nothing when it
// has fewer than two lines.
std::optional<std::pair<std::string_view, std::string_view>> FirstTwoLines(std::string_view content)
{
    std::string_view lines[2];
    std::size_t start = 0;
    for (std::string_view& line : lines) {
        if (start >= content.size())
            return std::nullopt;
        const std::size_t end = std::min(content.find_first_of("\r\n", start), content.size());
        line = content.substr(start, end - start);
        start = end + 1;
        if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n')
            ++start;
    }
    return std::pair{lines[0], lines[1]};
}

// The beginning of the file, as much as can decide it; nothing when it cannot be read.
std::optional<std::string> ReadSettingsStart(const std::filesystem::path& path)
{
    // Only a regular file is read: a FIFO put in its place must not hold up the start.
    const InputBytes input = ReadInputFileStart(path, MaxBytesRead);
    if (!input.Ok())
        return std::nullopt;
    return input.bytes;
}

std::optional<LanguageCode> ReadLanguage(const std::filesystem::path& path)
{
    const std::optional<std::string> content = ReadSettingsStart(path);
    return content ? StoredLanguage(*content) : std::nullopt;
}

SettingsWriteStatus NoSettingsFolder(const std::filesystem::path& configFolder)
{
    return {false,
            "no absolute per-user settings folder (\"" + platform::PathToUtf8(configFolder)
                + "\"): the settings are kept for this run only"};
}

}  // namespace

std::optional<LanguageCode> StoredLanguage(std::string_view content)
{
    const auto lines = FirstTwoLines(content.substr(0, MaxBytesRead));
    if (!lines || lines->first.empty() || lines->second.empty())
        return std::nullopt;
    if (UnscrambleValue(lines->first) != ProgramShortName)
        return std::nullopt;  // someone else's file: left alone until the settings are saved
    return LanguageCode{UnscrambleValue(lines->second)};
}

LanguageCode LanguageFromSettingsText(std::string_view content)
{
    return StoredLanguage(content).value_or(LanguageCode{});
}

LoadedSettings LoadSettings(const std::filesystem::path& configFolder, RandomSource& random,
                            const LanguageCode& firstStartLanguage)
{
    LoadedSettings settings;
    if (!configFolder.is_absolute()) {
        // No file can ever be there: every start is a first one.
        settings.language = firstStartLanguage;
        settings.written = NoSettingsFolder(configFolder);
        return settings;
    }
    try {
        const std::filesystem::path path = SettingsPath(configFolder);
        MakeSettingsFolders(path);
        std::error_code error;
        const bool exists = std::filesystem::exists(path, error);
        if (error)
            return settings;  // cannot even tell: keep "pl" and touch nothing
        if (exists) {
            settings.stored = ReadLanguage(path);
            settings.language = settings.stored.value_or(LanguageCode{});
            return settings;
        }
        settings.fileWasMissing = true;
        settings.language = firstStartLanguage;
        settings.written = WriteSettingsFile(path, settings.language, random);
        if (settings.written.ok)
            settings.stored = settings.language;
    } catch (const std::exception& e) {
        settings.language = LanguageCode{};
        settings.written = {false, std::string("settings: ") + e.what()};
    }
    return settings;
}

SettingsWriteStatus SaveSettings(const std::filesystem::path& configFolder, const LanguageCode& language, RandomSource& random)
{
    if (!configFolder.is_absolute())
        return NoSettingsFolder(configFolder);
    try {
        const std::filesystem::path path = SettingsPath(configFolder);
        MakeSettingsFolders(path);
        return WriteSettingsFile(path, language, random);
    } catch (const std::exception& e) {
        return {false, std::string("settings: ") + e.what()};
    }
}
