// EditorCommands' package commands: new, open, save, package info, quit, help, about and the
// language.

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "core/packagefile/PackageFile.h"
#include "gui/commands/EditorCommands.h"
#include "gui/commands/FailureReason.h"
#include "gui/commands/HelpAddress.h"
#include "gui/commands/SaveFileName.h"
#include "gui/widgets/BusyCursor.h"

namespace {

// Where Home page leads. The project has no site of its own yet, so the build may set one;
// until then the help file's section about the program stands in.
#ifdef BRIKKO_HOME_PAGE
constexpr const char* HomePageAddress = BRIKKO_HOME_PAGE;
#else
constexpr const char* HomePageAddress = "";
#endif

constexpr const char* PackageSuffix = "dat";

QString WithPackageSuffix(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + "." + PackageSuffix : path;
}

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

}  // namespace

void EditorCommands::NewPackage()
{
    if (!LeaveEditor() || !LetPackageGo())
        return;
    // Cancelled, the old package stays open and shows again.
    const std::optional<PackageInfo> info = user_.AskNewPackageInfo();
    if (!info)
        return;
    document_.NewPackage(info->name, info->author);
    document_.BeginNewBoard(info->boardName);
}

void EditorCommands::OpenPackage()
{
    if (!LeaveEditor() || !LetPackageGo())
        return;
    const QString path = user_.ChooseFileToOpen(QString::fromStdString(state_.programFolder));
    if (!path.isEmpty())
        OpenPackageFile(ToPath(path));
}

void EditorCommands::OpenDroppedFile(const std::filesystem::path& path)
{
    if (LeaveEditor() && LetPackageGo())
        OpenPackageFile(path);
}

bool EditorCommands::OpenPackageFile(const std::filesystem::path& path)
{
    // The load replaces the package only when the whole file was read, so a failure leaves
    // the open package, its file name and the view as they were.
    std::optional<BusyCursor> busy(std::in_place);
    // Looked at before it is read: a change while it is read then shows as a change since.
    const std::optional<platform::FileStamp> stamp = platform::StampFile(path);
    PackageLoad load = LoadPackageFile(path);
    if (!load.package) {
        busy.reset();
        const OpenFailure failure = DescribeOpenFailure(path, load.result, state_.language);
        user_.Tell(failure.message, MessageIcon::Error, failure.detail);
        return false;
    }
    document_.Open(std::move(*load.package), path, stamp);
    screen_.PackageFileUsed(path);
    return true;
}

bool EditorCommands::SavePackage()
{
    if (document_.FilePath().empty())
        return SavePackageAs();
    return SavePackageTo(document_.FilePath());
}

bool EditorCommands::SavePackageAs()
{
    const QString path = user_.ChooseFileToSave(ProposedSavePath());
    return !path.isEmpty() && SavePackageTo(ToPath(WithPackageSuffix(path)));
}

// The package's own file, or for a new package a file named after it in the user's documents
// (never the program's folder, which may be read-only once installed).
QString EditorCommands::ProposedSavePath() const
{
    if (!document_.FilePath().empty())
        return PathForDisplay(document_.FilePath());
    return QDir(NewPackageFolder()).filePath(PackageFileName(document_.Contents().name, state_.language));
}

// A failed save leaves the earlier file as it was and both flags set, so that nothing that
// would replace this package goes on without asking again. A successful one leaves the edited
// board's flag alone: the board in the editor is not part of what was written.
bool EditorCommands::SavePackageTo(const std::filesystem::path& path)
{
    if (ChangedByAnotherProgram(path)) {
        switch (user_.Ask(Message::FileChangedOnDisk, MessageIcon::Warning, PathForDisplay(path))) {
        case Answer::Yes: break;
        case Answer::No: return SavePackageAs();
        case Answer::Cancel: return false;
        }
    }
    std::optional<BusyCursor> busy(std::in_place);
    if (const SaveResult saved = SavePackageFile(path, document_.Contents()); !saved) {
        busy.reset();
        user_.Tell(Message::SaveFailed, MessageIcon::Error, SaveFailureReason(path, saved, state_.language));
        return false;
    }
    document_.MarkSaved(path, platform::StampFile(path));
    screen_.ShowSaveIndicator();
    screen_.PackageFileUsed(path);
    return true;
}

// The package's own file (by any name) that no longer looks as it did when it was read or
// last written. A file that is gone is simply written again.
bool EditorCommands::ChangedByAnotherProgram(const std::filesystem::path& path) const
{
    const std::optional<platform::FileStamp>& synced = document_.SyncedFileStamp();
    if (!synced || (path != document_.FilePath() && !platform::IsSameFile(path, document_.FilePath())))
        return false;
    const std::optional<platform::FileStamp> now = platform::StampFile(path);
    return now && *now != *synced;
}

void EditorCommands::EditPackageInfo()
{
    const Package& package = document_.Contents();
    const PackageInfo current{package.name, package.author, document_.BoardAt(document_.CurrentIndex()).name};
    if (const std::optional<PackageInfo> info = user_.AskPackageInfo(current))
        document_.SetPackageInfo(info->name, info->author);
}

// Ends the program once nothing unsaved is left or the user lets it go.
void EditorCommands::QuitProgram()
{
    if (LeaveEditor() && LetPackageGo())
        screen_.Quit();
}

// Without a program to show the help the user is told where the file is, instead of nothing
// happening at all.
void EditorCommands::OpenHelp()
{
    const QUrl help = HelpAddress(state_.programFolder, state_.language, HelpSection::Contents);
    if (!user_.OpenUrl(help))
        user_.Tell(Message::HelpCannotBeShown, MessageIcon::Error, QDir::toNativeSeparators(help.toLocalFile()));
}

void EditorCommands::OpenHomePage()
{
    QUrl address(QString::fromUtf8(HomePageAddress));
    if (address.isEmpty())
        address = HelpAddress(state_.programFolder, state_.language, HelpSection::About);
    if (user_.OpenUrl(address))
        return;
    if (address.isLocalFile())
        user_.Tell(Message::HelpCannotBeShown, MessageIcon::Error, QDir::toNativeSeparators(address.toLocalFile()));
    else
        user_.Tell(Message::HomePageCannotBeShown, MessageIcon::Error, address.toString());
}

void EditorCommands::ShowAbout()
{
    screen_.ShowAboutBox();
}

void EditorCommands::UseLanguage(const LanguageCode& language)
{
    state_.language = language;
    screen_.ApplyLanguage();
}
