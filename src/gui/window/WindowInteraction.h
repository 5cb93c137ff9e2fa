#pragma once
// The commands' questions answered by the program's own windows: the message box, the dialogs
// that ask for names, a board's number or a search text, the file dialogs and the desktop's
// handler. The view panels are hidden while one of those dialogs or the open dialog is up (a
// message or the save dialog shows over them).

#include <functional>

#include "gui/commands/UserInteraction.h"

class BoardNameDialog;
class FindBoardDialog;
class GoToBoardDialog;
class FileDialogSetup;
class MessageBox;
class PackageDialog;
class QWidget;
struct DesktopServices;

struct InteractionWindows {
    QWidget* mainWindow = nullptr;
    MessageBox* messageBox = nullptr;
    BoardNameDialog* boardNameDialog = nullptr;
    PackageDialog* packageDialog = nullptr;
    GoToBoardDialog* goToBoardDialog = nullptr;
    FindBoardDialog* findBoardDialog = nullptr;
    const FileDialogSetup* openDialog = nullptr;
    const FileDialogSetup* saveDialog = nullptr;
    DesktopServices* desktop = nullptr;
    // Hides the view panels (true) while a dialog lies over them, and shows them again (false).
    std::function<void(bool covered)> coverViews;
};

class WindowInteraction : public UserInteraction {
public:
    // Every window must outlive this; `language` is read at every message.
    WindowInteraction(const InteractionWindows& windows, const LanguageCode& language);

    Answer Ask(Message message, MessageIcon icon, const QString& detail) override;
    void Tell(Message message, MessageIcon icon, const QString& detail) override;
    QString ChooseFileToOpen(const QString& folder) override;
    QString ChooseFileToSave(const QString& proposed) override;
    std::optional<std::string> AskBoardName(const QString& proposed) override;
    std::optional<int> AskBoardNumber(int boardCount) override;
    std::optional<QString> AskSearchText(const QString& proposed) override;
    std::optional<PackageInfo> AskNewPackageInfo() override;
    std::optional<PackageInfo> AskPackageInfo(const PackageInfo& current) override;
    bool OpenUrl(const QUrl& url) override;

private:
    InteractionWindows windows_;
    const LanguageCode& language_;
};
