#pragma once
// Why an open or a save failed, as one line for the message box below messages 4 and 7:
// the file's name and the reason. The reason is worded in the interface language where the
// editor words it (the kind of failure); what only the system or the reader can say (the
// system's error text, where a package is broken) follows as they give it.

#include <QString>
#include <filesystem>

#include "core/packagefile/PackageFile.h"
#include "core/text/Texts.h"

QString LoadFailureReason(const std::filesystem::path& file, const LoadResult& result, const LanguageCode& language);
QString SaveFailureReason(const std::filesystem::path& file, const SaveResult& result);

// A path as text for the screen. A name that is not valid UTF-8 shows its stray bytes as
// replacement characters; the path itself is never rebuilt from this text.
QString PathForDisplay(const std::filesystem::path& path);
