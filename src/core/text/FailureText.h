#pragma once
// Why a package file could not be opened or saved, in the interface language: worded from what
// the loader or the safe save found (the kind of failure, the system's error number, the kind
// of file, the place) rather than from their English texts.

#include <string>

#include "core/packagefile/PackageFile.h"
#include "core/text/Texts.h"

// Message 4 whole for a file that was read but holds no package or a damaged one ("The file is
// broken."); its first line alone (OpenFailedUnreadable) for one that could not be read.
Message LoadFailureMessage(const LoadResult& result);

// "the file does not exist" / "plik nie istnieje", "it is a folder, not a file", ...; where
// only the system or the reader can say more (another error of the system, where a package is
// broken), their words follow as they give them. UTF-8, as the system's own texts are.
std::string LoadFailureCause(const LoadResult& result, const LanguageCode& language);

// What a failed save could not do and why: "nie można zastąpić /a/b.dat: plik jest tylko do
// odczytu"; in English the safe save's own text. UTF-8.
std::string SaveFailureCause(const SaveResult& result, const LanguageCode& language);
