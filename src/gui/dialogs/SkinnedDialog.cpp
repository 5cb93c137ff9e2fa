#include "gui/dialogs/SkinnedDialog.h"

#include <QKeyEvent>
#include <algorithm>
#include <QLineEdit>

#include "core/model/Package.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/widgets/ImageControl.h"
#include "skin/LayoutRect.h"
#include "skin/SkinFont.h"
#include "skin/SkinResources.h"

SkinnedDialog::SkinnedDialog(QWidget* mainWindow, const char* objectName, const char* faceName, QSize size, QPoint offset)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), mainWindow_(mainWindow), offset_(offset)
{
    setObjectName(objectName);
    setModal(true);
    setFixedSize(size);
    face_ = new ImageControl(this, faceName, QRect(QPoint(0, 0), size));
}

void SkinnedDialog::ShowAtPlace(QStringView facePicture)
{
    face_->SetPicture(ReadResourceImage(facePicture));
    move(mainWindow_->pos() + offset_);
    exec();
}

QLineEdit* SkinnedDialog::AddField(const char* objectName, skin_layout::Rect place)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setGeometry(ToQRect(place));
    field->setFrame(false);
    // No field holds more than a name; a longer one could not be saved and read back safely.
    field->setMaxLength(static_cast<int>(MaxNameLength));
    field->setFont(SkinFont());
    QPalette palette = field->palette();
    palette.setColor(QPalette::Active, QPalette::Text, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
    field->setPalette(palette);
    field->installEventFilter(this);
    fields_.push_back(field);
    return field;
}

void SkinnedDialog::FocusNextField(bool forward)
{
    std::vector<QLineEdit*> shown;
    for (QLineEdit* field : fields_)
        if (field->isVisibleTo(this) && field->isEnabled())
            shown.push_back(field);
    if (shown.empty())
        return;
    const auto at = std::find(shown.begin(), shown.end(), focusWidget());
    const int count = static_cast<int>(shown.size());
    // With no field focused, Tab goes to the first and Shift+Tab to the last.
    const int from = at == shown.end() ? (forward ? -1 : count) : static_cast<int>(at - shown.begin());
    const int next = ((from + (forward ? 1 : -1)) % count + count) % count;
    QLineEdit* field = shown[static_cast<std::size_t>(next)];
    field->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Selected here too, not only by the focus event, which an inactive window does not get.
    field->selectAll();
}

bool SkinnedDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Keys that reach the dialog itself (no field has the focus): only Enter and Escape act, and
// nothing falls through to the dialog's own default-button and reject handling.
void SkinnedDialog::keyPressEvent(QKeyEvent* event)
{
    HandleKey(event);
    event->accept();
}

bool SkinnedDialog::HandleKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: EnterPressed(); return true;
    case Qt::Key_Escape: EscapePressed(); return true;
    default: return false;
    }
}

void WarnAboutField(MessageBox& messageBox, const LanguageCode& language, Message message, const QString& detail)
{
    messageBox.ShowMessageBox(MessageBoxKind::CloseOnly, MessageIcon::Warning,
                              QLatin1Char('\r') + QString::fromStdU16String(MessageText(message, language)), detail);
}
