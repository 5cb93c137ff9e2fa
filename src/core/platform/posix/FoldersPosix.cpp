// The per-user settings folder on POSIX systems, as the XDG base directories name it, and the
// user's locale from the environment.

#include "core/platform/Platform.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

// The home folder: $HOME, or the password database's entry of the user when $HOME is unset
// (a service or a cleaned environment). Only an absolute folder counts: anything else would
// put files below whatever folder the program was started in.
std::filesystem::path HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir == '/')
        return user->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path UserConfigFolder()
{
    // A relative $XDG_CONFIG_HOME is invalid and ignored, as the XDG rules require.
    if (const char* configHome = std::getenv("XDG_CONFIG_HOME"); configHome && *configHome == '/')
        return configHome;
    if (const std::filesystem::path home = HomeFolder(); !home.empty())
        return home / ".config";
    return {};
}

std::filesystem::path UserStateFolder()
{
    if (const char* stateHome = std::getenv("XDG_STATE_HOME"); stateHome && *stateHome == '/')
        return stateHome;
    if (const std::filesystem::path home = HomeFolder(); !home.empty())
        return home / ".local" / "state";
    return {};
}

std::string UserLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

}  // namespace platform
