#pragma once
// The file a new package's first save proposes: "<package name>.dat" in the user's documents
// folder, or in the home folder where there is no documents folder.

#include <QString>
#include <string>

#include "core/text/Texts.h"

// The package name made into a file name that any system can create: characters no file
// name may hold become "_", and it stays within the 255 bytes a name may take. An empty name
// (or one of dots and spaces only) becomes the language's word for a package.
QString PackageFileName(const std::string& packageName, const LanguageCode& language);

// The folder a new package is saved into: the documents folder when it exists, else the home
// folder.
QString NewPackageFolder();
