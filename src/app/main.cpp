#include <QApplication>

#include "core/platform/Platform.h"
#include "core/text/Texts.h"
#include "gui/dialogs/TabKeyFilter.h"
#include "gui/window/CommandLine.h"
#include "gui/window/MainWindow.h"
#include "skin/SkinFont.h"
#include "skin/SkinResources.h"

int main(int argc, char* argv[])
{
    // Before anything is written: a save beyond the file-size limit (ulimit -f) must fail with
    // an error the editor reports, not end the process by a signal and lose the open work.
    platform::PrepareStandardStreams();

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    QApplication::setWindowIcon(LoadApplicationIcon());
    // Lets a Wayland desktop match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(BRIKKO_APP_ID);
    MapSkinFont();
    // Tab moves the message box's highlight, and between the fields of a dialog, for as long as
    // the program runs.
    const TabKeyFilter tabKey(app);

    MainWindow mainWindow;
    // Without a settings file (the very first start) the interface speaks the system's language.
    mainWindow.SetFirstStartLanguage(LanguageForLocale(platform::UserLocaleName()));
    // The window's keys (Alt+letter commands, Ctrl+S, arrows, ...) reach it before the control
    // that has the focus; installed after the Tab filter, so it sees each key first, as the
    // last installed filter does.
    const WindowKeyFilter windowKeys(app, mainWindow);
    // `brikko-editor FILE.dat`, as the desktop entry starts it for a package. QApplication has
    // taken its own options out of argv; the rest are read as bytes, not through QString,
    // which would replace the bytes of a name that is not valid UTF-8.
    const std::filesystem::path package = PackageFileArgument(platform::CommandLineArguments(argc, argv));
    if (!package.empty())
        mainWindow.OpenAtStart(package);
    mainWindow.show();
    return QApplication::exec();
}
