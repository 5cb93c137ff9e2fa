#pragma once
// Why an open or a save failed, as a line for the message box below the message: the file's
// name and the cause. The cause is worded in the interface language where the editor knows it
// (a missing file, a folder, no permission, too large, out of memory, not a package); what only
// the system or the reader can say (another error of the system, where a package is broken)
// follows as they give it.

#include <QString>
#include <filesystem>

#include "core/packagefile/PackageFile.h"
#include "core/text/Texts.h"

// The message for a failed open and its detail line: a file that could not be read at all gets
// message 4's first line alone (it is not broken), a file that was read but holds no package
// or a damaged one gets message 4 whole.
struct OpenFailure {
    Message message = Message::OpenFailed;
    QString detail;
};
OpenFailure DescribeOpenFailure(const std::filesystem::path& file, const LoadResult& result, const LanguageCode& language);
QString SaveFailureReason(const std::filesystem::path& file, const SaveResult& result);

// A path as text for the screen. A name that is not valid UTF-8 shows its stray bytes as
// replacement characters; the path itself is never rebuilt from this text.
QString PathForDisplay(const std::filesystem::path& path);
