#pragma once
// The packages last opened or saved, newest first, which the start screen offers again.
//
// The list is kept in <config>/Korvel/BrikkoEd/Recent.txt, beside the settings file, as text:
//
//   BrikkoEd recent packages 1
//   <time> TAB <package name> TAB <path>
//   ...
//
// one line per package, each line ended by LF alone. <time> is the decimal count of seconds
// since the epoch of the last open or save. The name is the package's own code page 1250
// bytes and the path is UTF-8; in both a byte that could break the line or the fields (below
// 0x20, 0x7F, and "%" itself) is written as "%" and two upper-case hex digits, and in the name
// so is every byte from 0x80 up, so that the file is plain ASCII apart from the paths'
// letters and any byte of a name comes back.
//
// The file is outside input: anyone may have written anything there. It is read only as far
// as it is exactly what RecentPackagesText writes. Another first line (a foreign or damaged
// file) makes the whole list empty; after the right first line a line that is not one of ours
// (a field that would have been written otherwise, a relative path, a path holding NUL, a
// line too long) is left out and the rest kept; a last line without its LF is left out too,
// because a cut path may name another file. Nothing in the file can make the program fail:
// at worst the list starts empty.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Package.h"
#include "core/settings/SettingsFile.h"

// How many packages the list keeps.
inline constexpr std::size_t MaxRecentPackages = 8;
// The longest name kept, in bytes: a package name can hold no more (Add cuts a longer one).
inline constexpr std::size_t MaxRecentNameLength = MaxNameLength;
// The longest path kept, in bytes of UTF-8: beyond any path a system opens, even a Windows
// long path. A longer one is not recorded.
inline constexpr std::size_t MaxRecentPathLength = 32 * 1024;
// The largest file read: eight lines of the longest name and path, every byte escaped, fit.
// A larger file is not one the program wrote.
inline constexpr std::uint64_t MaxRecentFileSize = 1 << 20;

struct RecentEntry {
    std::filesystem::path path;  // absolute
    std::string packageName;  // code page 1250 bytes, as the package holds them; any byte
    std::int64_t time = 0;  // seconds since the epoch: when it was last opened or saved

    bool operator==(const RecentEntry&) const = default;
};

class RecentPackages {
public:
    // Newest first, at most MaxRecentPackages, no path twice.
    const std::vector<RecentEntry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

    // Puts `entry` first. The path is made absolute (against the current folder); an entry of
    // the same path, or of another path naming the same existing file (a link, or another
    // spelling on a system whose names ignore case), leaves the list; the oldest goes past
    // MaxRecentPackages. A name longer than MaxRecentNameLength is cut. False, and the list
    // unchanged, for a path that cannot be recorded: empty, longer than MaxRecentPathLength,
    // or not expressible as UTF-8.
    bool Add(RecentEntry entry);
    // Takes the entry of this exact path off the list; false when there was none.
    bool Remove(const std::filesystem::path& path);

private:
    friend RecentPackages ParseRecentPackages(std::string_view text);
    std::vector<RecentEntry> entries_;
};

// The file's text for `list`.
std::string RecentPackagesText(const RecentPackages& list);
// The list a file's text holds, as far as it is ours (see above); never throws.
RecentPackages ParseRecentPackages(std::string_view text);

// <configFolder>/Korvel/BrikkoEd/Recent.txt
std::filesystem::path RecentPackagesPath(const std::filesystem::path& configFolder);

// The list kept below `configFolder`: empty when the file is missing, unreadable, larger than
// MaxRecentFileSize or foreign, and always for a folder that is not absolute. Never throws.
RecentPackages LoadRecentPackages(const std::filesystem::path& configFolder);
// Writes the list through the safe save, making the folders first; a failure is reported,
// never thrown, and leaves the earlier file as it was. A folder that is not absolute is refused.
SettingsWriteStatus SaveRecentPackages(const std::filesystem::path& configFolder, const RecentPackages& list);

// True only when the system says nothing is there: a file that cannot be looked at (no
// permission, an unreachable drive) is not called missing, so that opening it tells why.
bool RecentFileMissing(const std::filesystem::path& path);
