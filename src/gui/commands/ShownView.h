#pragma once
// Which view the window shows, derived from the open package alone: the start screen while no
// package is open, the editor while a board is edited, the board list otherwise.

#include "core/document/PackageDocument.h"

enum class ViewMode { NoPackage = 0, BoardEditor = 1, BoardList = 2 };

inline ViewMode ShownView(const PackageDocument& document)
{
    if (!document.IsOpen())
        return ViewMode::NoPackage;
    return document.IsEditing() ? ViewMode::BoardEditor : ViewMode::BoardList;
}
