#pragma once
// The editor's application state: which view is shown, what is unsaved, and the names the
// user last entered. Owned by the main window for the whole run.

#include <string>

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
    std::string packageFileName;
    // Folder of the executable, ending in a path separator.
    std::string programFolder;
};
