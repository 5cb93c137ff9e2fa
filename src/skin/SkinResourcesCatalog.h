#pragma once
// The one list of every skin picture the program uses, with its size (that of the ordinary
// picture; every one has a twin of twice the size, see SkinResourcePath).

#include <QString>
#include <QStringView>
#include <span>

enum class SkinResourceKind {
    Picture,  // named JPEG, read with ReadResourceImage
    LayoutPicture,  // JPEG that goes with a window layout, read with LoadLayoutImage
    LayoutAnimation,  // animated GIF that goes with a window layout, read with LoadLayoutAnimation
    ApplicationIcon,  // PNG, read with LoadApplicationIcon
};

struct SkinResourceEntry {
    const char* name;  // lower case; lookups ignore case
    int width;
    int height;
    SkinResourceKind kind;
};

std::span<const SkinResourceEntry> SkinResourceCatalog();

// The entry of that name and kind, compared without regard to case; nullptr when there is none.
const SkinResourceEntry* FindSkinResource(QStringView name, SkinResourceKind kind);

// Where the entry lives in the compiled-in resources (":/skin/..."); at scale 2 its twin of
// twice the size ("...@2x.jpg").
QString SkinResourcePath(const SkinResourceEntry& entry, int scale = 1);
