/*
 * Keeps at most one Qt translator installed on the application, holding Qt's Polish base catalogue
 * only while the language uses Polish texts. Each Use first removes the earlier one, so switching
 * back to English leaves Qt's built-in texts.
 */
#include "gui/window/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Qt's translation of its base module: the widgets' dialogs and their buttons.
constexpr const char* QtBaseCatalogue = "qtbase";

}  // namespace

QtTranslation::~QtTranslation()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

bool QtTranslation::Use(const LanguageCode& language)
{
    // Removal comes before the language check, so a non-Polish language still uninstalls an
    // earlier Polish translation.
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    if (!UsesPolishTexts(language))
        return true;
    auto translator = std::make_unique<QTranslator>();
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // The first folder that loads wins, so a bundled translation takes precedence over Qt's own;
    // when none loads, translator_ stays empty and the destructor has nothing to remove.
    for (const QString& folder : folders)
        if (translator->load(polish, QString::fromLatin1(QtBaseCatalogue), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            translator_ = std::move(translator);
            return true;
        }
    return false;
}
