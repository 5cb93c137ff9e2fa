// skingen: draws every skin picture and the help file into the resources folder.
//   skingen <resources folder>
// Run through the build target `skin`; the output is committed, so the normal build never runs it.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "SkinGroups.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen <resources folder>\n");
        return 2;
    }
    // Drawing needs fonts but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        // Every picture twice: for ordinary screens, and its "@2x" twin for high-density ones.
        for (const int scale : {1, 2}) {
            const SkinWriter out(QString::fromLocal8Bit(argv[1]), scale);
            WriteTilePictures(out);
            WriteMainWindowPictures(out);
            WritePagePictures(out);
            WriteMessageBoxPictures(out);
            WriteDialogPictures(out);
            WriteSaveIndicator(out);
            WriteHelpFile(out);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "skingen: %s\n", error.what());
        return 1;
    }
    return 0;
}
