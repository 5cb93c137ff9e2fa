#pragma once
// Where in the help file the help and the home page open: the file holds both languages, and
// each opens at the part written in the interface language.

#include <QUrl>
#include <string>

#include "core/text/Texts.h"

enum class HelpSection {
    Contents,  // the beginning of the language's part
    About,  // its section about the program
};

// "Pomoc/index.htm" in `programFolder` (which ends with a separator), at the anchor of
// `section` in the part of `language`: Polish for "pl", English otherwise.
QUrl HelpAddress(const std::string& programFolder, const LanguageCode& language, HelpSection section);
