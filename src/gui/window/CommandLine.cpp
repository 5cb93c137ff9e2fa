/*
 * Returns the package path from the arguments: the first non-empty, non-option one, made absolute
 * and normalized.
 */
#include "gui/window/CommandLine.h"

#include "core/platform/Platform.h"

std::filesystem::path PackageFileArgument(const std::vector<std::string>& arguments)
{
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        // After "--", only empty arguments are skipped: {"-x", "--", "-a.dat"} gives "-a.dat".
        if (argument.empty() || (!optionsEnded && argument.front() == '-'))
            continue;
        std::error_code ignored;
        const std::filesystem::path path = platform::PathFromUtf8(argument);
        const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
        // A failed absolute() yields an empty path, so the given path is used instead.
        return (absolute.empty() ? path : absolute).lexically_normal();
    }
    return {};
}
