#pragma once
// Reading a whole input file that may be anything a path can name: a FIFO with no writer,
// a device that never ends, a folder, a file too large to hold. Only regular files are
// read, and only up to a limit, so no input can block the reader or exhaust its memory.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "core/platform/Platform.h"

// Far beyond any real package (100,000 boards take 45 MB), yet small enough to hold.
inline constexpr std::uint64_t MaxInputFileSize = 256ull << 20;

enum class InputFailure {
    None,
    CannotOpen,  // the system refused: missing, no permission, ...
    NotRegularFile,  // a folder, FIFO, device or socket
    TooLarge,  // above the limit
    ReadFailed,  // opened, but reading failed part-way
};

struct InputBytes {
    std::string bytes;
    InputFailure failure = InputFailure::None;
    int systemError = 0;  // errno for CannotOpen and ReadFailed
    platform::FileKind kind = platform::FileKind::Regular;  // what NotRegularFile found
    std::string error;  // "cannot open: No such file or directory", "not a regular file (a folder)", ...

    bool Ok() const { return failure == InputFailure::None; }
};

// The whole file, refused when it holds more than `limit` bytes. The file is opened without
// blocking, so a FIFO is refused rather than waited on.
InputBytes ReadInputFile(const std::filesystem::path& path, std::uint64_t limit = MaxInputFileSize);
// At most the first `count` bytes of a regular file of any size.
InputBytes ReadInputFileStart(const std::filesystem::path& path, std::size_t count);
// Everything the stream holds (standard input, say), refused once it passes `limit` bytes.
InputBytes ReadInputStream(std::istream& in, std::uint64_t limit = MaxInputFileSize);
