// The safe save on POSIX systems: an unnamed temporary file (O_TMPFILE) that is linked in
// and renamed over the target once complete, or a named one where the filesystem lacks that.

#include "core/platform/SafeSave.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif

namespace {

// As many links as the system itself follows before it reports a loop.
constexpr int MaxLinkHops = 40;

platform::FileKind KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return platform::FileKind::Folder;
    if (S_ISFIFO(mode))
        return platform::FileKind::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return platform::FileKind::Device;
    if (S_ISSOCK(mode))
        return platform::FileKind::Socket;
    return platform::FileKind::Other;
}

// Closes the descriptor and, for a named temporary file, removes it unless it was renamed
// into place.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.empty())
            ::unlink(name_.c_str());
    }

    int Fd() const { return fd_; }
    void Adopt(int fd) { fd_ = fd; }
    // The name the file has in the folder, once it has one; removed on the way out.
    void Named(std::filesystem::path name) { name_ = std::move(name); }
    const std::filesystem::path& Name() const { return name_; }
    // Closes the file; errno tells why when it fails.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void Keep() { name_.clear(); }

private:
    int fd_ = -1;
    std::filesystem::path name_;
};

std::filesystem::path TemporaryName(const std::filesystem::path& target, std::random_device& random)
{
    return TemporaryNameBeside(target, ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(random()));
}

// Calls `make` with fresh names until one is not taken yet; the call's result, or -1.
template <typename Make> int WithFreshName(const std::filesystem::path& target, std::filesystem::path& name, Make make)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(target, random);
        const int result = make(name);
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1;
}

// A file in the folder that has no name yet: -1 with errno set when the system or the
// filesystem cannot make one (EOPNOTSUPP, EISDIR or EINVAL) or the folder refuses.
int CreateUnnamed(const std::filesystem::path& folder)
{
#ifdef O_TMPFILE
    return ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    static_cast<void>(folder);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

bool UnnamedUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives the complete unnamed file a temporary name beside the target.
bool LinkIn(TemporaryFile& temp, const std::filesystem::path& target)
{
    const std::string self = "/proc/self/fd/" + std::to_string(temp.Fd());
    std::filesystem::path name;
    const int linked = WithFreshName(target, name, [&](const std::filesystem::path& candidate) {
        int result = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
#ifdef AT_EMPTY_PATH
        // Without /proc mounted the descriptor itself can be linked, given the privilege.
        if (result != 0 && errno == ENOENT)
            result = ::linkat(temp.Fd(), "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH);
#endif
        return result;
    });
    if (linked != 0)
        return false;
    temp.Named(name);
    return true;
}

bool WriteAll(int fd, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename itself is made durable by flushing the folder; a failure here does not undo
// the save, so it is ignored.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Whether the process may write the existing file, as the shell's "> file" asks: root passes
// any permission check, so for root the mode bits themselves decide (a file nobody may write
// stays read-only); everyone else asks the system, which also knows ACLs and read-only
// filesystems. 0, or the errno value of the refusal.
int WriteRefusal(const std::filesystem::path& file, const struct stat& existing)
{
    if (::geteuid() == 0)
        return (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 ? 0 : EACCES;
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// The extended attributes of `from` (ACLs, labels, user attributes) onto the new file, each
// as far as the filesystem and the process's privileges allow.
void CopyExtendedAttributes(const std::filesystem::path& from, int to)
{
#ifdef __linux__
    const ssize_t listed = ::listxattr(from.c_str(), nullptr, 0);
    if (listed <= 0)
        return;
    std::string names(static_cast<std::size_t>(listed), '\0');
    const ssize_t length = ::listxattr(from.c_str(), names.data(), names.size());
    if (length <= 0)
        return;
    names.resize(static_cast<std::size_t>(length));
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.c_str() + at;
        at += std::strlen(name) + 1;
        const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
        if (size < 0)
            continue;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::getxattr(from.c_str(), name, value.data(), value.size());
        if (got >= 0)
            ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0);
    }
#else
    static_cast<void>(from);
    static_cast<void>(to);
#endif
}

// What belongs to the replaced file, given to the new one where the system allows: owner and
// group first (changing them may clear set-user-ID bits), then the permission bits, then the
// extended attributes. Failures are ignored: an ordinary user cannot give a file away.
void KeepWhatBelongsToTheFile(const std::filesystem::path& file, const struct stat& existing, int fd)
{
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0)
        static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), existing.st_gid));
    ::fchmod(fd, existing.st_mode & 07777);
    CopyExtendedAttributes(file, fd);
}

// fsync, or the error a test asks for in its place.
int FlushToDisk(int fd, const SaveOptions& options)
{
    if (options.simulatedFlushError != 0)
        return options.simulatedFlushError;
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

bool ResolveSaveTarget(const std::filesystem::path& target, std::filesystem::path& resolved)
{
    resolved = target;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat info { };
        if (::lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;  // not there yet, or the file itself
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(resolved.c_str(), buffer, sizeof buffer);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
            if (length >= 0)
                errno = ENAMETOOLONG;
            return false;
        }
        const std::filesystem::path link(std::string(buffer, static_cast<std::size_t>(length)));
        resolved = link.is_absolute() ? link : resolved.parent_path() / link;
    }
    errno = ELOOP;
    return false;
}

SaveResult SaveFileSafely(const std::filesystem::path& target, std::string_view contents, SaveOptions options)
{
    std::filesystem::path file;
    if (!ResolveSaveTarget(target, file))
        return SaveResult::Failed(SaveStep::FollowLink, target.string(), errno);
    const std::filesystem::path folder = file.parent_path();

    // A file that replaces an earlier one keeps that file's permissions; anything but a
    // regular file is left alone.
    struct stat existing { };
    const bool exists = ::stat(file.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return SaveResult::Failed(SaveStep::ReplaceOther, file.string(), 0, KindOf(existing.st_mode));
    if (exists)
        if (const int refusal = WriteRefusal(file, existing); refusal != 0)
            return SaveResult::Failed(refusal == EACCES ? SaveStep::ReplaceReadOnly : SaveStep::Replace, file.string(), refusal);

    TemporaryFile temp;
    bool unnamed = false;
    if (options.unnamedTemporary) {
        temp.Adopt(CreateUnnamed(folder));
        unnamed = temp.Fd() >= 0;
        if (!unnamed && !UnnamedUnsupported(errno))
            return SaveResult::Failed(SaveStep::CreateTemporary, folder.string(), errno);
    }
    if (!unnamed) {
        std::filesystem::path name;
        // Created exclusively so no other file is ever overwritten, with mode 0666 so that
        // the umask applies as for any new file.
        temp.Adopt(WithFreshName(file, name, [](const std::filesystem::path& candidate) {
            return ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        }));
        if (temp.Fd() < 0)
            return SaveResult::Failed(SaveStep::CreateTemporary, folder.string(), errno);
        temp.Named(name);
    }

    if (exists)
        KeepWhatBelongsToTheFile(file, existing, temp.Fd());
    if (!WriteAll(temp.Fd(), contents))
        return SaveResult::Failed(SaveStep::Write, file.string(), errno);
    if (const int error = FlushToDisk(temp.Fd(), options); error != 0)
        return SaveResult::Failed(SaveStep::Flush, file.string(), error);
    // Linking needs /proc (or a privilege); without it the named way still works.
    if (unnamed && !LinkIn(temp, file)) {
        SaveOptions named = options;
        named.unnamedTemporary = false;
        return SaveFileSafely(target, contents, named);
    }
    if (!temp.Close())
        return SaveResult::Failed(SaveStep::Close, file.string(), errno);
    if (::rename(temp.Name().c_str(), file.c_str()) != 0)
        return SaveResult::Failed(SaveStep::Replace, file.string(), errno);
    temp.Keep();
    SyncFolder(folder);
    return SaveResult::Success();
}
