#pragma once
// The commands the File and Help drop-downs start. The main window implements them; the
// drop-down has closed and pending events have run before any of them is called.

#include "core/text/Texts.h"

class DropDownMenuCommands {
public:
    virtual ~DropDownMenuCommands() = default;

    // File
    virtual void NewPackage() = 0;
    virtual void OpenPackage() = 0;
    // Called only while a package is shown.
    virtual void SavePackage() = 0;
    virtual void SavePackageAs() = 0;
    virtual void QuitProgram() = 0;

    // Help
    virtual void OpenHelp() = 0;
    virtual void OpenHomePage() = 0;
    // Hides the panel of the current view, lets pending events run and shows the about box,
    // which shows the panel again when it closes.
    virtual void ShowAboutBox() = 0;
    // Sets the language, puts its captions on the windows and rebuilds the package and board
    // captions. Also called for the language already in use, which simply repeats those steps.
    virtual void SwitchLanguage(const LanguageCode& language) = 0;
};
