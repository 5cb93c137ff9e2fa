#pragma once
// The package file: an XML document whose every value is enciphered on its own.
//
//   <Zestaw>
//     <NameZ>, <Autor>, <Il> (board count)
//     <Plan0> ... <Plan{n-1}>, each with <Nm> (board name) and <W1> ... <W10> (rows of
//     ten letters "a" .. "k", one per column from the left)
//
// Element names are matched without regard to case, the first of equal names wins, and
// elements the format does not know are ignored.
//
// Reading is lenient, as it must be for files other programs wrote: a short row is padded
// with empty cells and a long one cut, letters other than "a" .. "k" read as empty cells,
// Base64 characters outside the alphabet count as zero bits, a name that cannot be
// deciphered reads as empty, boards past the count and repeated elements are ignored. A
// caller that wants to know collects these as LoadWarnings; what is loaded is the same.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/Platform.h"
#include "core/platform/SafeSave.h"
#include "core/model/Package.h"

// Why a load failed.
enum class LoadError {
    None,
    CannotOpen,  // the system's reason in the message
    NotRegularFile,  // a folder, FIFO, device
    TooLarge,  // above MaxInputFileSize
    TooManyElements,  // more XML elements than the reader holds for a file of its size
    OutOfMemory,  // within the limits, but the system would not give the memory to read it
    NotAPackage,  // no package element at all: another kind of file
    Broken,  // a package, but a needed value is missing or unreadable; the message says where
};

struct LoadResult {
    LoadError error = LoadError::None;
    std::string message;  // "cannot open: No such file or directory", "broken package: board 3 ..."
    int systemError = 0;  // the errno value when the system refused to open or read the file
    platform::FileKind fileKind = platform::FileKind::Regular;  // what NotRegularFile found

    bool Ok() const { return error == LoadError::None; }
    explicit operator bool() const { return Ok(); }
    static LoadResult Failure(LoadError error, std::string message, int systemError = 0,
                              platform::FileKind fileKind = platform::FileKind::Regular)
    {
        return {error, std::move(message), systemError, fileKind};
    }
};

// A warning quotes no more of a value than this many bytes, which is more than any report
// shows; the value's whole length is kept beside it. A value of millions of bytes is not
// copied for a warning.
inline constexpr std::size_t MaxWarningValueBytes = 64;

// A value quoted in a message (the reader's failures, brikko-pack's messages and reports)
// shows its first this many bytes and names its whole length when it is longer: enough to
// recognise it, short enough to keep the message on a line.
inline constexpr std::size_t MaxQuotedValueBytes = 32;
static_assert(MaxQuotedValueBytes <= MaxWarningValueBytes, "a warning keeps as much of a value as a message quotes");

// Something the reader forgave.
struct LoadWarning {
    int board = -1;  // the board's index; -1 for the package itself
    std::string element;  // the element concerned: "NameZ", "W3", "Plan12"
    // What it holds, as 8-bit text, when that tells something: its first MaxWarningValueBytes
    // bytes, and its whole length in valueBytes.
    std::optional<std::string> value;
    std::size_t valueBytes = 0;
    std::string problem;  // what was wrong and what the reader made of it
};

// The reader keeps this many warnings in full and only counts those after them, so that a
// file of millions of small irregularities takes no more memory to read than a clean file.
inline constexpr std::size_t MaxKeptWarnings = 500;

// The irregularities the reader forgave: the first MaxKeptWarnings in the order found, and
// how many more there were.
struct LoadWarnings {
    std::vector<LoadWarning> kept;
    std::size_t notKept = 0;

    std::size_t Count() const { return kept.size() + notKept; }
    bool Empty() const { return Count() == 0; }
};

// What a load gives: the package when the whole file was read, why not otherwise, and the
// irregularities the reader forgave on the way (only when they were asked for).
struct PackageLoad {
    std::optional<Package> package;
    LoadResult result;
    LoadWarnings warnings;
};

enum class LoadDetail {
    PackageOnly,  // the editor: nothing is spent on looking for irregularities
    WithWarnings,  // brikko-pack: what was forgiven, as LoadWarnings
};

// Reads the package in the file: only a regular file up to MaxInputFileSize, read once and
// parsed in place. Never throws; running out of memory is a failure like any other.
PackageLoad LoadPackageFile(const std::filesystem::path& fileName, LoadDetail detail = LoadDetail::PackageOnly);
// The same for the bytes of a file, which the reader keeps and parses in place.
PackageLoad LoadPackageFromBytes(std::string bytes, LoadDetail detail = LoadDetail::PackageOnly);

// The whole file for `package`: an XML declaration, then the elements above, one TAB per
// level of indentation, CR LF line ends, every value through EncipherField.
std::string PackageFileText(const Package& package);
SaveResult WritePackage(std::ostream& out, const Package& package);
// Writes the file atomically: on failure an earlier file at `fileName` stays as it was.
SaveResult SavePackageFile(const std::filesystem::path& fileName, const Package& package);
