#pragma once
// The about box: one picture in the current language with the licence below its description,
// closed by Escape or its close spot.

#include "gui/dialogs/SkinnedDialog.h"

#include "core/text/Texts.h"

class QLabel;

// Who holds the copyright of the program, as the licence names them.
inline constexpr const char* CopyrightHolder = "The Brikko editor authors";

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
    QLabel* licence_ = nullptr;
};
