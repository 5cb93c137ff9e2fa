#pragma once
// The board-name dialog: the name of a new board, or a new name for the current one.

#include <optional>
#include <string>

#include "gui/dialogs/SkinnedDialog.h"

class QLineEdit;

class BoardNameDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `language` is read at every showing.
    BoardNameDialog(QWidget* mainWindow, const LanguageCode& language, MessageBox& messageBox);

    // Shows the dialog modally with `proposed` in the field, wholly selected so that typing
    // replaces it. The name entered (code page 1250) when it was closed with OK; nothing when
    // it was cancelled. A field left as it was gives `proposed` back whole, also a name longer
    // than the field takes (names read from a file have no limit).
    std::optional<std::string> ShowBoardNameDialog(const QString& proposed);

    void reject() override;

protected:
    void EnterPressed() override { Ok(); }
    void EscapePressed() override { reject(); }

private:
    void Ok();

    const LanguageCode& language_;
    MessageBox& messageBox_;
    std::optional<std::string> entered_;
    QString proposed_;
    QLineEdit* name_ = nullptr;
};
