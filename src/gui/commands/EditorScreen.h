#pragma once
// What the commands change on screen beyond the document, whose views (and which of them
// shows) follow it by themselves: the refused cells, the list's scroll position, the save
// indicator, the language, the about box and the end of the program. The main window
// implements it.

#include <filesystem>

#include "core/model/CellCode.h"

// Where the board list's keys scroll it: to its first or last rows, or a window's height.
enum class ListScroll { ToTop, ToEnd, WindowUp, WindowDown };

class EditorScreen {
public:
    virtual ~EditorScreen() = default;

    // Frames the cells that make the colour rules refuse the edited board, and keeps the
    // frames following the board until it passes.
    virtual void ShowRefusedCells() = 0;
    // Makes `code` the editor's current colour (1 .. 10, 11 the eraser).
    virtual void ChooseColour(CellCode code) = 0;
    // Scrolls the board list, clamped to its ends; the selection stays where it is.
    virtual void ScrollList(ListScroll scroll) = 0;
    virtual void ShowSaveIndicator() = 0;
    // A package file was opened or saved: it heads the start screen's recent packages.
    virtual void PackageFileUsed(const std::filesystem::path& path) = 0;
    // Puts the texts of the state's language on every window.
    virtual void ApplyLanguage() = 0;
    virtual void ShowAboutBox() = 0;
    virtual void Quit() = 0;
};
