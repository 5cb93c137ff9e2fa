#include "pack/PackageFiles.h"

#include <exception>
#include <ostream>

#include "core/platform/InputFile.h"
#include "core/platform/SafeSave.h"
#include "core/platform/Platform.h"

namespace {

bool ReportSave(const std::string& path, const SaveResult& result, std::ostream& err)
{
    if (!result)
        err << "brikko-pack: cannot write " << path << ": " << result.error << '\n';
    return result.ok;
}

}  // namespace

std::optional<Package> ReadPackageFile(const std::string& path, std::ostream& err, std::vector<LoadWarning>* warnings)
{
    PackageLoad load = LoadPackageFile(platform::PathFromUtf8(path), warnings ? LoadDetail::WithWarnings : LoadDetail::PackageOnly);
    if (load.package) {
        if (warnings)
            *warnings = std::move(load.warnings);
        return std::move(load.package);
    }
    err << "brikko-pack: " << path << ": " << load.result.message << '\n';
    return std::nullopt;
}

void ReportUncleanPackage(const std::string& command, const std::string& path, const std::vector<LoadWarning>& warnings,
                          std::ostream& err)
{
    if (warnings.empty())
        return;
    err << "brikko-pack " << command << ": warning: " << path << " is not clean: " << warnings.size()
        << (warnings.size() == 1 ? " irregularity" : " irregularities")
        << " forgiven while reading it; 'brikko-pack check' lists them\n";
}

bool WritePackageFile(const std::string& path, const Package& package, std::ostream& err)
{
    return ReportSave(path, SavePackageFile(platform::PathFromUtf8(path), package), err);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::istream& in, std::ostream& err)
{
    InputBytes input = path == "-" ? ReadInputStream(in) : ReadInputFile(platform::PathFromUtf8(path));
    if (input.ok())
        return std::move(input.bytes);
    err << "brikko-pack: " << (path == "-" ? "standard input" : path) << ": " << input.error << '\n';
    return std::nullopt;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err)
{
    return ReportSave(path, SaveFileSafely(platform::PathFromUtf8(path), bytes), err);
}

bool WriteOutput(const std::string& path, const std::string& bytes, ToolStreams& streams)
{
    if (path != "-")
        return WriteWholeFile(path, bytes, streams.err);
    streams.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    streams.out.flush();
    if (streams.out)
        return true;
    streams.err << "brikko-pack: cannot write to standard output\n";
    return false;
}
