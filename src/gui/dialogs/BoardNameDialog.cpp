#include "gui/dialogs/BoardNameDialog.h"

#include <QLineEdit>

#include "core/model/PackageStore.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/window/AppState.h"
#include "skin/LayoutRect.h"

namespace {
constexpr int NewBoardNameMessage = 13;
}

BoardNameDialog::BoardNameDialog(QWidget* mainWindow, AppState& state, const PackageStore& store,
                                 MessageBox& messageBox)
    : SkinnedDialog(mainWindow, "TFNowaPlansza", "ImNowaPlansza", QSize(385, 145), QPoint(235, 150)),
      state_(state),
      store_(store),
      messageBox_(messageBox)
{
    namespace L = skin_layout;
    name_ = AddField("ENazwaPlanszy", L::BoardNameField);
    auto* ok = new HotspotLabel(this, "LOk", ToQRect(L::BoardNameOk));
    auto* cancel = new HotspotLabel(this, "LCancel", ToQRect(L::BoardNameCancel));
    connect(ok, &HotspotLabel::clicked, this, &BoardNameDialog::Ok);
    connect(cancel, &HotspotLabel::clicked, this, &BoardNameDialog::reject);
}

bool BoardNameDialog::ShowBoardNameDialog(BoardNameDialogMode mode)
{
    if (mode == BoardNameDialogMode::NewBoard)
        name_->setText(MessageQString(NewBoardNameMessage, state_.language, store_.BoardCount()));
    else
        name_->setText(AnsiToQString(state_.currentBoardName));
    name_->selectAll();
    name_->setFocus();
    ShowAtPlace(UsesPolishTexts(state_.language) ? u"nowaplanszapol" : u"nowaplanszaang");
    return accepted_;
}

void BoardNameDialog::Ok()
{
    accepted_ = false;
    if (name_->text().isEmpty()) {
        WarnAboutField(messageBox_, state_.language, RequiredFieldMessage);
        return;
    }
    const auto name = QStringToAnsi(name_->text());
    if (!name) {
        WarnAboutField(messageBox_, state_.language, UnsupportedCharactersMessage);
        return;
    }
    accepted_ = true;
    state_.currentBoardName = *name;
    accept();
}

void BoardNameDialog::reject()
{
    accepted_ = false;
    SkinnedDialog::reject();
}
