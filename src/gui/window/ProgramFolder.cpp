/*
 * Chooses the folder the program reads its help and other data from: the executable's own folder
 * when it holds the help folder, else the installed data folder relative to it when that does,
 * else the executable's folder anyway.
 */
#include "gui/window/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* HelpFolderName = "Pomoc";
// The data folder of an installed prefix, seen from its bin folder.
constexpr const char* InstalledDataFolder = "../share/brikko";

bool HoldsHelp(const QString& folder)
{
    return QFileInfo(folder + '/' + HelpFolderName).isDir();
}

}  // namespace

QString ProgramFolderFor(const QString& executableDir)
{
    QString folder = QDir::cleanPath(executableDir);
    // Only when the cleaned executable folder lacks the help folder is the installed location
    // tried.
    if (!HoldsHelp(folder)) {
        const QString installed = QDir::cleanPath(folder + '/' + InstalledDataFolder);
        if (HoldsHelp(installed))
            folder = installed;
    }
    // The trailing separator lets callers append names directly: "/opt/x/bin" with help under
    // "/opt/x/share/brikko" gives "/opt/x/share/brikko/".
    return QDir::toNativeSeparators(folder.endsWith('/') ? folder : folder + '/');
}
