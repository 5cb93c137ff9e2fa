/*
 * Converts code page 1250 text to QString and back, through the core UTF-16 conversions.
 */
#include "gui/widgets/AnsiText.h"

#include "core/encoding/AnsiText.h"

QString AnsiToQString(const std::string& text)
{
    return QString::fromStdU16String(AnsiToUtf16(text));
}

std::optional<std::string> QStringToAnsi(const QString& text)
{
    return TryUtf16ToAnsi(text.toStdU16String());
}
