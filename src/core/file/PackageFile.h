#pragma once
// The package file: an XML document whose every value is enciphered on its own.
//
//   <Zestaw>
//     <NameZ>, <Autor>, <Il> (board count)
//     <Plan0> ... <Plan{n-1}>, each with <Nm> (board name) and <W1> ... <W10> (rows of
//     ten letters "a" .. "k", one per column from the left)
//
// Element names are matched without regard to case, the first of equal names wins, and
// elements the format does not know are ignored.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/file/SafeSave.h"
#include "core/model/PackageStore.h"
#include "core/model/Package.h"

class XmlDocument;

// Reads the package and, only when the whole file was read, replaces the store's package
// with it and makes its first board current (none when it has no boards). A failed load
// changes nothing. Never throws.
bool LoadPackageFile(const std::filesystem::path& fileName, PackageStore& store);
bool LoadPackageFromBytes(std::span<const std::uint8_t> bytes, PackageStore& store);
bool LoadPackageFromBytes(std::string_view bytes, PackageStore& store);

// Turns one stored value, an element's text, back into its 8-bit text; "" when it cannot be
// deciphered.
using FieldDecipher = std::function<std::string(std::u16string_view)>;
// The package held by a parsed document, or nothing when it lacks a needed value. Missing
// elements are added to the document as empty ones on the way (they read as "").
std::optional<Package> ReadPackage(XmlDocument& document, const FieldDecipher& decipher);

// The whole file for `package`: an XML declaration, then the elements above, one TAB per
// level of indentation, CR LF line ends, every value through EncipherField.
std::string PackageFileText(const Package& package);
SaveResult WritePackage(std::ostream& out, const Package& package);
// Writes the file atomically: on failure an earlier file at `fileName` stays as it was.
SaveResult SavePackageFile(const std::filesystem::path& fileName, const Package& package);
