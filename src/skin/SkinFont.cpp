#include "skin/SkinFont.h"

#include <QFont>
#include <QStringList>

void MapSkinFont()
{
    // Liberation Sans Narrow leaves room in every label; the others are fallbacks for a
    // machine without it (the install script installs it), wider but still readable.
    QFont::insertSubstitutions(QString::fromLatin1(SkinFontFamily),
                               QStringList{"Liberation Sans Narrow", "DejaVu Sans Condensed", "DejaVu Sans"});
}

QFont SkinFont(int pixelSize)
{
    QFont font(QString::fromLatin1(SkinFontFamily));
    font.setPixelSize(pixelSize);
    return font;
}
