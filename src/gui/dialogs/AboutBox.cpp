#include "gui/dialogs/AboutBox.h"

#include "gui/widgets/HotspotLabel.h"
#include "gui/window/AppState.h"
#include "skin/LayoutRect.h"

AboutBox::AboutBox(QWidget* mainWindow, const AppState& state)
    : SkinnedDialog(mainWindow, "TFAbout", "ImAbout", QSize(304, 263), QPoint(287, 113)), state_(state)
{
    auto* close = new HotspotLabel(this, "LClose", ToQRect(skin_layout::AboutClose));
    connect(close, &HotspotLabel::clicked, this, &AboutBox::reject);
}

void AboutBox::ShowAbout(QWidget* hiddenViewPanel)
{
    ShowAtPlace(UsesPolishTexts(state_.language) ? u"aboutpol" : u"aboutang");
    if (hiddenViewPanel)
        hiddenViewPanel->show();
}
