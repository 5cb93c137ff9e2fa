#pragma once
// The files the commands read and write. Every failure is reported on err with its path,
// and a failed write leaves nothing behind: writers go through a temporary file in the
// target's folder that replaces the target only when complete.

#include <iosfwd>
#include <optional>
#include <string>

#include "core/model/Package.h"

// The package in the file at path; on failure the editor's "cannot open" text and the path.
std::optional<Package> ReadPackageFile(const std::string& path, std::ostream& err);
// Writes the package with the editor's own writer.
bool WritePackageFile(const std::string& path, const Package& package, std::ostream& err);

// The whole file as bytes; "-" reads standard input.
std::optional<std::string> ReadWholeFile(const std::string& path, std::istream& in, std::ostream& err);
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err);
