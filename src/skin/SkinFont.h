#pragma once
// The windows ask for the classic 11-pixel dialog font "MS Sans Serif", for which the skin's
// label widths were made. It is not installed on a Linux desktop, so the family is mapped
// onto an installed narrow sans in which every caption of both languages fits its label.

inline constexpr const char* SkinFontFamily = "MS Sans Serif";
inline constexpr int SkinFontPixelSize = 11;

#include <QFont>

// Call once after the QApplication exists, before any window is made.
void MapSkinFont();

// The windows' font at a pixel size.
QFont SkinFont(int pixelSize = SkinFontPixelSize);
