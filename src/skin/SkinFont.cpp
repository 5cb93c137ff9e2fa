#include "skin/SkinFont.h"

#include <QFont>
#include <QStringList>
#include <QSysInfo>

QStringList SkinFontCandidates(bool onWindows)
{
    // Liberation Sans Narrow leaves room in every label (the install script installs it on
    // Linux; Wine finds it there too); the DejaVu faces are fallbacks for a machine without
    // it, wider but still readable.
    if (onWindows)
        return {"Arial Narrow", "Liberation Sans Narrow", "Microsoft Sans Serif", "Tahoma"};
    return {"Liberation Sans Narrow", "DejaVu Sans Condensed", "DejaVu Sans"};
}

void MapSkinFont()
{
    const bool onWindows = QSysInfo::productType() == QLatin1String("windows");
    QFont::insertSubstitutions(QString::fromLatin1(SkinFontFamily), SkinFontCandidates(onWindows));
}

QFont SkinFont(int pixelSize)
{
    QFont font(QString::fromLatin1(SkinFontFamily));
    font.setPixelSize(pixelSize);
    return font;
}
