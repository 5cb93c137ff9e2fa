#include "gui/commands/SaveFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "gui/widgets/AnsiText.h"

namespace {

constexpr const char* Suffix = ".dat";
// The longest file name the common file systems take, in bytes of UTF-8.
constexpr qsizetype MaxFileNameBytes = 255;

bool ForbiddenInFileName(QChar c)
{
    // Those of Windows too: a package is often handed on to another system.
    return c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<'
        || c == u'>' || c == u'|';
}

}  // namespace

QString PackageFileName(const std::string& packageName, const LanguageCode& language)
{
    QString name = AnsiToQString(packageName);
    for (QChar& c : name)
        if (ForbiddenInFileName(c))
            c = u'_';
    name = name.trimmed();
    // A name of dots only would be the folder itself or its parent; a leading dot would hide it.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    if (name.trimmed().isEmpty())
        name = UsesPolishTexts(language) ? QStringLiteral("zestaw") : QStringLiteral("package");
    if (name.endsWith(QLatin1String(Suffix), Qt::CaseInsensitive))
        name.chop(static_cast<qsizetype>(std::char_traits<char>::length(Suffix)));
    const qsizetype room = MaxFileNameBytes - static_cast<qsizetype>(std::char_traits<char>::length(Suffix));
    // Every character takes a byte at least: what lies past `room` characters never fits.
    if (name.size() > room)
        name.truncate(name.size() >= room + 1 && name.at(room).isLowSurrogate() ? room - 1 : room);
    while (name.toUtf8().size() > room)
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return name.trimmed() + QLatin1String(Suffix);
}

QString NewPackageFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
