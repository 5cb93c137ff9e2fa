/*
 * Reads a whole file, the start of a file, or a stream into memory under a byte limit, and reports
 * any failure as an InputBytes with a failure kind, a message and, where there is one, the errno
 * value. For paths, OpenRegular opens the file and lets only a regular file through, giving its
 * size at that moment. ReadOpened then reads in chunks through ReadUpTo, while a Descriptor closes
 * the file on every return. ReadInputStream applies the same limit to an istream instead.
 */
#include "core/file/InputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <istream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Largest amount asked of each read call; ReadInputStream also uses it as the size of its stack
// buffer, 64 KiB.
constexpr std::size_t ChunkSize = 1 << 16;

InputBytes Failed(InputFailure failure, std::string error, int systemError = 0)
{
    InputBytes result;
    result.failure = failure;
    result.systemError = systemError;
    result.error = std::move(error);
    return result;
}

const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a file";
}

// For example, (10, 5, false) gives "too large: 10 bytes, the limit is 5". Callers pass the limit
// as the size with atLeast set when reading stopped past the limit, because the real size is then
// unknown.
std::string TooLargeText(std::uint64_t size, std::uint64_t limit, bool atLeast)
{
    return std::string("too large: ") + (atLeast ? "more than " : "") + std::to_string(size) + " bytes, the limit is "
        + std::to_string(limit);
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Opens without blocking (a FIFO with no writer would otherwise wait forever), then lets
// through only a regular file; `size` is its size at that moment.
InputBytes OpenRegular(const std::filesystem::path& path, int& fd, std::uint64_t& size)
{
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        return Failed(InputFailure::CannotOpen, std::string("cannot open: ") + std::strerror(error), error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        return Failed(InputFailure::CannotOpen, std::string("cannot open: ") + std::strerror(error), error);
    }
    if (!S_ISREG(info.st_mode))
        return Failed(InputFailure::NotRegularFile, std::string("not a regular file (") + KindOf(info.st_mode) + ")");
    // Reads of a regular file do not block anyway; the flag only served the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = static_cast<std::uint64_t>(info.st_size);
    return {};
}

// Reads until the end or until `bytes` holds `count` bytes.
bool ReadUpTo(int fd, std::string& bytes, std::size_t count)
{
    // Returns false only on a read error other than EINTR, leaving errno from that read for the
    // caller. An early end of file still returns true, with fewer bytes than asked.
    while (bytes.size() < count) {
        const std::size_t start = bytes.size();
        const std::size_t want = std::min(ChunkSize, count - start);
        // The string is grown before each read so the bytes land directly in it, then trimmed back
        // to what was actually read.
        bytes.resize(start + want);
        const ssize_t got = ::read(fd, bytes.data() + start, want);
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        bytes.resize(start + static_cast<std::size_t>(got < 0 ? 0 : got));
        if (got < 0)
            return false;
        if (got == 0)
            break;
    }
    return true;
}

InputBytes ReadOpened(const std::filesystem::path& path, std::uint64_t limit, bool refuseLarger)
{
    int rawFd = -1;
    std::uint64_t size = 0;
    InputBytes result = OpenRegular(path, rawFd, size);
    // Wrapped before the ok check so that a descriptor already open when fstat or the regular-file
    // check fails is still closed. rawFd stays -1 when open itself failed.
    const Descriptor fd(rawFd);
    if (!result.ok())
        return result;
    if (refuseLarger && size > limit)
        return Failed(InputFailure::TooLarge, TooLargeText(size, limit, false));
    // Capped by the limit so that a huge reported size never reserves more than will be read.
    result.bytes.reserve(static_cast<std::size_t>(std::min(size, limit)));
    // One byte past the limit tells a file that grew while being read.
    const std::size_t wanted = static_cast<std::size_t>(refuseLarger ? limit + 1 : limit);
    if (!ReadUpTo(fd.get(), result.bytes, wanted)) {
        // Saved at once, before any other call can overwrite errno.
        const int error = errno;
        return Failed(InputFailure::ReadFailed, std::string("cannot read: ") + std::strerror(error), error);
    }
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
        // A short final read fails the stream, yet gcount still holds those bytes, so the last
        // partial chunk is kept.
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
            result.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
            // Checked after each chunk, so at most one chunk past the limit is held before
            // refusing.
            if (result.bytes.size() > limit)
                return Failed(InputFailure::TooLarge, TooLargeText(limit, limit, true));
        }
    } catch (const std::exception& e) {
        return Failed(InputFailure::ReadFailed, std::string("cannot read: ") + e.what());
    }
    // End of input also sets failbit; only badbit means the stream itself failed.
    if (in.bad())
        return Failed(InputFailure::ReadFailed, "cannot read: the stream failed");
    return result;
}
