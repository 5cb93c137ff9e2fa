#pragma once
// Why an open or a save failed, as a line for the message box below the message: the file's
// name and the cause, which core/text words in the interface language.

#include <QString>
#include <filesystem>

#include "core/packagefile/PackageFile.h"
#include "core/text/Texts.h"

// The message for a failed open (see LoadFailureMessage) and its detail line.
struct OpenFailure {
    Message message = Message::OpenFailed;
    QString detail;
};
OpenFailure DescribeOpenFailure(const std::filesystem::path& file, const LoadResult& result, const LanguageCode& language);
QString SaveFailureReason(const std::filesystem::path& file, const SaveResult& result, const LanguageCode& language);

// A path as text for the screen. A name that is not valid UTF-8 shows its stray bytes as
// replacement characters; the path itself is never rebuilt from this text.
QString PathForDisplay(const std::filesystem::path& path);
