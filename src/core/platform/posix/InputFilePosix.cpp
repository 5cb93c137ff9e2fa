// Reading files on POSIX systems: open(2) without blocking, fstat(2), read(2).

#include "core/platform/Platform.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FileKind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::NamedPipe;
    // Character and block devices both count as Device. Any type not tested here becomes Other.
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& path)
{
    struct stat info { };
    // stat follows symbolic links, so a link and the file it names share one identity. A dangling
    // link gives nothing.
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<FileStamp> StampFile(const std::filesystem::path& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    // The time is in nanoseconds since the epoch. For example, 2 s and 500 ns give 2'000'000'500,
    // so two writes within one second still get different stamps.
    const std::int64_t modified =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return FileStamp{static_cast<std::uint64_t>(info.st_size), modified,
                     FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)}};
}

InputFile::~InputFile()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
}

int InputFile::Open(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    // The descriptor is stored before fstat, so the destructor closes it even when fstat fails and
    // kind_ stays Other.
    handle_ = fd;
    struct stat info { };
    if (::fstat(fd, &info) != 0)
        return errno;
    kind_ = KindOf(info.st_mode);
    // Only a regular file gets a size; for any other kind size_ stays 0. A non-regular file keeps
    // O_NONBLOCK, so reading it with no data waiting fails with EAGAIN.
    if (kind_ == FileKind::Regular) {
        // Reads of a regular file do not block anyway; the flag only served the open.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        size_ = static_cast<std::uint64_t>(info.st_size);
    }
    return 0;
}

std::ptrdiff_t InputFile::Read(char* buffer, std::size_t count, int& error)
{
    // A read interrupted by a signal (EINTR) is retried. Any other failure returns -1 with errno
    // copied into `error`. A short count is returned as it is, so callers loop until 0.
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle_), buffer, count);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error = errno;
            return -1;
        }
    }
}

}  // namespace platform
