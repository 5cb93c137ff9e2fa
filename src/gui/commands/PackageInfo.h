#pragma once
// The package dialog's texts, code page 1250, as the commands ask for them and the dialog shows
// them: `boardName` is the first board's name of a new package, and the current board's (shown,
// not edited) when the info of an open one is edited.

#include <string>

struct PackageInfo {
    std::string name;
    std::string author;
    std::string boardName;
};
