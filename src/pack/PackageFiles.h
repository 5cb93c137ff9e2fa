#pragma once
// The files the commands read and write. Every failure is reported on err with its path.
// Only regular files up to MaxInputFileSize are read; writers go through SaveFileSafely
// (links followed, special files refused, nothing left behind), and "-" as an output means
// standard output. Paths are UTF-8, as the command line gives them on every system.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/packagefile/PackageFile.h"
#include "pack/Command.h"

// The package in the file at path; on failure why, with the path. The irregularities the
// reader forgave are appended to `warnings` when it is given.
std::optional<Package> ReadPackageFile(const std::string& path, std::ostream& err,
                                       std::vector<LoadWarning>* warnings = nullptr);
// For commands that show or convert a package: one line on err when reading it forgave
// something, pointing to `brikko-pack check`.
void ReportUncleanPackage(const std::string& command, const std::string& path, const std::vector<LoadWarning>& warnings,
                          std::ostream& err);
// Writes the package with the editor's own writer.
bool WritePackageFile(const std::string& path, const Package& package, std::ostream& err);

// The whole file as bytes; "-" reads standard input (up to the same limit).
std::optional<std::string> ReadWholeFile(const std::string& path, std::istream& in, std::ostream& err);
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err);
// The same, "-" writing to standard output.
bool WriteOutput(const std::string& path, const std::string& bytes, ToolStreams& streams);
