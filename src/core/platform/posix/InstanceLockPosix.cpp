// Instance locks on POSIX systems: flock(2) on a file of the lock's own. A flock belongs to the
// open file, so a second open in the same process is refused too, and the system lets go of
// it when the process ends, a kill included.

#include "core/platform/Platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

std::uint64_t CurrentProcessId()
{
    return static_cast<std::uint64_t>(::getpid());
}

InstanceLock::~InstanceLock()
{
    Release();
}

bool InstanceLock::Acquire(const std::filesystem::path& path)
{
    Release();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    handle_ = fd;
    path_ = path;
    return true;
}

void InstanceLock::Release()
{
    if (handle_ == -1)
        return;
    // Removed while still locked, so that no other process can lock the name in between and
    // then lose its file.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    ::close(static_cast<int>(handle_));
    handle_ = -1;
}

}  // namespace platform
