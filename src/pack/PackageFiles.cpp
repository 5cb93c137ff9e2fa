/*
 * Wraps the package and byte readers and the saving writers for the commands. Each failure becomes
 * one brikko-pack line on the error stream, with the path made printable. The writers refuse an
 * empty name first, then refuse raw bytes above MaxInputFileSize, and take "-" to mean standard
 * output. A package bound for standard output is rendered into memory first, so a failed render
 * writes nothing there. OutputSparesInput compares two paths as files rather than as strings.
 */
#include "pack/PackageFiles.h"

#include <exception>
#include <ostream>
#include <sstream>

#include "core/platform/InputFile.h"
#include "core/platform/SafeSave.h"
#include "core/platform/Platform.h"
#include "pack/NameText.h"

namespace {

// Returns result.ok. On failure, the message carries the saver's error made printable.
bool ReportSave(const std::string& path, const SaveResult& result, std::ostream& err)
{
    if (!result)
        err << "brikko-pack: cannot write " << PrintablePath(path) << ": " << PrintableText(result.error) << '\n';
    return result.ok;
}

// True means the empty name was reported and the caller must stop; false lets it go on.
bool ReportEmptyOutput(const std::string& path, std::ostream& err)
{
    if (!path.empty())
        return false;
    err << "brikko-pack: cannot write: the output file name is empty\n";
    return true;
}

// Whatever brikko-pack writes it must be able to read back, so no output exceeds the read
// limit: a package file, JSON for import, and (for simplicity's sake) a picture too.
bool ReportOversizeOutput(const std::string& path, std::size_t size, std::ostream& err)
{
    // Exactly MaxInputFileSize bytes is still allowed, matching the read limit.
    if (size <= MaxInputFileSize)
        return false;
    err << "brikko-pack: cannot write " << (path == "-" ? std::string("to standard output") : PrintablePath(path))
        << ": the output would take " << size << " bytes, more than the " << MaxInputFileSize
        << " that brikko-pack and the editor read\n";
    return true;
}

}  // namespace

std::string PrintablePath(const std::string& path)
{
    return PrintableText(path);
}

bool OutputSparesInput(const std::string& command, const std::string& input, const std::string& output, std::ostream& err)
{
    // When either side is "-" or empty, the input counts as spared and emptiness is left to the
    // readers and writers to report. Only two real names are compared as files.
    if (input == "-" || output == "-" || input.empty() || output.empty()
        || !platform::IsSameFile(platform::PathFromUtf8(input), platform::PathFromUtf8(output)))
        return true;
    err << "brikko-pack " << command << ": the output " << PrintablePath(output) << " is the input file " << PrintablePath(input)
        << " itself; writing it would destroy the input, so nothing is written\n";
    return false;
}

std::optional<Package> ReadPackageFile(const std::string& path, std::ostream& err, LoadWarnings* warnings)
{
    if (path.empty()) {
        err << "brikko-pack: cannot read: the input file name is empty\n";
        return std::nullopt;
    }
    PackageLoad load =
        LoadPackageFile(platform::PathFromUtf8(path), warnings ? LoadDetail::WithWarnings : LoadDetail::PackageOnly);
    if (load.package) {
        // Warnings are handed over only together with a package; on failure *warnings is left as
        // it was.
        if (warnings)
            *warnings = std::move(load.warnings);
        return std::move(load.package);
    }
    err << "brikko-pack: " << PrintablePath(path) << ": " << PrintableText(load.result.message) << '\n';
    return std::nullopt;
}

void ReportUncleanPackage(const std::string& command, const std::string& path, const LoadWarnings& warnings, std::ostream& err)
{
    // A clean load prints nothing, so only a package with irregularities adds a line to the
    // command's output.
    if (warnings.Empty())
        return;
    // Only the count is given; the check command lists the details.
    err << "brikko-pack " << command << ": warning: " << PrintablePath(path) << " is not clean: " << warnings.Count()
        << (warnings.Count() == 1 ? " irregularity" : " irregularities")
        << " forgiven while reading it; 'brikko-pack check' lists them\n";
}

bool WritePackageFile(const std::string& path, const Package& package, std::ostream& err)
{
    if (ReportEmptyOutput(path, err))
        return false;
    return ReportSave(path, SavePackageFile(platform::PathFromUtf8(path), package), err);
}

bool WritePackageOutput(const std::string& path, const Package& package, ToolStreams& streams)
{
    if (ReportEmptyOutput(path, streams.err))
        return false;
    if (path != "-")
        return WritePackageFile(path, package, streams.err);
    // The editor's writer refuses a package too large to read back, here as in a file.
    std::ostringstream text;
    // Rendering into memory first means nothing reaches standard output when the writer fails.
    const SaveResult written = WritePackage(text, package);
    if (!written) {
        streams.err << "brikko-pack: cannot write to standard output: " << PrintableText(written.error) << '\n';
        return false;
    }
    // WriteOutput applies the size limit to the rendered bytes before they are written.
    return WriteOutput(path, std::move(text).str(), streams);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::istream& in, std::ostream& err)
{
    if (path.empty()) {
        err << "brikko-pack: cannot read: the input file name is empty\n";
        return std::nullopt;
    }
    // A "-" reads from the stream given as in.
    InputBytes input = path == "-" ? ReadInputStream(in) : ReadInputFile(platform::PathFromUtf8(path));
    if (input.Ok())
        return std::move(input.bytes);
    err << "brikko-pack: " << (path == "-" ? std::string("standard input") : PrintablePath(path)) << ": "
        << PrintableText(input.error) << '\n';
    return std::nullopt;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err)
{
    // The empty name is tested before the size, so it is the one reported when both apply.
    if (ReportEmptyOutput(path, err) || ReportOversizeOutput(path, bytes.size(), err))
        return false;
    return ReportSave(path, SaveFileSafely(platform::PathFromUtf8(path), bytes), err);
}

bool WriteOutput(const std::string& path, const std::string& bytes, ToolStreams& streams)
{
    // For a file path, WriteWholeFile repeats these checks and they pass again; here they guard
    // standard output.
    if (ReportEmptyOutput(path, streams.err) || ReportOversizeOutput(path, bytes.size(), streams.err))
        return false;
    if (path != "-")
        return WriteWholeFile(path, bytes, streams.err);
    streams.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the stream is tested catches a write error that buffering would otherwise
    // hold back past this check.
    streams.out.flush();
    if (streams.out)
        return true;
    streams.err << "brikko-pack: cannot write to standard output\n";
    return false;
}
