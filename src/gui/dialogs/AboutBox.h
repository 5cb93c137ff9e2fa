#pragma once
// The about box: one picture in the current language, closed by Escape or its close spot.

#include "gui/dialogs/SkinnedDialog.h"

#include "core/text/Texts.h"

class AboutBox : public SkinnedDialog {
    Q_OBJECT
public:
    AboutBox(QWidget* mainWindow, const LanguageCode& language);

    // Shows the box modally. The Help drop-down hides the view panel the box lies over, so
    // that it does not show through; `hiddenViewPanel` (or none, when no view is shown) is
    // shown again once the box has closed.
    void ShowAbout(QWidget* hiddenViewPanel);

protected:
    void EscapePressed() override { reject(); }

private:
    const LanguageCode& language_;
};
