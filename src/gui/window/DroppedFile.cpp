/*
 * Returns the first dropped URL whose local file ends in ".dat"; URLs that are not local files
 * give an empty name and are skipped.
 */
#include "gui/window/DroppedFile.h"

#include <QMimeData>
#include <QUrl>

std::optional<std::filesystem::path> DroppedPackageFile(const QMimeData& data)
{
    if (!data.hasUrls())
        return std::nullopt;
    for (const QUrl& url : data.urls()) {
        const QString file = url.toLocalFile();
        if (!file.isEmpty() && file.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
            return std::filesystem::path(file.toStdU16String());
    }
    return std::nullopt;
}
