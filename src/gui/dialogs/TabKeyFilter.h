#pragma once
// Tab and Shift+Tab in this program: in the message box they move the highlight between its
// buttons; in the skinned dialogs they move the input focus between the fields
// the dialog shows, round in a circle; anywhere else they do nothing (the main window has no
// fields). One filter on the application sees the key before any widget can act on it; it is
// installed for the life of the program where the program starts, not by a window, and removes
// itself when destroyed.

#include <QObject>

class QCoreApplication;

class TabKeyFilter : public QObject {
public:
    explicit TabKeyFilter(QCoreApplication& application);
    ~TabKeyFilter() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QCoreApplication& application_;
};
