/*
 * Dispatches the brikko-pack command line. Help and version are answered first. Otherwise the
 * first argument picks a command from a fixed table, the rest is parsed against that command's
 * syntax, and the command runs. Usage errors go to the error stream with a pointer to the matching
 * help and return ExitFailure. Running out of memory inside a command becomes a single line rather
 * than an escaping exception.
 */
#include "pack/PackTool.h"

#include <new>
#include <ostream>

#include "pack/Commands.h"
#include "pack/NameText.h"

#ifndef BRIKKO_VERSION
// Used when the build defines no version, so --version still prints a line.
#define BRIKKO_VERSION "unknown"
#endif

namespace {

const std::vector<Command>& AllCommands()
{
    // Built once, on first use. FindCommand returns pointers into this static vector, which stay
    // valid for the rest of the program. This order is also the order of the help listing.
    static const std::vector<Command> commands = {
        ShowCommand(), ExportCommand(), ImportCommand(), CheckCommand(), RenderCommand(), FieldCommand(),
    };
    return commands;
}

const Command* FindCommand(const std::string& name)
{
    // An exact, case-sensitive match on the name; any other word, an option such as -x included,
    // gives nullptr.
    for (const Command& command : AllCommands())
        if (command.syntax.name == name)
            return &command;
    return nullptr;
}

int ToolUsageError(const std::string& message, ToolStreams& streams)
{
    // The message may quote the user's arguments, so it is made printable before it reaches the
    // terminal.
    streams.err << "brikko-pack: " << PrintableText(message) << "\nTry 'brikko-pack --help'.\n";
    return ExitFailure;
}

}  // namespace

int UsageError(const CommandSyntax& syntax, const std::string& message, ToolStreams& streams)
{
    // Names the command and its usage line, so the hint points to that command's own help rather
    // than the tool's.
    streams.err << "brikko-pack " << syntax.name << ": " << PrintableText(message) << "\nUsage: " << UsageLine(syntax)
                << "\nTry 'brikko-pack " << syntax.name << " --help'.\n";
    return ExitFailure;
}

std::string PackToolHelp()
{
    std::string help = "brikko-pack shows, checks and converts board package files (*.dat).\n"
                       "\n"
                       "Usage: brikko-pack COMMAND ARGUMENTS...\n"
                       "       brikko-pack COMMAND --help\n"
                       "       brikko-pack --help | --version\n"
                       "\n"
                       "Commands:\n";
    constexpr std::size_t NameColumn = 10;
    for (const Command& command : AllCommands()) {
        const std::size_t name = command.syntax.name.size();
        // A name too long for the column still gets one blank before its summary.
        help += "  " + command.syntax.name + std::string(name < NameColumn ? NameColumn - name : 1, ' ') + command.syntax.summary
            + "\n";
    }
    help += "\n"
            "Exit status: 0 success; 1 check found a board that is not ok, or field decipher got\n"
            "an invalid value; 2 the input could not be read, bad JSON, a name that code page 1250\n"
            "cannot hold, an output that could not be written, out of memory, or bad usage.\n"
            "Nothing is written when a command fails, no output replaces its own input, and\n"
            "nothing larger than the 268435456 bytes brikko-pack reads is written.\n";
    return help;
}

int RunPackTool(const std::vector<std::string>& args, ToolStreams& streams)
{
    if (args.empty())
        return ToolUsageError("no command given", streams);
    const std::string& first = args.front();
    // Only the first argument is tested here, so a --help after a command name goes to that
    // command's parser.
    if (first == "-h" || first == "--help" || first == "help") {
        streams.out << PackToolHelp();
        return ExitOk;
    }
    if (first == "--version") {
        streams.out << "brikko-pack " << BRIKKO_VERSION << "\n";
        return ExitOk;
    }
    const Command* command = FindCommand(first);
    if (!command)
        return ToolUsageError("unknown command " + first, streams);

    // Only the arguments after the command name are parsed.
    const ParseResult parsed = ParseArguments(command->syntax, {args.begin() + 1, args.end()});
    // Tested before Ok(), so a requested help is printed even when the parse also reported an
    // error.
    if (parsed.arguments.helpRequested) {
        streams.out << CommandHelp(command->syntax);
        return ExitOk;
    }
    if (!parsed.Ok())
        return UsageError(command->syntax, parsed.error, streams);
    // Memory running out anywhere on a read or write path is one clear message, never the
    // exception's own text; what was being written stays as it was.
    try {
        return command->run(parsed.arguments, streams);
    } catch (const std::bad_alloc&) {
        streams.err << "brikko-pack " << command->syntax.name << ": out of memory\n";
        return ExitFailure;
    }
}
