// brikko-pack: the command-line companion of the board-package editor.

#include <csignal>

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "pack/PackTool.h"

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    // A write past the file-size limit (ulimit -f) then fails with EFBIG and is reported like
    // any other write error, instead of the signal ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // Colours only for a person at a terminal; NO_COLOR and TERM=dumb turn them off.
    const char* term = std::getenv("TERM");
    const bool colour = isatty(STDOUT_FILENO) && !std::getenv("NO_COLOR") && !(term && std::string(term) == "dumb");
    ToolStreams streams{std::cin, std::cout, std::cerr, colour};
    const int status = RunPackTool({argv + 1, argv + argc}, streams);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "brikko-pack: cannot write to standard output\n";
        return ExitFailure;
    }
    return status;
}
