/*
 * Holds the fixed table of skin resources and answers lookups against it. SkinResourceCatalog
 * hands out the whole table, FindSkinResource scans it for a name and kind, and SkinResourcePath
 * turns an entry into a Qt resource path. The table is constexpr with static storage, so the
 * returned span and entry pointers stay valid for the whole run. A path is built from the entry's
 * kind, which picks folder and extension, plus a scale suffix for any scale other than 1.
 */
#include "skin/SkinResourcesCatalog.h"

#include <array>

namespace {

using enum SkinResourceKind;

// Widths and heights are those of the scale-1 picture. FindSkinResource returns the first match in
// this order, so a name repeated under the same kind would hide its later entry.
constexpr std::array Catalog{
    // message box
    SkinResourceEntry{"oknowarning", 350, 150, Picture},
    SkinResourceEntry{"ikoinfo", 42, 43, Picture},
    SkinResourceEntry{"ikopytanie", 42, 43, Picture},
    SkinResourceEntry{"ikouwaga", 42, 43, Picture},
    SkinResourceEntry{"ikoblad", 42, 43, Picture},
    SkinResourceEntry{"buttak", 88, 26, Picture},
    SkinResourceEntry{"buttakakt", 88, 26, Picture},
    SkinResourceEntry{"butnie", 88, 26, Picture},
    SkinResourceEntry{"butnieakt", 88, 26, Picture},
    SkinResourceEntry{"butanuluj", 88, 26, Picture},
    SkinResourceEntry{"butanulujakt", 88, 26, Picture},
    SkinResourceEntry{"butzamknij", 88, 26, Picture},
    SkinResourceEntry{"butzamknijakt", 88, 26, Picture},
    SkinResourceEntry{"butyes", 88, 26, Picture},
    SkinResourceEntry{"butyesakt", 88, 26, Picture},
    SkinResourceEntry{"butno", 88, 26, Picture},
    SkinResourceEntry{"butnoakt", 88, 26, Picture},
    SkinResourceEntry{"butcancel", 88, 26, Picture},
    SkinResourceEntry{"butcancelakt", 88, 26, Picture},
    SkinResourceEntry{"butclose", 88, 26, Picture},
    SkinResourceEntry{"butcloseakt", 88, 26, Picture},
    // dialogs
    SkinResourceEntry{"nowyzestawpol", 385, 250, Picture},
    SkinResourceEntry{"nowyzestawang", 385, 250, Picture},
    SkinResourceEntry{"infozestawpol", 385, 250, Picture},
    SkinResourceEntry{"infozestawang", 385, 250, Picture},
    SkinResourceEntry{"nowaplanszapol", 385, 145, Picture},
    SkinResourceEntry{"nowaplanszaang", 385, 145, Picture},
    SkinResourceEntry{"przejdzpol", 385, 145, Picture},
    SkinResourceEntry{"przejdzang", 385, 145, Picture},
    SkinResourceEntry{"znajdzpol", 385, 145, Picture},
    SkinResourceEntry{"znajdzang", 385, 145, Picture},
    SkinResourceEntry{"aboutpol", 304, 263, Picture},
    SkinResourceEntry{"aboutang", 304, 263, Picture},
    // board tiles
    SkinResourceEntry{"kratka", 200, 200, Picture},
    SkinResourceEntry{"but18", 216, 18, Picture},
    SkinResourceEntry{"but12", 144, 12, Picture},
    // main window and its pages
    SkinResourceEntry{"tlo", 850, 600, LayoutPicture},
    SkinResourceEntry{"startpol", 800, 513, LayoutPicture},
    SkinResourceEntry{"startang", 800, 513, LayoutPicture},
    SkinResourceEntry{"listaplansz", 800, 513, LayoutPicture},
    SkinResourceEntry{"edycjabrikka", 800, 513, LayoutPicture},
    SkinResourceEntry{"menu", 112, 18, LayoutPicture},
    SkinResourceEntry{"package", 105, 19, LayoutPicture},
    SkinResourceEntry{"edycjaplanszy", 162, 20, LayoutPicture},
    SkinResourceEntry{"klocki", 58, 19, LayoutPicture},
    SkinResourceEntry{"menuplik", 152, 121, LayoutPicture},
    SkinResourceEntry{"menupomoc", 152, 121, LayoutPicture},
    SkinResourceEntry{"zapis", 60, 45, LayoutAnimation},
    SkinResourceEntry{"brikko", 256, 256, ApplicationIcon},
};

QString FolderAndExtension(SkinResourceKind kind, const char* name, int scale)
{
    const QString base = QString::fromLatin1(name) + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale));
    switch (kind) {
    case Picture: return QStringLiteral(":/skin/") + base + QStringLiteral(".jpg");
    case LayoutPicture: return QStringLiteral(":/skin/layout/") + base + QStringLiteral(".jpg");
    case LayoutAnimation: return QStringLiteral(":/skin/layout/") + base + QStringLiteral(".gif");
    case ApplicationIcon: return QStringLiteral(":/skin/icon/") + base + QStringLiteral(".png");
    }
    // Reached only for a kind value outside the four enumerators, such as one cast from an
    // integer. The empty string it returns names no resource.
    return {};
}

}  // namespace

std::span<const SkinResourceEntry> SkinResourceCatalog()
{
    return Catalog;
}

const SkinResourceEntry* FindSkinResource(QStringView name, SkinResourceKind kind)
{
    for (const SkinResourceEntry& entry : Catalog) {
        // The kind test comes first, so only entries of the asked kind reach the case-insensitive
        // compare. "TLO" finds "tlo" as LayoutPicture but not as Picture.
        if (entry.kind == kind && name.compare(QLatin1StringView(entry.name), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    // An empty name also ends here, since no entry in the table has an empty name.
    return nullptr;
}

QString SkinResourcePath(const SkinResourceEntry& entry, int scale)
{
    return FolderAndExtension(entry.kind, entry.name, scale);
}
