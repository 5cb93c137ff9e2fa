// The per-user settings folder on Windows: the roaming application data folder, %APPDATA%.

#include "core/platform/Platform.h"

#include <cstdlib>

#include <windows.h>
// After windows.h, which it builds on.
#include <shlobj.h>

namespace platform {

std::filesystem::path UserConfigFolder()
{
    // The variable first, so that it can be pointed elsewhere as on other systems.
    if (const wchar_t* appData = ::_wgetenv(L"APPDATA"); appData && *appData)
        return appData;
    PWSTR folder = nullptr;
    std::filesystem::path result;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK)
        result = folder;
    ::CoTaskMemFree(folder);
    return result;
}

}  // namespace platform
