// Reading files on Windows: CreateFileW by wide path, ReadFile.

#include "core/platform/Platform.h"

#include <algorithm>
#include <climits>

#include "core/platform/windows/WindowsSupport.h"

namespace platform {

namespace {

// The handle is stored as an integer in InputFile, with -1 meaning none, and is cast back here for
// each API call.
HANDLE AsHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

// The identity is the volume serial number plus the 64-bit file index, so two paths reaching one
// file give equal identities; nothing is returned when the open or the query fails.
std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& path)
{
    const windows::Handle handle(windows::OpenForInspection(path));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle.Valid() || !::GetFileInformationByHandle(handle.get(), &info))
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::optional<FileStamp> StampFile(const std::filesystem::path& path)
{
    const windows::Handle handle(windows::OpenForInspection(path));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle.Valid() || !::GetFileInformationByHandle(handle.get(), &info))
        return std::nullopt;
    const auto join = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
    // `modified` is the raw FILETIME last-write value, in 100-nanosecond ticks since 1601, not in
    // seconds.
    return FileStamp{join(info.nFileSizeHigh, info.nFileSizeLow),
                     static_cast<std::int64_t>(join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)),
                     FileIdentity{info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow)}};
}

InputFile::~InputFile()
{
    if (handle_ != -1)
        ::CloseHandle(AsHandle(handle_));
}

int InputFile::Open(const std::filesystem::path& path)
{
    // Others may go on writing or even delete the file meanwhile, as on other systems.
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is refused as a folder
    // rather than as "access denied".
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Failure is reported as an errno value, and handle_ stays -1 so the destructor closes
    // nothing.
    if (handle == INVALID_HANDLE_VALUE)
        return windows::LastErrno();
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    // A folder opens successfully here; kind_ records what was opened, so refusing it is left to
    // the caller, and size_ is set only for a regular file.
    kind_ = windows::KindOfHandle(handle, size_);
    return 0;
}

std::ptrdiff_t InputFile::Read(char* buffer, std::size_t count, int& error)
{
    DWORD got = 0;
    // The request is capped at INT_MAX, so a larger count reads less and the count returned always
    // fits.
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(count, INT_MAX));
    if (!::ReadFile(AsHandle(handle_), buffer, want, &got, nullptr)) {
        // A pipe whose writer has closed reports ERROR_BROKEN_PIPE; like ERROR_HANDLE_EOF it means
        // end of input, returned as 0 rather than an error.
        if (::GetLastError() == ERROR_HANDLE_EOF || ::GetLastError() == ERROR_BROKEN_PIPE)
            return 0;
        error = windows::LastErrno();
        return -1;
    }
    return static_cast<std::ptrdiff_t>(got);
}

}  // namespace platform
