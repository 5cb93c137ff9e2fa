#pragma once
// What the editor asks of the desktop: a file to open or to save (the file dialogs) and a
// document or address opened with the desktop's handler. The main window holds one of these;
// tests replace its functions to answer the dialogs and to record what would be opened.

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

struct FileDialogRequest {
    QWidget* parent = nullptr;
    QString title;
    QString folder;  // where the dialog starts; for a save, with the proposed file's name
    QString filter;  // the package files' filter, in the interface language
};

struct DesktopServices {
    // The chosen path, or an empty text when the dialog was cancelled.
    std::function<QString(const FileDialogRequest&)> chooseFileToOpen;
    std::function<QString(const FileDialogRequest&)> chooseFileToSave;
    // False when nothing on the desktop could show it.
    std::function<bool(const QUrl&)> openUrl;
};

// The real desktop: QFileDialog with the request's filter and the package suffix,
// QDesktopServices.
DesktopServices SystemDesktopServices();
