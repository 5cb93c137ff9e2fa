// The per-user settings folder on POSIX systems, as the XDG base directories name it.

#include "core/platform/Platform.h"

#include <cstdlib>

namespace platform {

std::filesystem::path UserConfigFolder()
{
    // A relative $XDG_CONFIG_HOME is invalid and ignored, as the XDG rules require.
    if (const char* configHome = std::getenv("XDG_CONFIG_HOME"); configHome && *configHome == '/')
        return configHome;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config";
    return {};
}

}  // namespace platform
