/*
 * Asks for a board name. Each showing clears the last result and puts the proposed name in the
 * field, wholly selected, before running the dialog modally. OK refuses an empty field, converts
 * the name with QStringToAnsi and stores it before accepting. Cancel, Escape or reject leaves no
 * result.
 */
#include "gui/dialogs/BoardNameDialog.h"

#include <QLineEdit>

#include "gui/widgets/AnsiText.h"
#include "gui/widgets/HotspotLabel.h"
#include "skin/LayoutRect.h"

BoardNameDialog::BoardNameDialog(QWidget* mainWindow, const LanguageCode& language, MessageBox& messageBox)
    : SkinnedDialog(mainWindow, "TFNowaPlansza", "ImNowaPlansza", QSize(385, 145), QPoint(235, 150)),
      language_(language),
      messageBox_(messageBox)
{
    namespace L = skin_layout;
    name_ = AddField("ENazwaPlanszy", L::BoardNameField);
    auto* ok = new HotspotLabel(this, "LOk", ToQRect(L::BoardNameOk));
    auto* cancel = new HotspotLabel(this, "LCancel", ToQRect(L::BoardNameCancel));
    connect(ok, &HotspotLabel::clicked, this, &BoardNameDialog::Ok);
    connect(cancel, &HotspotLabel::clicked, this, &BoardNameDialog::reject);
}

std::optional<std::string> BoardNameDialog::ShowBoardNameDialog(const QString& proposed)
{
    // Cleared first, so a showing closed other than by OK returns nothing rather than an earlier
    // name.
    entered_.reset();
    proposed_ = proposed;
    name_->setText(proposed);
    name_->selectAll();
    name_->setFocus();
    ShowAtPlace(UsesPolishTexts(language_) ? u"nowaplanszapol" : u"nowaplanszaang");
    return entered_;
}

void BoardNameDialog::Ok()
{
    if (name_->text().isEmpty()) {
        WarnAboutField(messageBox_, language_, Message::RequiredField);
        return;
    }
    // An untouched field may show only the start of a long name: the name itself is kept.
    const auto name = QStringToAnsi(name_->isModified() ? name_->text() : proposed_);
    // The conversion fails when a character cannot be expressed; the dialog then warns and stays
    // open.
    if (!name) {
        WarnAboutField(messageBox_, language_, Message::UnsupportedCharacters);
        return;
    }
    entered_ = *name;
    accept();
}

void BoardNameDialog::reject()
{
    entered_.reset();
    SkinnedDialog::reject();
}
