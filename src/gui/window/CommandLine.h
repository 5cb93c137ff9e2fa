#pragma once
// What the editor takes from its command line: the package to open at start, so that a
// desktop's "open with" and `brikko-editor FILE.dat` work.

#include <filesystem>
#include <string>
#include <vector>

// The first argument that is not an option, as an absolute path (a relative one is taken
// from the current folder); empty when there is none. `arguments` are those after the
// program's name, as platform::CommandLineArguments gives them once QApplication has taken
// its own options out of argv. An argument's bytes become the path unchanged, so a name
// that is not valid UTF-8 still names its file. Anything else starting with '-' is skipped,
// and "--" ends the options, so that a file whose name starts with '-' can still be given.
std::filesystem::path PackageFileArgument(const std::vector<std::string>& arguments);
