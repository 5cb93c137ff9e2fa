#include "core/file/SafeSave.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Describe(const std::string& action, const std::filesystem::path& path, int error)
{
    return action + " " + path.string() + ": " + std::strerror(error);
}

// Closes the descriptor and removes the temporary file unless the save went through.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!kept_)
            ::unlink(path_.c_str());
    }

    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }
    // Closes the file; errno tells why when it fails.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void Keep() { kept_ = true; }

private:
    int fd_;
    std::filesystem::path path_;
    bool kept_ = false;
};

// A new file beside the target, created exclusively so no other file is ever overwritten.
// Created with mode 0666 so that the umask applies as for any new file.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& path)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = target;
        path += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(random());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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

}  // namespace

SaveResult SaveFileSafely(const std::filesystem::path& target, std::string_view contents)
{
    std::filesystem::path tempPath;
    const int fd = CreateTemporaryBeside(target, tempPath);
    if (fd < 0)
        return SaveResult::Failure(Describe("Cannot create a file in", target.parent_path(), errno));
    TemporaryFile temp(fd, tempPath);

    // A file that replaces an earlier one keeps that file's permissions.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(temp.fd(), existing.st_mode & 07777);

    if (!WriteAll(temp.fd(), contents))
        return SaveResult::Failure(Describe("Cannot write", temp.path(), errno));
    if (::fsync(temp.fd()) != 0)
        return SaveResult::Failure(Describe("Cannot flush", temp.path(), errno));
    if (!temp.Close())
        return SaveResult::Failure(Describe("Cannot close", temp.path(), errno));
    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        return SaveResult::Failure(Describe("Cannot replace", target, errno));
    temp.Keep();
    SyncFolder(target.parent_path());
    return SaveResult::Success();
}
