#pragma once
// The one bridge between the package's 8-bit text (code page 1250) and Qt's strings: names
// shown in fields, dialogs and the clipboard, and what the user typed taken back.

#include <QString>
#include <optional>
#include <string>

// A name (code page 1250) as Qt shows it.
QString AnsiToQString(const std::string& text);
// The text in code page 1250, or nothing when it holds a character the code page lacks.
std::optional<std::string> QStringToAnsi(const QString& text);
