#pragma once
// The windows use the classic 11-pixel dialog font, for which the skin's label widths were made,
// through a family name of their own that no system has, so that the same narrow sans draws
// the captions everywhere: mapped by MapSkinFont onto the first installed of a list in which
// every caption of both languages fits its label.

inline constexpr const char* SkinFontFamily = "Brikko Skin";
inline constexpr int SkinFontPixelSize = 11;

#include <QFont>
#include <QStringList>

// The families the skin's font stands for, best first. On Windows the narrow Arial, metrically
// the same as the Linux narrow sans, comes first; Windows' own dialog font would clip captions
// fitted to a narrow font, so it is only the last resort there.
QStringList SkinFontCandidates(bool onWindows);

// Call once after the QApplication exists, before any window is made.
void MapSkinFont();

// The windows' font at a pixel size.
QFont SkinFont(int pixelSize = SkinFontPixelSize);
