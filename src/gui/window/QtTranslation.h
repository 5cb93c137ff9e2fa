#pragma once
// Qt's own texts (the file dialogs' "Look in" and "Cancel", the question before a file is
// replaced) in the interface language: Qt's Polish translation is installed on the application
// while the language is Polish and removed otherwise, so Qt's English shows.

#include <QTranslator>
#include <memory>

#include "core/text/Texts.h"

class QtTranslation {
public:
    QtTranslation() = default;
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    // Installs or removes the translation for `language`. It is looked for in a "translations"
    // folder beside the program (a program that brings Qt along) and then in Qt's own. False
    // when Polish was asked for and none was found: Qt's texts then stay English.
    bool Use(const LanguageCode& language);

private:
    std::unique_ptr<QTranslator> translator_;
};
