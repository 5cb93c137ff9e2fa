#pragma once
// What the dialogs share (package, board name, go to board, find board, about): a borderless
// modal window whose face is one picture, placed at a fixed offset from the main window, with
// borderless edit fields, Tab moving between them, and Enter (OK) and Escape (Cancel) acting as
// soon as they are pressed.
//
// The dialogs are top-level windows without a parent, so that looking up the main window's
// controls by name never finds a dialog's control of the same name ("LClose").

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "core/text/Texts.h"
#include "skin/SkinResourcesLayout.h"

class ImageControl;
class MessageBox;
class QLineEdit;

class SkinnedDialog : public QDialog {
    Q_OBJECT
public:
    // Tab and Shift+Tab: the focus to the next (or previous) field the dialog shows, from the
    // last back to the first; the field's text is selected, as Tab into a field does anywhere.
    void FocusNextField(bool forward);

protected:
    // `offset` is the dialog's place relative to the main window's top-left corner.
    SkinnedDialog(QWidget* mainWindow, const char* objectName, const char* faceName, QSize size, QPoint offset);

    // Loads the face, moves the dialog to its place and shows it modally.
    void ShowAtPlace(QStringView facePicture);

    // A borderless field in the dialogs' 11-pixel font whose Enter and Escape reach the dialog.
    QLineEdit* AddField(const char* objectName, skin_layout::Rect place);

    // Enter and Escape, from the dialog or any of its fields; both are swallowed.
    virtual void EnterPressed() { }
    virtual void EscapePressed() { }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool HandleKey(QKeyEvent* event);

    QWidget* mainWindow_;
    QPoint offset_;
    std::vector<QLineEdit*> fields_;  // in the order Tab visits them
    ImageControl* face_ = nullptr;
};

// ---- Texts of the dialogs

// Tells the user why a field was refused (Message::RequiredField, UnsupportedCharacters or
// NoSuchBoardNumber): the message one line down, with the Close button and the warning icon,
// over the dialog that stays open. `detail`, when given, is a line of its own below it.
void WarnAboutField(MessageBox& messageBox, const LanguageCode& language, Message message, const QString& detail = {});
