#pragma once
// What the Windows side of the platform layer shares: a handle that closes itself, wide
// paths, and Windows errors as errno values.

#include <cstdint>
#include <filesystem>
#include <string>

#include <windows.h>

#include "core/platform/Platform.h"

namespace platform::windows {

class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE handle) : handle_(handle) { }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }

    HANDLE get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    void Reset(HANDLE handle)
    {
        Close();
        handle_ = handle;
    }
    // Closes now; false when closing failed (GetLastError tells why).
    bool Close()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle == INVALID_HANDLE_VALUE || handle == nullptr || ::CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The nearest errno value to a Windows error, so messages read as on other systems.
int ErrnoFromWindowsError(DWORD error);
inline int LastErrno()
{
    return ErrnoFromWindowsError(::GetLastError());
}

// Opens whatever the path names, a folder too, without reading or writing it: for asking
// what it is. Links are followed.
HANDLE OpenForInspection(const std::filesystem::path& path);

// What the open handle is; for a regular file also its size. Other when it cannot tell.
FileKind KindOfHandle(HANDLE handle, std::uint64_t& size);

}  // namespace platform::windows
