// mime_type_of FILE...: prints the file type Qt's MIME database gives each FILE, one a line.
// Qt reads the shared-mime-info cache of every folder in XDG_DATA_HOME and XDG_DATA_DIRS and
// matches with its own code, as Qt and KDE file managers and file dialogs do; the install
// tests check the package file type with it besides GIO's.

#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QMimeDatabase database;
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", qPrintable(database.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name()));
    return 0;
}
