/*
 * Backs the desktop services with Qt. Both file choices share RunFileDialog, which differs only in
 * accept and file mode, and addresses go to QDesktopServices.
 */
#include "gui/window/DesktopServices.h"

#include <QDesktopServices>
#include <QFileDialog>

#include "gui/window/FileDialogSetup.h"

namespace {

QString RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(request.parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(mode);
    // Open needs an existing file; save takes any name and gets ".dat" appended when the name has
    // no suffix.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromLatin1(PackageDefaultSuffix));
    // Cancelling, or accepting with no selection, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

DesktopServices SystemDesktopServices()
{
    return {
        [](const FileDialogRequest& request) { return RunFileDialog(request, QFileDialog::AcceptOpen); },
        [](const FileDialogRequest& request) { return RunFileDialog(request, QFileDialog::AcceptSave); },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
    };
}
