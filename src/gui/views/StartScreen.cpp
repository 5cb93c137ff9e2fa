#include "gui/views/StartScreen.h"

#include <iterator>

#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "skin/LayoutRect.h"
#include "skin/SkinResources.h"

namespace L = skin_layout;

StartScreen::StartScreen(QWidget* parent, const LanguageCode& language) : QWidget(parent), language_(language)
{
    setObjectName("PStart");
    setGeometry(ToQRect(L::ViewArea));
    picture_ = new ImageControl(this, "ImStart", QRect(QPoint(0, 0), size()));
    connect(picture_, &ImageControl::pressed, this, &StartScreen::skinPressed);
    const struct {
        const char* name;
        void (StartScreen::*signal)();
    } buttons[] = {
        {"LStartNowyZestaw", &StartScreen::newPackageClicked},
        {"LStartOpenZestaw", &StartScreen::openPackageClicked},
        {"LStartPomoc", &StartScreen::helpClicked},
    };
    for (size_t i = 0; i < std::size(buttons); ++i) {
        auto* button = new HotspotLabel(this, buttons[i].name, ToQRect(L::StartButtons[i]));
        connect(button, &HotspotLabel::clicked, this, buttons[i].signal);
    }
    RefreshLanguage();
}

void StartScreen::RefreshLanguage()
{
    picture_->SetPicture(LoadLayoutImage(UsesPolishTexts(language_) ? u"startpol" : u"startang"));
}
