/*
 * Reads and writes whole files for the package tool, writing each failure to the given stream with
 * the system's error text. ReadWholeFile takes "-" to mean the given input stream. WriteWholeFile
 * writes into a temporary file beside the target and gives it the right permissions. It flushes
 * that file to disk and only then renames it over the target, so a failed write leaves the old
 * file in place.
 */
#include "tools/PackageFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>

namespace {

// The editor's message for a package it cannot open, in English, its line break kept.
constexpr const char* CannotOpenPackage = "Problem with opening the file occured.\nThe file is broken.";

std::string SystemError() { return std::strerror(errno); }

// A write may take only part of the bytes, so the loop continues from where it stopped. It retries
// a write a signal interrupted, and fails on any other error or on a write of zero bytes.
bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file gets the permissions any new file would get; a replaced one keeps its own.
mode_t ModeFor(const std::string& path)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and restored at once. With mask 022,
    // a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::optional<Zestaw> ReadPackageFile(const std::string& path, std::ostream& err)
{
    // FIXME: the package reader of src/file
    err << "brikko-pack: " << path << ": " << CannotOpenPackage << '\n';
    return std::nullopt;
}

bool WritePackageFile(const std::string& path, const Zestaw&, std::ostream& err)
{
    // FIXME: the package writer of src/file
    err << "brikko-pack: cannot write " << path << '\n';
    return false;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::istream& in, std::ostream& err)
{
    if (path == "-")
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    if (file)
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file || file.bad()) {
        err << "brikko-pack: cannot read " << path << ": " << SystemError() << '\n';
        return std::nullopt;
    }
    // An empty file is not an error; it yields an empty string.
    return bytes;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err)
{
    // mkstemp overwrites the six X characters in place, so temporary then holds the actual name
    // that rename and unlink use.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        err << "brikko-pack: cannot write " << path << ": " << SystemError() << '\n';
        return false;
    }
    const bool written = ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // errno is captured before close, which could overwrite it.
    const std::string writeError = written ? "" : SystemError();
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    // When writing succeeded but close or rename failed, errno still holds that later failure.
    err << "brikko-pack: cannot write " << path << ": " << (written ? SystemError() : writeError) << '\n';
    ::unlink(temporary.c_str());
    return false;
}
