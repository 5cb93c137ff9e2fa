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

// Whether the deciphered row is anything but ten letters "a" .. "k" (or a row marked empty).
std::optional<LoadWarning> RowWarning(int board, std::string_view element, const std::string& row, bool markedEmpty);

// A stored value that decodes only by the Base64 leniency.
std::optional<LoadWarning> StoredValueWarning(int board, std::string_view element, std::string_view stored);

// Elements of the package element that the reader skips: repeats of the names it reads
// (only the first counts) and boards past the count.
void WarnAboutPackageElements(XmlNode packageElement, int count, std::vector<LoadWarning>& warnings);
// An element that repeats a name already read (only the first one counts).
LoadWarning RepeatedWarning(int board, std::string_view element);
