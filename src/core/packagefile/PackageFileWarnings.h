#pragma once
// The irregularities of a package document that the reader forgives, described as
// LoadWarnings. Only looked for when a caller asks, so the editor's loads pay nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/packagefile/PackageElementNames.h"
#include "core/packagefile/PackageFile.h"
#include "core/xml/XmlDocument.h"

// Keeps the warning that make() gives while fewer than MaxKeptWarnings are kept; after that
// only counts it, without making it.
template <class MakeWarning> void AddWarning(LoadWarnings& warnings, MakeWarning&& make)
{
    if (warnings.kept.size() < MaxKeptWarnings)
        warnings.kept.push_back(make());
    else
        ++warnings.notKept;
}

// A warning about an element without quoting its value.
LoadWarning ElementWarning(int board, std::string_view element, std::string problem);
// A warning that quotes the element's value: its first MaxWarningValueBytes bytes.
LoadWarning ValueWarning(int board, std::string_view element, std::string_view value, std::string problem);

// Whether the deciphered row is anything but ten letters "a" .. "k" (or a row marked empty).
std::optional<LoadWarning> RowWarning(int board, std::string_view element, std::string_view row, bool markedEmpty);

// A stored value that decodes only by the Base64 leniency.
std::optional<LoadWarning> StoredValueWarning(int board, std::string_view element, std::string_view stored);

// Elements of the package element that the reader skips: repeats of the names it reads
// (only the first counts) and boards past the count.
void WarnAboutPackageElements(XmlNode packageElement, int count, LoadWarnings& warnings);
// An element that repeats a name already read (only the first one counts).
LoadWarning RepeatedWarning(int board, std::string_view element);
