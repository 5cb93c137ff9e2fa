#pragma once
// The find-board dialog: a part of a board's name to look for in the list.

#include <optional>

#include "gui/dialogs/SkinnedDialog.h"

class QLineEdit;

class FindBoardDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `language` is read at every showing.
    FindBoardDialog(QWidget* mainWindow, const LanguageCode& language, MessageBox& messageBox);

    // Shows the dialog modally with `proposed` (the last text looked for) in the field, wholly
    // selected so that typing replaces it. The text entered, as typed, when it was closed with
    // OK; nothing when it was cancelled. OK with an empty field warns and keeps it open.
    std::optional<QString> ShowFindBoardDialog(const QString& proposed);

    void reject() override;

protected:
    void EnterPressed() override { Ok(); }
    void EscapePressed() override { reject(); }

private:
    void Ok();

    const LanguageCode& language_;
    MessageBox& messageBox_;
    std::optional<QString> entered_;
    QLineEdit* text_ = nullptr;
};
