// Instance locks on Windows: the file is kept open without sharing, so no other open of it
// succeeds, in this process or another, until the handle is closed; the system closes it when
// the process ends, however it ends.

#include "core/platform/Platform.h"

#include <windows.h>

namespace platform {

std::uint64_t CurrentProcessId()
{
    return ::GetCurrentProcessId();
}

InstanceLock::~InstanceLock()
{
    Release();
}

bool InstanceLock::Acquire(const std::filesystem::path& path)
{
    Release();
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    path_ = path;
    return true;
}

void InstanceLock::Release()
{
    if (handle_ == -1)
        return;
    // Marked for deletion through the open handle, which no other open could do meanwhile.
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    ::SetFileInformationByHandle(reinterpret_cast<HANDLE>(handle_), FileDispositionInfo, &disposition, sizeof disposition);
    ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = -1;
}

}  // namespace platform
