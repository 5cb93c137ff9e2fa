#pragma once
// What the editor keeps beside the open package: which view is shown, the interface language
// and the program's folder. Everything about the package itself is the document's.

#include <string>

#include "core/text/Texts.h"

enum class ViewMode { NoPackage = 0, BoardEditor = 1, BoardList = 2 };

struct AppState {
    ViewMode viewMode = ViewMode::NoPackage;
    // The folder holding the help and the sample packages (see ProgramFolderFor), ending in a
    // path separator.
    std::string programFolder;
    // The interface language: loaded from the settings file at start-up, changed by the Help
    // drop-down's language entries, saved when the main window is destroyed.
    LanguageCode language;
};
