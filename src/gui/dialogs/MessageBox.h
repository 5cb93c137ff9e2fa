#pragma once
// The one message box of the program: a skinned, borderless, modal box with a message, an icon
// and either a Close button or Yes, No and Cancel, drawn in the current language. It is made
// once and reused; each ShowMessageBox resets its pictures, buttons, highlight and answer.
//
// Tab is the box's "next button" key (see TabKeyFilter, which the program installs once where it
// starts).
//
// Make it without a parent, like the dialogs: the main window's controls are looked up by
// name, and the box has an "LClose" of its own.

#include <QCoreApplication>
#include <QDialog>
#include <QPoint>
#include <QString>

#include "core/text/Texts.h"
#include "gui/commands/MessageIcon.h"
#include "gui/widgets/CursorDrag.h"

class HotspotLabel;
class ImageControl;
class QLabel;

enum class MessageBoxKind { CloseOnly = 1, YesNoCancel = 3 };
enum class MessageBoxAnswer { Close = 0, Yes = 1, No = 2, Cancel = 3 };
// The button that Enter answers and that shows its highlighted picture.
enum class MessageBoxButton { Yes = 1, No = 2, Cancel = 3, Close = 4 };

class MessageBox : public QDialog {
    Q_OBJECT
public:
    // `language` is read at every showing, so it must outlive the box (the application state's).
    explicit MessageBox(const LanguageCode& language, QWidget* parent = nullptr);
    ~MessageBox() override;

    // Shows the box modally and returns when it has closed. Closing it any way other than its
    // buttons, keys and close mark (the window manager, say) answers Cancel: the question is
    // dismissed, and "No" would throw away unsaved work. `detail`, when given (the file and
    // the cause of a failure, the rule a board breaks), starts a line below the text and wraps
    // between words; a word wider than a line (a long path) is shortened in its middle, so the
    // cause after it always shows whole. The box grows downwards for the lines it needs; the
    // whole detail is the text's tool tip.
    MessageBoxAnswer ShowMessageBox(MessageBoxKind kind, MessageIcon icon, const QString& text, const QString& detail = {});

    // The answer of the last showing; kept until the next one.
    MessageBoxAnswer LastAnswer() const { return answer_; }
    MessageBoxButton HighlightedButton() const { return highlighted_; }

    // Move the highlight among Yes, No and Cancel; nothing happens while Close is highlighted.
    void Next();
    void Previous();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The box `extra` pixels taller than its picture: the text grows, the buttons move down.
    void GrowBy(int extra);
    void LoadButtonPicture(MessageBoxButton button, bool highlighted);
    void MoveHighlight(MessageBoxButton to);
    bool IsShown(MessageBoxButton button) const;
    void Answer(MessageBoxAnswer answer);
    // The close mark and Escape.
    void Dismiss();

    const LanguageCode& language_;
    MessageBoxAnswer answer_ = MessageBoxAnswer::No;
    MessageBoxButton highlighted_ = MessageBoxButton::Close;
    CursorDrag drag_;

    ImageControl* background_ = nullptr;
    QLabel* text_ = nullptr;
    QWidget* iconPanel_ = nullptr;
    ImageControl* icon_ = nullptr;
    // Each button at the place Slot (in the .cpp) gives it. A button exists for the user
    // while its panel is shown.
    QWidget* buttonPanels_[4] = {};
    ImageControl* buttonImages_[4] = {};
};
