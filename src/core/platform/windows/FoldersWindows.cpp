// The per-user settings folder on Windows, the roaming application data folder (%APPDATA%), and
// the user's locale.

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

std::filesystem::path UserStateFolder()
{
    if (const wchar_t* localAppData = ::_wgetenv(L"LOCALAPPDATA"); localAppData && *localAppData)
        return localAppData;
    PWSTR folder = nullptr;
    std::filesystem::path result;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK)
        result = folder;
    ::CoTaskMemFree(folder);
    return result;
}

// The variables first, as elsewhere: a shell or Wine may carry them, and they let a user or a
// test choose.
std::string UserLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) <= 0)
        return {};
    std::string ascii;
    for (const wchar_t* c = name; *c; ++c)
        ascii += *c < 0x80 ? static_cast<char>(*c) : '?';
    return ascii;
}

}  // namespace platform
