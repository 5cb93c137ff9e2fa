#pragma once
// Where the editor finds its help folder and the sample packages.

#include <QString>

// The folder beside the executable when it holds the help folder "Pomoc" (a build folder, or a
// program unpacked in one folder); otherwise <executableDir>/../share/brikko/ when that holds it
// (an installed prefix, found relative to the executable so a moved prefix still works);
// otherwise the executable's folder. Native separators, ending in a separator.
QString ProgramFolderFor(const QString& executableDir);
