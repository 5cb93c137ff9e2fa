#include <QApplication>

#include "gui/window/MainWindow.h"
#include "skin/SkinFont.h"
#include "skin/SkinResources.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    QApplication::setWindowIcon(LoadApplicationIcon());
    MapSkinFont();

    MainWindow mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
