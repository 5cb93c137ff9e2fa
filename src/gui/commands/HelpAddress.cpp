/*
 * Turns a help section and the interface language into a local file URL of the help file, with a
 * fragment naming that section's anchor in the Polish or the English part.
 */
#include "gui/commands/HelpAddress.h"

#include <QString>

namespace {

// The anchors (id attributes) of resources/Pomoc/index.htm.
const char* Anchor(bool polish, HelpSection section)
{
    switch (section) {
    case HelpSection::Contents: return polish ? "polski" : "english";
    case HelpSection::About: return polish ? "o-programie" : "about";
    }
    return "";
}

}  // namespace

QUrl HelpAddress(const std::string& programFolder, const LanguageCode& language, HelpSection section)
{
    // Plain concatenation, so `programFolder` must already end with a separator.
    QUrl address = QUrl::fromLocalFile(QString::fromStdString(programFolder) + QStringLiteral("Pomoc/index.htm"));
    address.setFragment(QString::fromLatin1(Anchor(UsesPolishTexts(language), section)));
    return address;
}
