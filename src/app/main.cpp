#include <QApplication>
#include <QFont>

#include "gui/window/MainWindow.h"
#include "skin/SkinResources.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    QApplication::setWindowIcon(LoadApplicationIcon());
    // The windows ask for the classic dialog font; map it to an installed sans of the same size.
    QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Liberation Sans", "Sans Serif"});

    MainWindow mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
