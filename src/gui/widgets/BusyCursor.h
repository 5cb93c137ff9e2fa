#pragma once
// The busy cursor over every window of the program while a long piece of work runs on the
// window's thread (opening or saving a big package): shown when made, the usual cursor back
// when destroyed, however the work ends. End it before asking the user anything.

#include <QCursor>
#include <QGuiApplication>

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
