// iconscale: scales the program icon to the sizes of the hicolor icon theme at build time, so
// installing needs no image tool.
//   iconscale IN.png OUTDIR NAME SIZE...  writes OUTDIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE

#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fputs("usage: iconscale IN.png OUTDIR NAME SIZE...\n", stderr);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "iconscale: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > icon.width() || size > icon.height()) {
            std::fprintf(stderr, "iconscale: size %s is not between 1 and the picture's size\n", argv[i]);
            return 2;
        }
        const QString folder = QString("%1x%1/apps").arg(size);
        // Area averaging keeps the small sizes from aliasing.
        const QImage scaled =
            icon.size() == QSize(size, size) ? icon : icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!out.mkpath(folder) || !scaled.save(out.filePath(folder + '/' + name + ".png"), "PNG")) {
            std::fprintf(stderr, "iconscale: cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}
