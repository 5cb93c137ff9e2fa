#include <QApplication>

#include "gui/window/CommandLine.h"
#include "gui/window/MainWindow.h"
#include "skin/SkinFont.h"
#include "skin/SkinResources.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    QApplication::setWindowIcon(LoadApplicationIcon());
    // Lets a Wayland desktop match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(BRIKKO_APP_ID);
    MapSkinFont();

    MainWindow mainWindow;
    // `brikko-editor FILE.dat`, as the desktop entry starts it for a package.
    if (const QString package = PackageFileArgument(QApplication::arguments()); !package.isEmpty())
        mainWindow.OpenAtStart(package);
    mainWindow.show();
    return QApplication::exec();
}
