/*
 * Translates Windows failures into errno values and answers what a path or handle names, for the
 * rest of the Windows platform code. OpenForInspection gives a handle that can be queried but not
 * read or written, and KindOfHandle then sorts that handle into regular file, folder, pipe, device
 * or other. Callers such as the file stamping and the safe save open with the first, classify with
 * the second, and report failures through ErrnoFromWindowsError.
 */
#include "core/platform/windows/WindowsSupport.h"

#include <cerrno>

namespace platform::windows {

int ErrnoFromWindowsError(DWORD error)
{
    // Several Windows errors fold into one errno value, so a caller that needs the exact cause
    // must still ask GetLastError.
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    // Sharing and lock violations read as EACCES: to the user, a file held open by another program
    // is simply not accessible.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_CURRENT_DIRECTORY: return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_PARAMETER: return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    case ERROR_PIPE_BUSY: return EBUSY;
    case ERROR_NOT_SUPPORTED: return ENOTSUP;
    // Every error not listed here reports as EIO.
    default: return EIO;
    }
}

// FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder, and the handle must be closed
// by the caller, as windows::Handle does.
HANDLE OpenForInspection(const std::filesystem::path& path)
{
    // No access asked for: this opens also what is in use or locked by others.
    return ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

FileKind KindOfHandle(HANDLE handle, std::uint64_t& size)
{
    // GetFileType tells a disk file from a pipe or a character device; only a disk file needs the
    // further query that separates folders.
    switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK: {
        BY_HANDLE_FILE_INFORMATION info{};
        // When the query fails, the result is Other and `size` is left as the caller set it.
        if (!::GetFileInformationByHandle(handle, &info))
            return FileKind::Other;
        if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            return FileKind::Folder;
        // The size is written only for a regular file, joined from two 32-bit halves: high 1 and
        // low 5 give 4294967301.
        size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        return FileKind::Regular;
    }
    case FILE_TYPE_PIPE: return FileKind::NamedPipe;
    case FILE_TYPE_CHAR: return FileKind::Device;
    default: return FileKind::Other;
    }
}

}  // namespace platform::windows
