#pragma once
// The interface language, the numbered messages and the caption table of both languages.
//
// Every text here is UTF-16: messages carry Polish letters and use a single carriage return
// (U+000D) as line break; captions are kept in the same form so the GUI converts nothing
// but the type. The widgets themselves are set by the GUI, which walks CaptionTable().

#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view PolishLanguage = "pl";
inline constexpr std::string_view EnglishLanguage = "ang";

// The language of the run. Any text may be stored (the settings file may hold anything);
// only "pl" and "ang" have a meaning, and the two tests below treat other values differently.
struct LanguageCode {
    std::string value{PolishLanguage};

    bool operator==(const LanguageCode&) const = default;
};

// Messages, dialog and message-box pictures, menu colouring: Polish for "pl", English otherwise.
bool UsesPolishTexts(const LanguageCode& language);

// The language of a first start on a system whose locale is `localeName` ("pl_PL.UTF-8",
// "en_GB", "pl-PL"): Polish for a Polish locale and for one that names no language ("", "C",
// "POSIX"), English for any other.
LanguageCode LanguageForLocale(std::string_view localeName);

// ---- Messages ----

// The messages by what they say; the numbers are those of the message table.
enum class Message {
    BoardChanged = 1,
    PackageChanged = 2,
    ConfirmDeleteBoard = 3,
    OpenFailed = 4,
    RequiredField = 5,
    BoardNamePrefix = 6,
    SaveFailed = 7,
    BoardEmpty = 8,
    BoardIncorrect = 9,
    ClipboardNotABoard = 11,
    BoardHasErrors = 12,
    NewBoardName = 13,
    PastedBoardIncorrect = 14,
    PackageNamePrefix = 15,
    AuthorPrefix = 16,
    UnsupportedCharacters = 17,
    PastedNameTooLong = 18,
    // The desktop has no program to show the help file or the home page.
    HelpCannotBeShown = 19,
    HomePageCannotBeShown = 20,
    // The file could not be read (missing, a folder, no permission, too large, out of memory).
    OpenFailedUnreadable = 21,
    // Saving over the package's own file, which another program changed since it was opened or
    // last saved: Yes replaces it, No saves under another name.
    FileChangedOnDisk = 22,
    // A recent package chosen on the start screen whose file is gone.
    RecentFileMissing = 23,
    // At start, the unsaved work of an editor that did not end normally.
    RestoreRecovery = 24,
    RecoveryUnreadable = 25,
    // Find and go to in the board list.
    NameNotFound = 26,
    NoSuchBoardNumber = 27,
    ConfirmDeleteBoards = 28,
    // A paste of several boards of which some were refused; the rest were pasted.
    PastedBoardsRefused = 29,
};

// Message `number` in the given language, or nothing for a number the table does not hold.
// Message 13, the default name of a new board, is "Plansza nr " / "Board nr " followed by
// boardCount + 1; the other messages ignore boardCount.
std::optional<std::u16string> MessageText(int number, const LanguageCode& language, int boardCount);

// The same, written into `text`; a number the table does not hold leaves `text` as it was.
void MessageText(int number, const LanguageCode& language, int boardCount, std::u16string& text);

// Message `message`; every named message is in the table.
std::u16string MessageText(Message message, const LanguageCode& language, int boardCount = 0);

// ---- Texts the views draw themselves ----

enum class ScreenText {
    // The heading of the start screen's list of the packages last opened or saved.
    RecentPackages,
    // What a recent package whose file is gone says when the mouse rests on it.
    RecentFileGone,
};

// `text` in the given language: Polish for "pl", English otherwise, as the messages.
std::u16string_view ScreenTextOf(ScreenText text, const LanguageCode& language);

// ---- Captions ----

enum class CaptionForm { MainWindow, DropDownMenu };
enum class CaptionProperty { Caption, Hint, Title, Visible };
// Which column of the caption table to apply: the two languages, or the state the forms are
// created in (Polish captions without accelerator marks, no hints, overlay panels shown).
enum class CaptionColumn { Polish, English, DesignTime };

// One value of a caption-table cell: `text` for Caption, Hint and Title ("&" marks the
// accelerator letter of a caption), `shown` for Visible.
struct CaptionValue {
    std::u16string_view text;
    bool shown = false;
};

struct CaptionEntry {
    CaptionForm form;
    std::string_view control;  // the component's name, e.g. "LNowaPlansza"
    CaptionProperty property;
    CaptionValue polish;
    CaptionValue english;
    CaptionValue designTime;

    const CaptionValue& Value(CaptionColumn column) const;
};

// Captions only change for "pl" and "ang": any other language leaves the design-time state.
std::optional<CaptionColumn> CaptionColumnFor(const LanguageCode& language);

// Every labelled control of the main window and the drop-down menu form.
std::span<const CaptionEntry> CaptionTable();
