// main() of the GUI test programs: GoogleTest inside a QApplication on Qt's offscreen platform,
// so widget tests run with real windows and events but without a display. The windows get the
// program's font mapping, and the settings file goes to a folder of the run's own instead of
// the user's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "skin/SkinFont.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    // Where the settings live on Windows.
    qputenv("APPDATA", configHome.path().toLocal8Bit());
    // The copies of unsaved work too, on both systems.
    qputenv("XDG_STATE_HOME", configHome.path().toLocal8Bit());
    qputenv("LOCALAPPDATA", configHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    MapSkinFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
