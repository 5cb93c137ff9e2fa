// brikko-pack: the command-line companion of the board-package editor.

#include <cstdlib>
#include <iostream>
#include <string>

#include "core/platform/Platform.h"
#include "pack/PackTool.h"

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    platform::PrepareStandardStreams();
    // Colours only for a person at a terminal; NO_COLOR and TERM=dumb turn them off.
    const char* term = std::getenv("TERM");
    const bool colour =
        platform::StandardOutputShowsColours() && !std::getenv("NO_COLOR") && !(term && std::string(term) == "dumb");
    ToolStreams streams{std::cin, std::cout, std::cerr, colour};
    const int status = RunPackTool(platform::CommandLineArguments(argc, argv), streams);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "brikko-pack: cannot write to standard output\n";
        return ExitFailure;
    }
    return status;
}
