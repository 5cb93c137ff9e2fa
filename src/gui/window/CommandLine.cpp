#include "gui/window/CommandLine.h"

#include <QFileInfo>

QString PackageFileArgument(const QStringList& arguments)
{
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument.isEmpty() || (!optionsEnded && argument.startsWith(u'-')))
            continue;
        return QFileInfo(argument).absoluteFilePath();
    }
    return {};
}
