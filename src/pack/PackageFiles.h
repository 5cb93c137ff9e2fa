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
// reader forgave are put in `warnings` when it is given.
std::optional<Package> ReadPackageFile(const std::string& path, std::ostream& err, LoadWarnings* warnings = nullptr);
// For commands that show or convert a package: one line on err when reading it forgave
// something, pointing to `brikko-pack check`.
void ReportUncleanPackage(const std::string& command, const std::string& path, const LoadWarnings& warnings, std::ostream& err);
// Writes the package with the editor's own writer into a file.
bool WritePackageFile(const std::string& path, const Package& package, std::ostream& err);
// The same; "-" writes it to standard output. A
// package file larger than MaxInputFileSize is refused, as every output is.
bool WritePackageOutput(const std::string& path, const Package& package, ToolStreams& streams);

// The whole file as bytes; "-" reads standard input (up to the same limit).
std::optional<std::string> ReadWholeFile(const std::string& path, std::istream& in, std::ostream& err);
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err);
// The same, "-" writing to standard output. Nothing is written above MaxInputFileSize bytes
// (whatever brikko-pack writes, it can read back), nor to an empty file name.
bool WriteOutput(const std::string& path, const std::string& bytes, ToolStreams& streams);

// False, after saying so on err, when `output` names the very file `input` names (also
// through a symbolic link or as another hard link of it): writing it would destroy the
// input. Standard input and output ("-") never count as files here.
bool OutputSparesInput(const std::string& command, const std::string& input, const std::string& output, std::ostream& err);

// A path or argument as it may be shown in a message: text that is not UTF-8 shows its bytes
// escaped ("\xFF"), control characters too.
std::string PrintablePath(const std::string& path);
