#pragma once
// The go-to-board dialog: the number of a board of the list, as the list shows it (from 1).

#include <optional>

#include "gui/dialogs/SkinnedDialog.h"

class QLabel;
class QLineEdit;

class GoToBoardDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `language` is read at every showing.
    GoToBoardDialog(QWidget* mainWindow, const LanguageCode& language, MessageBox& messageBox);

    // Shows the dialog modally with an empty field and the range 1 - `boardCount` beside it.
    // The number entered, 1 .. boardCount, when it was closed with OK; nothing when it was
    // cancelled. OK with no number or one outside the range warns and keeps the dialog open.
    std::optional<int> ShowGoToBoardDialog(int boardCount);

    void reject() override;

protected:
    void EnterPressed() override { Ok(); }
    void EscapePressed() override { reject(); }

private:
    void Ok();

    const LanguageCode& language_;
    MessageBox& messageBox_;
    std::optional<int> entered_;
    int boardCount_ = 0;
    QLineEdit* number_ = nullptr;
    QLabel* range_ = nullptr;
};
