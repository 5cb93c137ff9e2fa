/*
 * Turns a RecoveryRecord into a six-line text and back. Each line after the header is a fixed key,
 * a blank and a value, in a fixed order: file, stamp, written, current, editing. The path and the
 * board name are written as lowercase hex, numbers in decimal, and an absent stamp or editing
 * board as "none". The parser accepts only that exact shape, with a final line end, no extra lines
 * and no loose spacing, so the text RecoveryRecordText writes always parses back to an equal
 * record.
 */
#include "core/recovery/RecoveryRecord.h"

#include <charconv>
#include <vector>

namespace {

// The first line must equal this exactly, or the whole record is refused.
constexpr std::string_view Header = "BrikkoRecovery 1";
// Lowercase only; FromHex rejects uppercase, so writer and reader agree on one spelling.
constexpr char HexDigits[] = "0123456789abcdef";

// Paths and names may hold any byte; as hex they hold no line end and no blank.
std::string Hex(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char c : bytes) {
        text += HexDigits[c >> 4];
        text += HexDigits[c & 15];
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text)
{
    // An odd length cannot be whole bytes and is refused; an empty text gives an empty string.
    if (text.size() % 2 != 0)
        return std::nullopt;
    // Any character outside 0-9 and a-f, uppercase included, gives -1 and refuses the whole text.
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For example, "4f" gives 4 * 16 + 15 = 79.
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// from_chars accepts no blanks and no '+', and a '-' only for signed types. The whole text must be
// used, and a value out of range for Number is refused rather than cut short.
template <typename Number> std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Empty parts are kept: n separators always give n + 1 parts, so "1  2" yields three with an empty
// middle, and an empty text yields one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

}  // namespace

// The final line end is part of the format, since ParseRecoveryRecord requires it.
std::string RecoveryRecordText(const RecoveryRecord& record)
{
    std::string text(Header);
    // An empty path writes "file " with nothing after the blank, which the parser reads back as an
    // empty path.
    text += "\nfile " + Hex(platform::PathToUtf8(record.file));
    if (record.stamp)
        text += "\nstamp " + std::to_string(record.stamp->size) + ' ' + std::to_string(record.stamp->modified) + ' '
            + std::to_string(record.stamp->identity.device) + ' ' + std::to_string(record.stamp->identity.file);
    else
        text += "\nstamp none";
    text += "\nwritten " + std::to_string(record.writtenAt);
    text += "\ncurrent " + std::to_string(record.currentIndex);
    // Cells are one letter each, with no separator, then a blank and the hex name; an empty name
    // leaves a trailing blank, which Split turns into an empty third part.
    if (record.editing) {
        std::string cells;
        for (const CellCode code : record.editing->board.cells)
            cells += CellCodeToLetter(code);
        text += "\nediting " + std::to_string(record.editing->index) + ' ' + cells + ' ' + Hex(record.editing->board.name);
    } else {
        text += "\nediting none";
    }
    return text + '\n';
}

std::optional<RecoveryRecord> ParseRecoveryRecord(std::string_view text)
{
    // The last line end is dropped before splitting; otherwise it would make a seventh, empty
    // line.
    if (!text.ends_with('\n'))
        return std::nullopt;
    const std::vector<std::string_view> lines = Split(text.substr(0, text.size() - 1), '\n');
    // Exactly header plus five lines; a blank or extra line anywhere is refused.
    if (lines.size() != 6 || lines[0] != Header)
        return std::nullopt;
    // Each further line is its key, a blank, and its value.
    const auto value = [&](std::size_t line, std::string_view key) -> std::optional<std::string_view> {
        // The key must be followed by a blank, so "filex" or a bare "file" is refused, but the
        // value after the blank may be empty.
        if (!lines[line].starts_with(key) || lines[line].size() <= key.size() || lines[line][key.size()] != ' ')
            return std::nullopt;
        return lines[line].substr(key.size() + 1);
    };
    RecoveryRecord record;

    const auto file = value(1, "file");
    const auto fileBytes = file ? FromHex(*file) : std::nullopt;
    if (!fileBytes)
        return std::nullopt;
    record.file = platform::PathFromUtf8(*fileBytes);

    const auto stamp = value(2, "stamp");
    if (!stamp)
        return std::nullopt;
    // Anything but exactly "none" must be four numbers with single blanks; a doubled blank makes
    // an empty part, which ParseNumber refuses.
    if (*stamp != "none") {
        const std::vector<std::string_view> parts = Split(*stamp, ' ');
        if (parts.size() != 4)
            return std::nullopt;
        const auto size = ParseNumber<std::uint64_t>(parts[0]);
        const auto modified = ParseNumber<std::int64_t>(parts[1]);
        const auto device = ParseNumber<std::uint64_t>(parts[2]);
        const auto number = ParseNumber<std::uint64_t>(parts[3]);
        if (!size || !modified || !device || !number)
            return std::nullopt;
        record.stamp = platform::FileStamp{*size, *modified, platform::FileIdentity{*device, *number}};
    }

    const auto written = value(3, "written");
    const auto writtenAt = written ? ParseNumber<std::int64_t>(*written) : std::nullopt;
    const auto current = value(4, "current");
    const auto currentIndex = current ? ParseNumber<int>(*current) : std::nullopt;
    // Indexes below -1 are refused, -1 meaning no board; int overflow was already refused by
    // ParseNumber.
    if (!writtenAt || !currentIndex || *currentIndex < -1)
        return std::nullopt;
    record.writtenAt = *writtenAt;
    record.currentIndex = *currentIndex;

    const auto editing = value(5, "editing");
    if (!editing)
        return std::nullopt;
    if (*editing != "none") {
        const std::vector<std::string_view> parts = Split(*editing, ' ');
        // The cell text must hold exactly CellCount letters, checked before any letter is read.
        if (parts.size() != 3 || parts[1].size() != static_cast<std::size_t>(CellCount))
            return std::nullopt;
        const auto index = ParseNumber<int>(parts[0]);
        const auto name = FromHex(parts[2]);
        if (!index || *index < -1 || !name)
            return std::nullopt;
        // The board starts from empty cells, and the loop below overwrites each of them.
        RecoveredEditing edited{Board{*name, EmptyBoardCells()}, *index};
        for (std::size_t i = 0; i < static_cast<std::size_t>(CellCount); ++i) {
            // The file format's letters, "a" .. "k", and nothing it would forgive.
            const char letter = parts[1][i];
            // Only "a" to "k" pass; anything else refuses the record rather than being mapped to a
            // default.
            if (letter < 'a' || letter > 'k')
                return std::nullopt;
            edited.board.cells[i] = static_cast<StoredCell>(LetterToCellCode(letter));
        }
        record.editing = std::move(edited);
    }
    return record;
}
