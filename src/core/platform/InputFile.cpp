#include "core/platform/InputFile.h"

#include <algorithm>
#include <exception>
#include <istream>

#include "core/platform/Platform.h"

namespace {

constexpr std::size_t ChunkSize = 1 << 16;

InputBytes Failed(InputFailure failure, std::string error, int systemError = 0)
{
    InputBytes result;
    result.failure = failure;
    result.systemError = systemError;
    result.error = std::move(error);
    return result;
}

std::string TooLargeText(std::uint64_t size, std::uint64_t limit, bool atLeast)
{
    return std::string("too large: ") + (atLeast ? "more than " : "") + std::to_string(size) + " bytes, the limit is "
        + std::to_string(limit);
}

// Opens without blocking (a FIFO with no writer would otherwise wait forever), then lets
// through only a regular file.
InputBytes OpenRegular(const std::filesystem::path& path, platform::InputFile& file)
{
    if (const int error = file.Open(path); error != 0)
        return Failed(InputFailure::CannotOpen, "cannot open: " + platform::ErrorText(error), error);
    if (file.Kind() != platform::FileKind::Regular) {
        InputBytes refused =
            Failed(InputFailure::NotRegularFile,
                   std::string("not a regular file (") + platform::DescribeFileKind(file.Kind(), "not a file") + ")");
        refused.kind = file.Kind();
        return refused;
    }
    return {};
}

// Reads until the end or until `bytes` holds `count` bytes; 0, or the errno value of a
// failed read.
int ReadUpTo(platform::InputFile& file, std::string& bytes, std::size_t count)
{
    while (bytes.size() < count) {
        const std::size_t start = bytes.size();
        // Within the memory reserved for the file: a read past its end, which tells a file
        // that grew, must not double the buffer that holds it.
        const std::size_t room = bytes.capacity() > start ? bytes.capacity() - start : ChunkSize;
        const std::size_t want = std::min({ChunkSize, count - start, room});
        bytes.resize(start + want);
        int error = 0;
        const std::ptrdiff_t got = file.Read(bytes.data() + start, want, error);
        bytes.resize(start + static_cast<std::size_t>(got < 0 ? 0 : got));
        if (got < 0)
            return error;
        if (got == 0)
            break;
    }
    return 0;
}

InputBytes ReadOpened(const std::filesystem::path& path, std::uint64_t limit, bool refuseLarger)
{
    platform::InputFile file;
    InputBytes result = OpenRegular(path, file);
    if (!result.Ok())
        return result;
    const std::uint64_t size = file.size();
    if (refuseLarger && size > limit)
        return Failed(InputFailure::TooLarge, TooLargeText(size, limit, false));
    result.bytes.reserve(static_cast<std::size_t>(std::min(size, limit)) + 1);
    // One byte past the limit tells a file that grew while being read.
    const std::size_t wanted = static_cast<std::size_t>(refuseLarger ? limit + 1 : limit);
    if (const int error = ReadUpTo(file, result.bytes, wanted); error != 0)
        return Failed(InputFailure::ReadFailed, "cannot read: " + platform::ErrorText(error), error);
    if (refuseLarger && result.bytes.size() > limit)
        return Failed(InputFailure::TooLarge, TooLargeText(limit, limit, true));
    return result;
}

}  // namespace

InputBytes ReadInputFile(const std::filesystem::path& path, std::uint64_t limit)
{
    return ReadOpened(path, limit, true);
}

InputBytes ReadInputFileStart(const std::filesystem::path& path, std::size_t count)
{
    return ReadOpened(path, count, false);
}

InputBytes ReadInputStream(std::istream& in, std::uint64_t limit)
{
    InputBytes result;
    char chunk[ChunkSize];
    try {
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
            result.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
            if (result.bytes.size() > limit)
                return Failed(InputFailure::TooLarge, TooLargeText(limit, limit, true));
        }
    } catch (const std::exception& e) {
        return Failed(InputFailure::ReadFailed, std::string("cannot read: ") + e.what());
    }
    if (in.bad())
        return Failed(InputFailure::ReadFailed, "cannot read: the stream failed");
    return result;
}
