#pragma once
// The settings file: the interface language kept between runs.
//
// The file is <config>/Korvel/BrikkoEd/BrikkoEd.ini, two lines ended by CR LF: the check
// value "BrikkoEd" and the language, each scrambled so that the file is not plain text.
// A scrambled line is a marker byte, a run of random filler bytes whose length the marker
// tells, and the value passed through a fixed byte substitution.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/RandomSource.h"
#include "core/text/Texts.h"

inline constexpr std::string_view ProgramShortName = "BrikkoEd";

// Longest value UnscrambleValue returns; longer values are cut when read.
inline constexpr std::size_t MaxSettingsValueLength = 500;

// <configFolder>/Korvel/BrikkoEd/BrikkoEd.ini
std::filesystem::path SettingsPath(const std::filesystem::path& configFolder);

// One line (without its line end). `text` must hold no CR or LF; every other byte survives
// UnscrambleValue. Marker and filler are drawn from `random`.
std::string ScrambleValue(std::string_view text, RandomSource& random);
// Reads a line written by ScrambleValue or by another writer of the same format; at most
// MaxSettingsValueLength characters of the value are kept.
std::string UnscrambleValue(std::string_view line);

// The language a settings file's text holds: "pl" when the text is not a settings file of
// ours or is damaged.
LanguageCode LanguageFromSettingsText(std::string_view content);
// The same, telling a file of ours apart: nothing when the text is not a settings file of ours
// or is damaged.
std::optional<LanguageCode> StoredLanguage(std::string_view content);

// The outcome of writing the settings file: written, or why it was not.
struct SettingsWriteStatus {
    bool ok = true;
    std::string error;  // what failed, naming the path; empty when ok
};

struct LoadedSettings {
    LanguageCode language;  // the first start's when the file is missing; "pl" when foreign or unreadable
    bool fileWasMissing = false;  // a new file was then written at once...
    SettingsWriteStatus written;  // ...with this outcome
    // The language the file holds now, read or just written: nothing when there is no file of
    // ours (foreign, damaged, unreadable, or not written), so that a save is needed.
    std::optional<LanguageCode> stored;
};

// Reads the language from the settings file below `configFolder` (the per-user config
// folder), making the folders first. A missing file (the very first start) is written at once
// with `firstStartLanguage` (the system's, see LanguageForLocale), using
// `random`; the caller seeds `random` from the clock only after this call, so the first
// file is the same on every machine. A folder that is not absolute (the system named none)
// is neither read nor written: the settings then last for the run only. Never throws.
LoadedSettings LoadSettings(const std::filesystem::path& configFolder, RandomSource& random,
                            const LanguageCode& firstStartLanguage = LanguageCode{});

// Makes the folders and writes the file anew with `language`. A failure is reported, never
// thrown: nothing else depends on the settings being written. A language holding a line
// break or longer than MaxSettingsValueLength could not be read back and is refused, and so
// is a folder that is not absolute, which would put the file below the current folder.
SettingsWriteStatus SaveSettings(const std::filesystem::path& configFolder, const LanguageCode& language, RandomSource& random);
