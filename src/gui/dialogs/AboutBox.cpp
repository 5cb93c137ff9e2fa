/*
 * Sets up the about box's close spot and licence label once; each showing fills in the licence and
 * picks the picture for the current language, then shows the hidden view panel again after the
 * modal box closes.
 */
#include "gui/dialogs/AboutBox.h"

#include <QLabel>

#include "gui/widgets/HotspotLabel.h"
#include "skin/LayoutRect.h"
#include "skin/SkinFont.h"

namespace {

QString LicenceText(const LanguageCode& language)
{
    return UsesPolishTexts(language)
        ? QString::fromUtf8("Wolne oprogramowanie na licencji MIT.\n© %1").arg(QString::fromLatin1(CopyrightHolder))
        : QStringLiteral("Free software under the MIT licence.\n© %1").arg(QString::fromLatin1(CopyrightHolder));
}

}  // namespace

AboutBox::AboutBox(QWidget* mainWindow, const LanguageCode& language)
    : SkinnedDialog(mainWindow, "TFAbout", "ImAbout", QSize(304, 263), QPoint(287, 113)), language_(language)
{
    auto* close = new HotspotLabel(this, "LClose", ToQRect(skin_layout::AboutClose));
    connect(close, &HotspotLabel::clicked, this, &AboutBox::reject);
    licence_ = new QLabel(this);
    licence_->setObjectName("LLicencja");
    licence_->setGeometry(ToQRect(skin_layout::AboutLicence));
    licence_->setFont(SkinFont());
    licence_->setStyleSheet("color: #6a7586; background: transparent;");
    licence_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AboutBox::ShowAbout(QWidget* hiddenViewPanel)
{
    // Set at each showing, so a language switched since the box was made is used.
    licence_->setText(LicenceText(language_));
    ShowAtPlace(UsesPolishTexts(language_) ? u"aboutpol" : u"aboutang");
    if (hiddenViewPanel)
        hiddenViewPanel->show();
}
