// export: the package as JSON.

#include <ostream>

#include "pack/Commands.h"
#include "pack/PackageFiles.h"
#include "pack/PackageJson.h"

namespace {

int RunExport(const ParsedArguments& args, ToolStreams& streams)
{
    // With no --output, the JSON goes to standard output, which is named "-".
    const std::string output = args.Value("--output").value_or("-");
    // Checked before anything is read, so an output that is the input itself is refused before it
    // could be overwritten.
    if (!OutputSparesInput("export", args.operands[0], output, streams.err))
        return ExitFailure;
    LoadWarnings warnings;
    const std::optional<Package> package = ReadPackageFile(args.operands[0], streams.err, &warnings);
    if (!package)
        return ExitFailure;
    // Warnings about the file are reported but do not stop the export. Only an unreadable package
    // or a failed write gives ExitFailure.
    ReportUncleanPackage("export", args.operands[0], warnings, streams.err);
    return WriteOutput(output, PackageToJson(*package), streams) ? ExitOk : ExitFailure;
}

}  // namespace

Command ExportCommand()
{
    // The one option is optional and takes a value, so UsageLine shows it in brackets.
    return {{"export",
             {"FILE.dat"},
             {{"-o", "--output", "OUT.json", "write the JSON into OUT.json (- for standard output, the default)"}},
             "the package as JSON",
             "Writes the package as JSON (UTF-8, names converted from code page 1250):\n"
             "  {\"name\": \"...\", \"author\": \"...\",\n"
             "   \"boards\": [{\"name\": \"...\", \"rows\": [\"abcdefghij\", ... ten rows]}]}\n"
             "Each row holds one letter per column 1 ... 10, row 1 first: \"a\" ... \"j\" are\n"
             "colours 1 ... 10, \"k\" is an empty cell. 'import' turns this back into a package.\n"
             "OUT.json is refused when it is FILE.dat itself (also through a link).\n"},
            RunExport};
}
