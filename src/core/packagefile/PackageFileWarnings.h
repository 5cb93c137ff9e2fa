#pragma once
// The irregularities of a package document that the reader forgives, described as
// LoadWarnings. Only looked for when a caller asks, so the editor's loads pay nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/packagefile/PackageFile.h"
#include "core/xml/XmlDocument.h"

// The board number of an element named "Plan" + a decimal number without leading zeros
// (letter case ignored), as the reader looks boards up; nothing for any other name.
std::optional<int> PlanIndexOf(std::string_view name);

// Which value of a board an element holds: 0 for "Nm", 1 .. 10 for "W1" .. "W10" (letter
// case ignored); nothing for any other name.
std::optional<int> BoardValueSlotOf(std::string_view name);

// Whether the deciphered row is anything but ten letters "a" .. "k" (or a row marked empty).
std::optional<LoadWarning> RowWarning(int board, std::string_view element, const std::string& row, bool markedEmpty);

// A stored value that decodes only by the Base64 leniency.
std::optional<LoadWarning> StoredValueWarning(int board, std::string_view element, std::string_view stored);

// Elements of the package element that the reader skips: repeats of the names it reads
// (only the first counts) and boards past the count.
void WarnAboutPackageElements(XmlNode packageElement, int count, std::vector<LoadWarning>& warnings);
// An element that repeats a name already read (only the first one counts).
LoadWarning RepeatedWarning(int board, std::string_view element);
