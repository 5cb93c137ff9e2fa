#pragma once
// A contact sheet of a package: every board drawn with the program's tiles, its index and
// name beneath, in rows of a given number of boards.

#include <QImage>

#include "core/model/Package.h"

struct ContactSheetLayout {
    static constexpr int BoardPixels = 200;  // the editor's grid picture
    static constexpr int Margin = 16;  // around the sheet and between boards
    static constexpr int CaptionHeight = 20;  // below each board
};

// The largest sheet drawn: QImage keeps a picture below 2 GiB; this stays well inside it.
inline constexpr long long MaxContactSheetPixels = 256ll * 1024 * 1024;

// Draws the sheet; needs a QGuiApplication for the captions' font. Returns a null image
// when the sheet would have more than MaxContactSheetPixels pixels; throws std::bad_alloc
// when the memory cannot hold a sheet of an allowed size, and what the skin loaders throw
// for a missing or damaged picture.
QImage DrawContactSheet(const Package& package, int columns);
