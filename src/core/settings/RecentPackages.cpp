#include "core/settings/RecentPackages.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <system_error>

#include "core/platform/InputFile.h"
#include "core/platform/Platform.h"
#include "core/platform/SafeSave.h"

namespace {

constexpr std::string_view Header = "BrikkoEd recent packages 1";
constexpr char FieldSeparator = '\t';
constexpr char LineEnd = '\n';
constexpr char Escape = '%';

// The longest line RecentPackagesText writes: the time, every byte of the name and the path
// escaped, two separators and the line end. A longer line is not ours and is never decoded.
constexpr std::size_t MaxTimeLength = 20;  // "-9223372036854775808"
constexpr std::size_t MaxLineLength = MaxTimeLength + 3 * MaxRecentNameLength + 3 * MaxRecentPathLength + 3;
static_assert(Header.size() + 1 + MaxRecentPackages * MaxLineLength <= MaxRecentFileSize,
              "a full list of the longest entries must fit the size the reader takes");

enum class Field { Name, Path };

bool MustEscape(unsigned char byte, Field field)
{
    if (byte < 0x20 || byte == 0x7F || byte == static_cast<unsigned char>(Escape))
        return true;
    return field == Field::Name && byte >= 0x80;
}

std::string EscapeField(std::string_view bytes, Field field)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (MustEscape(byte, field)) {
            text += Escape;
            text += Digits[byte >> 4];
            text += Digits[byte & 0x0F];
        } else {
            text += c;
        }
    }
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;  // lower case is never written
}

// The bytes of a field, when it is exactly what EscapeField writes for them: every byte that
// must be escaped is, and nothing else is.
std::optional<std::string> UnescapeField(std::string_view text, Field field)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != Escape) {
            if (MustEscape(static_cast<unsigned char>(text[i]), field))
                return std::nullopt;
            bytes += text[i];
            continue;
        }
        if (text.size() - i < 3)
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        const auto byte = static_cast<unsigned char>(high * 16 + low);
        if (!MustEscape(byte, field))
            return std::nullopt;
        bytes += static_cast<char>(byte);
        i += 2;
    }
    return bytes;
}

// A time as std::to_string writes it, and nothing else: no sign but a minus, no leading zero.
std::optional<std::int64_t> ParseTime(std::string_view text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty() || std::to_string(value) != text)
        return std::nullopt;
    return value;
}

// One line of the list (without its LF), or nothing when it is not one that was written.
std::optional<RecentEntry> ParseLine(std::string_view line)
{
    if (line.size() > MaxLineLength)
        return std::nullopt;
    const std::size_t first = line.find(FieldSeparator);
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = line.find(FieldSeparator, first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int64_t> time = ParseTime(line.substr(0, first));
    std::optional<std::string> name = UnescapeField(line.substr(first + 1, second - first - 1), Field::Name);
    // A third separator would have been escaped: it ends up refused inside the path.
    const std::optional<std::string> path = UnescapeField(line.substr(second + 1), Field::Path);
    if (!time || !name || !path || name->size() > MaxRecentNameLength || path->empty() || path->size() > MaxRecentPathLength)
        return std::nullopt;
    // No system names a file with NUL in it; the path would be cut there and name another.
    if (path->find('\0') != std::string::npos)
        return std::nullopt;
    try {
        RecentEntry entry{platform::PathFromUtf8(*path), std::move(*name), *time};
        // Only absolute paths are written: a relative one would depend on the current folder.
        if (!entry.path.is_absolute())
            return std::nullopt;
        return entry;
    } catch (const std::exception&) {
        return std::nullopt;  // not UTF-8 that the system's paths can take (Windows)
    }
}

// The path as the file holds it, or nothing when it cannot be written as UTF-8.
std::optional<std::string> PathText(const std::filesystem::path& path)
{
    try {
        return platform::PathToUtf8(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SettingsWriteStatus NoConfigFolder(const std::filesystem::path& configFolder)
{
    return {false,
            "no absolute per-user settings folder (\"" + PathText(configFolder).value_or("?")
                + "\"): the recent packages are not kept"};
}

}  // namespace

bool RecentPackages::Add(RecentEntry entry)
{
    try {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(entry.path, error);
        if (!error)
            entry.path = std::move(absolute);
        const std::optional<std::string> text = PathText(entry.path);
        if (entry.path.empty() || !entry.path.is_absolute() || !text || text->size() > MaxRecentPathLength
            || text->find('\0') != std::string::npos)
            return false;
        if (entry.packageName.size() > MaxRecentNameLength)
            entry.packageName.resize(MaxRecentNameLength);
        std::erase_if(entries_, [&entry](const RecentEntry& old) {
            return old.path == entry.path || platform::IsSameFile(old.path, entry.path);
        });
        entries_.insert(entries_.begin(), std::move(entry));
        if (entries_.size() > MaxRecentPackages)
            entries_.resize(MaxRecentPackages);
        return true;
    } catch (const std::exception&) {
        return false;  // out of memory: the list stays as it was, a convenience only
    }
}

bool RecentPackages::Remove(const std::filesystem::path& path)
{
    return std::erase_if(entries_, [&path](const RecentEntry& entry) { return entry.path == path; }) > 0;
}

std::string RecentPackagesText(const RecentPackages& list)
{
    std::string text(Header);
    text += LineEnd;
    for (const RecentEntry& entry : list.Entries()) {
        // Every entry got in through Add or the parser, which took only paths that convert.
        const std::optional<std::string> path = PathText(entry.path);
        if (!path)
            continue;
        text += std::to_string(entry.time);
        text += FieldSeparator;
        text += EscapeField(entry.packageName, Field::Name);
        text += FieldSeparator;
        text += EscapeField(*path, Field::Path);
        text += LineEnd;
    }
    return text;
}

RecentPackages ParseRecentPackages(std::string_view text)
{
    RecentPackages list;
    try {
        if (text.substr(0, Header.size() + 1) != std::string(Header) + LineEnd)
            return list;
        std::size_t start = Header.size() + 1;
        while (start < text.size() && list.entries_.size() < MaxRecentPackages) {
            const std::size_t end = text.find(LineEnd, start);
            if (end == std::string_view::npos)
                break;  // cut off: what is left of its path may name another file
            std::optional<RecentEntry> entry = ParseLine(text.substr(start, end - start));
            start = end + 1;
            if (!entry)
                continue;
            const bool seen = std::any_of(list.entries_.begin(), list.entries_.end(),
                                          [&entry](const RecentEntry& earlier) { return earlier.path == entry->path; });
            if (!seen)
                list.entries_.push_back(std::move(*entry));
        }
    } catch (const std::exception&) {
        // Out of memory part-way: what was read so far is still a valid list.
    }
    return list;
}

std::filesystem::path RecentPackagesPath(const std::filesystem::path& configFolder)
{
    return SettingsPath(configFolder).parent_path() / "Recent.txt";
}

RecentPackages LoadRecentPackages(const std::filesystem::path& configFolder)
{
    if (!configFolder.is_absolute())
        return {};
    try {
        // Only a regular file is read, and only one no larger than the program writes.
        const InputBytes input = ReadInputFile(RecentPackagesPath(configFolder), MaxRecentFileSize);
        if (!input.Ok())
            return {};
        return ParseRecentPackages(input.bytes);
    } catch (const std::exception&) {
        return {};
    }
}

SettingsWriteStatus SaveRecentPackages(const std::filesystem::path& configFolder, const RecentPackages& list)
{
    if (!configFolder.is_absolute())
        return NoConfigFolder(configFolder);
    try {
        const std::filesystem::path path = RecentPackagesPath(configFolder);
        std::error_code ignored;  // a failure shows up when the file is written
        std::filesystem::create_directories(path.parent_path(), ignored);
        const SaveResult saved = SaveFileSafely(path, RecentPackagesText(list));
        if (!saved)
            return {false, "cannot write " + PathText(path).value_or("?") + ": " + saved.error};
        return {};
    } catch (const std::exception& e) {
        return {false, std::string("recent packages: ") + e.what()};
    }
}

bool RecentFileMissing(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // not_found comes with no error; ENOENT and ENOTDIR (a folder on the way is a file now)
    // come as errors on some systems.
    if (status.type() == std::filesystem::file_type::not_found)
        return !error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    return false;
}
