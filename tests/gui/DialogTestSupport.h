#pragma once
// Helpers for tests of the modal windows: a modal window runs its own event loop, so the test
// acts on it from a zero-delay timer that fires once that loop is running.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

#include "gui/dialogs/MessageBox.h"

// Failed comparisons of texts print the texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Runs `act` on the modal window once it is showing. If `act` leaves it open, `stayedOpen` is
// set and the window is closed (as the window manager would), so a faulty test cannot hang.
inline void WhenModalShows(std::function<void(QWidget&)> act, bool* stayedOpen = nullptr)
{
    QTimer::singleShot(0, [act = std::move(act), stayedOpen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window is showing";
            return;
        }
        // A window that opens unexpectedly inside `act` (a warning, say) is closed after a
        // while, so the test fails instead of waiting for an answer forever.
        QTimer watchdog;
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* stuck = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "unexpected window " << stuck->objectName().toStdString() << " stayed open";
                stuck->close();
            }
        });
        watchdog.start(2000);
        act(*modal);
        if (stayedOpen)
            *stayedOpen = modal->isVisible();
        if (modal->isVisible())
            modal->close();
    });
}

template <typename T = QWidget> T* Child(const QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Sends the keys and clicks a test describes as text, one step after another:
// "Enter", "Esc", "Left", "Right", "Tab", a letter ("T"), "shift+Y", "click:NAME" for a
// left click in the middle of the named child, or "type:TEXT" typed into the focused field.
inline void SendSteps(QWidget& window, const QString& steps)
{
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (!window.isVisible())
            return;
        if (step.startsWith("type:")) {
            QWidget* field = QApplication::focusWidget();
            QTest::keyClicks(field ? field : &window, step.mid(5));
            continue;
        }
        if (step.startsWith("click:")) {
            const QByteArray name = step.mid(6).toLatin1();
            if (QWidget* target = Child(window, name.constData()))
                QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            continue;
        }
        Qt::KeyboardModifiers modifiers;
        QString key = step;
        if (key.startsWith("shift+")) {
            modifiers = Qt::ShiftModifier;
            key = key.mid(6);
        }
        if (key == "Enter")
            QTest::keyClick(&window, Qt::Key_Return, modifiers);
        else if (key == "Esc")
            QTest::keyClick(&window, Qt::Key_Escape, modifiers);
        else if (key == "Left")
            QTest::keyClick(&window, Qt::Key_Left, modifiers);
        else if (key == "Right")
            QTest::keyClick(&window, Qt::Key_Right, modifiers);
        else if (key == "Tab")
            QTest::keyClick(&window, Qt::Key_Tab, modifiers);
        else if (key.size() == 1 && key[0].isLetter())
            QTest::keyClick(&window, static_cast<Qt::Key>(key[0].toUpper().unicode()), modifiers);
        else
            ADD_FAILURE() << "unknown step " << step.toStdString();
    }
}

// Presses Enter in `field` and gives back the text of the message box that this shows over the
// field's dialog (answered with Enter), or "none" when no box opened.
inline QString EnterShowsWarning(QLineEdit* field, MessageBox& messageBox)
{
    QString warning = "none";
    QWidget* dialog = field->window();
    // A timer of this call only: when the dialog closes without a warning, none is left behind
    // to fire at the next modal window.
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &messageBox)
            return;
        EXPECT_TRUE(dialog->isVisible()) << "the warning lies over the open dialog";
        warning = Child<QLabel>(messageBox, "LTekstWarning")->text();
        SendSteps(messageBox, "Enter");
    });
    answer.start(0);
    QTest::keyClick(field, Qt::Key_Return);
    return warning;
}
