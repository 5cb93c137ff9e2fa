// import: a package from JSON, written with the editor's own writer.

#include <ostream>

#include "core/model/BoardVerdict.h"
#include "pack/Commands.h"
#include "pack/NameText.h"
#include "pack/PackageFiles.h"
#include "pack/PackageJson.h"
#include "pack/VerdictText.h"

namespace {

// The package is written as it is; a board the editor would refuse only earns a warning,
// so work in progress can be kept in a package too.
void WarnAboutBoards(const Package& package, std::ostream& err)
{
    for (std::size_t i = 0; i < package.boards.size(); ++i) {
        const Board& board = package.boards[i];
        // Uses the same CheckBoard as check, so the warning shows the verdict check would give for
        // this board.
        const BoardVerdict verdict = CheckBoard(board.cells);
        if (!verdict.Ok())
            err << "brikko-pack import: warning: board " << i << " \"" << PrintableName(board.name)
                << "\": " << DescribeVerdict(verdict) << '\n';
    }
}

int RunImport(const ParsedArguments& args, ToolStreams& streams)
{
    const std::string& input = args.operands[0];
    // Dereferencing is sound because --output is marked required, so ParseArguments refuses a
    // command line without it before this runs. The check comes first, so the input is never read
    // when the output would replace it.
    if (!OutputSparesInput("import", input, *args.Value("--output"), streams.err))
        return ExitFailure;
    // Given the input stream so that an IN.json of "-" is read from standard input.
    const std::optional<std::string> text = ReadWholeFile(input, streams.in, streams.err);
    if (!text)
        return ExitFailure;
    const JsonPackage parsed = PackageFromJson(*text);
    // Bad JSON or a row or name that cannot be held stops the import here, before anything is
    // written.
    if (!parsed.package) {
        streams.err << "brikko-pack import: " << PrintablePath(input) << ": " << parsed.error << '\n';
        return ExitFailure;
    }
    // Board warnings are printed before the write and never change the exit status.
    WarnAboutBoards(*parsed.package, streams.err);
    return WritePackageOutput(*args.Value("--output"), *parsed.package, streams) ? ExitOk : ExitFailure;
}

}  // namespace

Command ImportCommand()
{
    // The trailing true makes --output required, which RunImport relies on when it dereferences
    // the option's value.
    return {{"import",
             {"IN.json"},
             {{"-o", "--output", "OUT.dat", "the package file to write (- for standard output)", true}},
             "a package file from JSON",
             "Writes the package that IN.json describes (the layout 'export' writes) into\n"
             "OUT.dat, with the same writer as the editor; OUT.dat is replaced only once the\n"
             "new file is complete; a link is followed and the file it names replaced. IN.json\n"
             "may be - for standard input, OUT.dat - for standard output.\n"
             "A board that is empty or breaks the colour rules is written all the same, with a\n"
             "warning on standard error. A row that is not ten letters \"a\" ... \"k\", a name\n"
             "that code page 1250 cannot hold, or bad JSON stops the import: nothing is\n"
             "written. So does a package file that would be larger than the 268435456 bytes\n"
             "brikko-pack and the editor read, and an OUT.dat that is IN.json itself. Names\n"
             "may be of any length, as in the files the editor reads.\n"},
            RunImport};
}
