#pragma once
// What every brikko-pack command is: its command line (for parsing and --help) and one
// function that runs it against swappable streams, so tests run commands in-process.

#include <functional>
#include <iosfwd>

#include "pack/Arguments.h"

// Exit statuses shared by all commands.
enum ExitStatus : int {
    ExitOk = 0,
    ExitNotOk = 1,  // check found a board that is not ok; field decipher got an invalid value
    ExitFailure = 2,  // unreadable input, bad JSON, a name code page 1250 cannot hold, bad usage
};

struct ToolStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool colourOut = false;  // standard output is a terminal that shows 24-bit colours
};

struct Command {
    CommandSyntax syntax;
    // Runs the command once its command line has been accepted.
    std::function<int(const ParsedArguments&, ToolStreams&)> run;
};

// Reports bad usage of a command on err (with a pointer to its help); returns ExitFailure.
int UsageError(const CommandSyntax& syntax, const std::string& message, ToolStreams& streams);
