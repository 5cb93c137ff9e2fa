// The tile strips, as the board views load them (the empty grid is cut from the editor page).

#include "SkinGroups.h"
#include "Tiles.h"

void WriteTilePictures(const SkinWriter& out)
{
    // Tiles carry exact colours and one-pixel frames: the highest quality keeps them true.
    out.Jpeg(QStringLiteral("skin/but18.jpg"), MakeTileStrip(18, out.Scale()), 97);
    out.Jpeg(QStringLiteral("skin/but12.jpg"), MakeTileStrip(12, out.Scale()), 97);
}
