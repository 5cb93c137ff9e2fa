#pragma once
// What the main window shows while no package is open: a picture in the interface language
// over the view area, whose three buttons (named as the menu names their commands) start a new
// package, open one or open the help. Only the window decides when it shows; it never shows
// behind a dialog opened over an open package.

#include <QWidget>

#include "core/text/Texts.h"

class ImageControl;

class StartScreen : public QWidget {
    Q_OBJECT
public:
    // `language` is read at every RefreshLanguage().
    StartScreen(QWidget* parent, const LanguageCode& language);

    // Shows the picture of the language now set.
    void RefreshLanguage();

signals:
    void newPackageClicked();
    void openPackageClicked();
    void helpClicked();
    // A press on the picture outside the buttons.
    void skinPressed();

private:
    const LanguageCode& language_;
    ImageControl* picture_ = nullptr;
};
