#pragma once
// Everything a command asks of the user: questions, messages, files, names, and the desktop's
// handler for the help and the home page. The windows answer it for real (WindowInteraction);
// tests answer it with a script, so a command can be tested without modal windows.

#include <QString>
#include <QUrl>
#include <optional>
#include <string>

#include "core/text/Texts.h"
#include "gui/commands/MessageIcon.h"
#include "gui/commands/PackageInfo.h"

enum class Answer { Yes, No, Cancel };

class UserInteraction {
public:
    virtual ~UserInteraction() = default;

    // A question with Yes, No and Cancel, and `detail`, when given, as a line of its own below
    // it. Dismissing it any other way answers Cancel.
    virtual Answer Ask(Message message, MessageIcon icon, const QString& detail = {}) = 0;
    // A message with a Close button; `detail`, when given, is a line of its own below it.
    virtual void Tell(Message message, MessageIcon icon, const QString& detail = {}) = 0;

    // The chosen file, or an empty text when the dialog was cancelled. The open dialog starts
    // in `folder`; the save dialog proposes the file `proposed` (its folder and its name).
    virtual QString ChooseFileToOpen(const QString& folder) = 0;
    virtual QString ChooseFileToSave(const QString& proposed) = 0;

    // The name entered, starting from `proposed`; nothing when cancelled.
    virtual std::optional<std::string> AskBoardName(const QString& proposed) = 0;
    // The number (1 .. boardCount) of the board to go to; nothing when cancelled.
    virtual std::optional<int> AskBoardNumber(int boardCount) = 0;
    // The text to look for in the boards' names, starting from `proposed` (the last one looked
    // for), as typed; nothing when cancelled.
    virtual std::optional<QString> AskSearchText(const QString& proposed) = 0;
    // Name, author and first board of a new package; nothing when cancelled.
    virtual std::optional<PackageInfo> AskNewPackageInfo() = 0;
    // Name and author of the open package, starting from `current`; nothing when cancelled.
    virtual std::optional<PackageInfo> AskPackageInfo(const PackageInfo& current) = 0;

    // Hands a file or an address to the desktop; false when nothing on it could show it.
    virtual bool OpenUrl(const QUrl& url) = 0;
};
