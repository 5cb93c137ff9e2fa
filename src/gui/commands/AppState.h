#pragma once
// What the editor keeps beside the open package: the interface language and the program's
// folder. Everything about the package itself, and so the view shown, is the document's.

#include <string>

#include "core/text/Texts.h"

struct AppState {
    // The folder holding the help and the sample packages (see ProgramFolderFor), ending in a
    // path separator.
    std::string programFolder;
    // The interface language: loaded from the settings file at start-up, changed by the Help
    // drop-down's language entries, saved when the main window is destroyed.
    LanguageCode language;
};
