#include "gui/commands/FailureReason.h"

#include "core/platform/Platform.h"
#include "core/text/FailureText.h"

namespace {

QString FileName(const std::filesystem::path& file)
{
    return PathForDisplay(file.filename());
}

}  // namespace

QString PathForDisplay(const std::filesystem::path& path)
{
    return QString::fromStdString(platform::PathToUtf8(path));
}

OpenFailure DescribeOpenFailure(const std::filesystem::path& file, const LoadResult& result, const LanguageCode& language)
{
    return {LoadFailureMessage(result), FileName(file) + ": " + QString::fromStdString(LoadFailureCause(result, language))};
}

QString SaveFailureReason(const std::filesystem::path& file, const SaveResult& result, const LanguageCode& language)
{
    // The safe save names the file it could not write (which may be a link's target or the
    // folder) together with the system's reason.
    if (result.error.empty())
        return FileName(file);
    return QString::fromStdString(SaveFailureCause(result, language));
}
