// The help file: the hand-written manual (help/index.htm beside this file) and the pictures it shows.

#include <QFile>
#include <stdexcept>

#include "HelpPictures.h"
#include "SkinGroups.h"

void WriteHelpFile(const SkinWriter& out)
{
    QFile manual(QStringLiteral(BRIKKO_HELP_SOURCE));
    if (!manual.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " BRIKKO_HELP_SOURCE);
    out.Text(QStringLiteral("Pomoc/index.htm"), manual.readAll());
    WriteHelpPictures(out);
}
