#pragma once
// A contact sheet of a package: every board drawn with the program's tiles, its index and
// name beneath, in rows of a given number of boards.

#include <QImage>

#include "core/model/Package.h"

struct ContactSheetLayout {
    static constexpr int BoardPixels = 200;   // the editor's grid picture
    static constexpr int Margin = 16;         // around the sheet and between boards
    static constexpr int CaptionHeight = 20;  // below each board
};

// Draws the sheet; needs a QGuiApplication for the captions' font. Returns a null image
// when the sheet would be too large to hold in memory; throws what the skin loaders throw
// for a missing or damaged picture.
QImage DrawContactSheet(const Package& package, int columns);
