// The command line and standard streams on POSIX systems, where arguments are bytes and
// already UTF-8 in any sane locale.

#include "core/platform/Platform.h"

#include <csignal>

#include <unistd.h>

namespace platform {

std::vector<std::string> CommandLineArguments(int argc, char* argv[])
{
    if (argc < 1)
        return {};
    return {argv + 1, argv + argc};
}

void PrepareStandardStreams()
{
    // A write past the file-size limit (ulimit -f) then fails with EFBIG and is reported like
    // any other write error, instead of the signal ending the process without a word.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool StandardOutputShowsColours()
{
    return ::isatty(STDOUT_FILENO) != 0;
}

}  // namespace platform
