#pragma once
// What the package open and save dialogs are shown with. The dialogs themselves are made
// when a command needs one; their titles change with the language, so they are kept here,
// under the object names the caption table uses ("DlOpenZestaw", "DlgZapiszZestaw").

#include <QObject>
#include <QString>

inline constexpr const char* PackageDefaultSuffix = "dat";

// The file dialogs' filter: "Plik zestawu (*.dat)" in Polish, "Package file (*.dat)" otherwise.
inline QString PackageFileFilter(bool polish)
{
    return polish ? QString::fromUtf8("Plik zestawu (*.dat)") : QStringLiteral("Package file (*.dat)");
}

class FileDialogSetup : public QObject {
    Q_OBJECT
public:
    FileDialogSetup(QObject* parent, const QString& objectName, const QString& title) : QObject(parent), title_(title)
    {
        setObjectName(objectName);
    }

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

private:
    QString title_;
};
