/*
 * Asks for the text to find. Each showing clears the last result and puts the proposed text in the
 * field, selected, before running the dialog modally. OK refuses an empty field with a warning;
 * otherwise it stores the text and accepts, and cancelling leaves no result.
 */
#include "gui/dialogs/FindBoardDialog.h"

#include <QLineEdit>

#include "gui/widgets/HotspotLabel.h"
#include "skin/LayoutRect.h"

FindBoardDialog::FindBoardDialog(QWidget* mainWindow, const LanguageCode& language, MessageBox& messageBox)
    : SkinnedDialog(mainWindow, "TFZnajdzPlansze", "ImZnajdzPlansze", QSize(385, 145), QPoint(235, 150)),
      language_(language),
      messageBox_(messageBox)
{
    namespace L = skin_layout;
    text_ = AddField("ESzukanyTekst", L::FindBoardField);
    auto* ok = new HotspotLabel(this, "LOk", ToQRect(L::FindBoardOk));
    auto* cancel = new HotspotLabel(this, "LCancel", ToQRect(L::FindBoardCancel));
    connect(ok, &HotspotLabel::clicked, this, &FindBoardDialog::Ok);
    connect(cancel, &HotspotLabel::clicked, this, &FindBoardDialog::reject);
}

std::optional<QString> FindBoardDialog::ShowFindBoardDialog(const QString& proposed)
{
    // Cleared so that a showing not closed by OK returns nothing.
    entered_.reset();
    text_->setText(proposed);
    text_->selectAll();
    text_->setFocus();
    ShowAtPlace(UsesPolishTexts(language_) ? u"znajdzpol" : u"znajdzang");
    return entered_;
}

void FindBoardDialog::Ok()
{
    if (text_->text().isEmpty()) {
        WarnAboutField(messageBox_, language_, Message::RequiredField);
        return;
    }
    // Stored as typed, with any blanks kept and no conversion.
    entered_ = text_->text();
    accept();
}

void FindBoardDialog::reject()
{
    entered_.reset();
    SkinnedDialog::reject();
}
