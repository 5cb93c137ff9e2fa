#include "gui/dialogs/AboutBox.h"

#include "gui/widgets/HotspotLabel.h"
#include "skin/LayoutRect.h"

AboutBox::AboutBox(QWidget* mainWindow, const LanguageCode& language)
    : SkinnedDialog(mainWindow, "TFAbout", "ImAbout", QSize(304, 263), QPoint(287, 113)), language_(language)
{
    auto* close = new HotspotLabel(this, "LClose", ToQRect(skin_layout::AboutClose));
    connect(close, &HotspotLabel::clicked, this, &AboutBox::reject);
}

void AboutBox::ShowAbout(QWidget* hiddenViewPanel)
{
    ShowAtPlace(UsesPolishTexts(language_) ? u"aboutpol" : u"aboutang");
    if (hiddenViewPanel)
        hiddenViewPanel->show();
}
