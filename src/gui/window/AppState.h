#pragma once
// The editor's application state: which view is shown, what is unsaved, and the names the
// user last entered. Owned by the main window for the whole run.

#include <filesystem>
#include <string>

#include "core/text/Texts.h"

enum class ViewMode { NoPackage = 0, BoardEditor = 1, BoardList = 2 };

struct AppState {
    ViewMode viewMode = ViewMode::NoPackage;
    bool boardModified = false;
    bool packageModified = false;
    bool boardIsNew = false;
    // 8-bit texts, code page 1250.
    std::string enteredPackageName;
    std::string enteredAuthor;
    std::string currentBoardName;
    // The file the package came from or was last saved to: a path, never text, so that a
    // name that is not valid UTF-8 is written back to the same file.
    std::filesystem::path packageFileName;
    // The folder holding the help and the sample packages (see ProgramFolderFor), ending in a
    // path separator.
    std::string programFolder;
    // The interface language: loaded from the settings file at start-up, changed by the Help
    // drop-down's language entries, saved when the main window is destroyed.
    LanguageCode language;
};
