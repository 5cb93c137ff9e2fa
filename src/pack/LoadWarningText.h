#pragma once
// The irregularities a package reader forgave, as brikko-pack tells them: which board, which
// element and value, and what was made of it.

#include <string>

#include "core/packagefile/PackageFile.h"

// True for a warning about one of the package's boards; false for the package itself and
// for board elements past the count, which have no board in the package.
bool IsBoardWarning(const LoadWarning& warning, const Package& package);

// "board 3 \"Corner\": W5 \"abc\": 3 letters instead of ten; ..." or "package: NameZ ...".
std::string DescribeWarning(const LoadWarning& warning, const Package& package);
// What the reader counted but did not keep: "... and 2499500 more warnings, not listed (only
// the first 500 are kept)"; "" when it kept every one.
std::string DescribeWarningsNotKept(const LoadWarnings& warnings);
