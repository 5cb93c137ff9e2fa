#pragma once
// The caption lines above the two views: the package's name and author, and the name of the
// board in hand, in the interface language.

#include <string>

#include "core/model/Package.h"
#include "core/text/Texts.h"

// "Package name: " + name + "   Author: " + author (messages 15 and 16).
std::u16string PackageCaptionText(const Package& package, const LanguageCode& language);
// "Boards name: " + name (message 6). The name is code page 1250 text.
std::u16string BoardCaptionText(const std::string& boardName, const LanguageCode& language);
