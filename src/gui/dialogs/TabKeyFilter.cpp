#include "gui/dialogs/TabKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/SkinnedDialog.h"

TabKeyFilter::TabKeyFilter(QCoreApplication& application) : application_(application)
{
    application_.installEventFilter(this);
}

TabKeyFilter::~TabKeyFilter()
{
    application_.removeEventFilter(this);
}

bool TabKeyFilter::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    // A key from the window system comes first to the top-level QWindow, which hands it on to
    // the widget that has the keyboard (through this filter again). Swallowing it at the
    // window would keep it from every widget, the box included, so only its delivery to a
    // widget is acted on.
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return false;
    if (event->type() == QEvent::KeyPress) {
        if (auto* box = qobject_cast<MessageBox*>(widget->window())) {
            box->Next();
        } else if (auto* dialog = qobject_cast<SkinnedDialog*>(widget->window())) {
            // Shift+Tab comes as Backtab from most systems, as Tab with Shift from some.
            const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
            dialog->FocusNextField(!back);
        }
    }
    return true;
}
