#pragma once
// What the editor takes from its command line: the package to open at start, so that a
// desktop's "open with" and `brikko-editor FILE.dat` work.

#include <QString>
#include <QStringList>

// The first argument after the program's name that is not an option, as an absolute path
// (a relative one is taken from the current folder); empty when there is none. `arguments`
// is QCoreApplication::arguments(), from which Qt has already taken its own options.
// Anything else starting with '-' is skipped, and "--" ends the options, so that a file
// whose name starts with '-' can still be given.
QString PackageFileArgument(const QStringList& arguments);
