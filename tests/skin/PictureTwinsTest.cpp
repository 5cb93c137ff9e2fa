// Every picture has a twin for high-density screens ("name@2x"), exactly twice as wide and as
// high, that shows the same picture in finer detail: averaged over blocks of 2 x 2 pixels it is
// the picture again. The loaders give each picture its scale as its device pixel ratio, so it
// takes the same place in a window at either scale. The same holds for the help's pictures,
// and the help file offers their twins to the browser.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "skin/SkinResources.h"
#include "skin/SkinResourcesCatalog.h"

namespace {

const QString HelpFolder = QStringLiteral(BRIKKO_HELP_SOURCE_DIR);

QImage LoadAt(const SkinResourceEntry& entry, int scale)
{
    const QString name = QString::fromLatin1(entry.name);
    switch (entry.kind) {
    case SkinResourceKind::Picture: return ReadResourceImage(name, scale);
    case SkinResourceKind::LayoutPicture: return LoadLayoutImage(name, scale);
    case SkinResourceKind::LayoutAnimation: return LoadLayoutAnimation(name, scale).frames.value(0);
    case SkinResourceKind::ApplicationIcon: return QImage(SkinResourcePath(entry, scale));
    }
    return {};
}

int Channel(QRgb rgb, int shift)
{
    return static_cast<int>((rgb >> shift) & 0xff);
}

// The mean difference, in levels of 0 .. 255 per channel, between `picture` and `twin`
// averaged over its 2 x 2 blocks. Colours are compared premultiplied, so a transparent pixel
// counts as nothing whatever colour it holds.
double AveragedTwinDifference(const QImage& picture, const QImage& twin)
{
    const QImage one = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage two = twin.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb block[4] = {two.pixel(2 * x, 2 * y), two.pixel(2 * x + 1, 2 * y), two.pixel(2 * x, 2 * y + 1),
                                   two.pixel(2 * x + 1, 2 * y + 1)};
            for (const int shift : {0, 8, 16, 24}) {
                const int sum =
                    Channel(block[0], shift) + Channel(block[1], shift) + Channel(block[2], shift) + Channel(block[3], shift);
                total += std::abs(sum / 4.0 - Channel(one.pixel(x, y), shift));
            }
        }
    return total / (4.0 * one.width() * one.height());
}

// The same measure between the picture and itself moved by one pixel, across or down,
// whichever is less: how far the picture is from a copy one pixel out of place.
double OnePixelOutOfPlace(const QImage& picture)
{
    const QImage one = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double least = -1;
    for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
        double total = 0;
        for (int y = step.y(); y < one.height(); ++y)
            for (int x = step.x(); x < one.width(); ++x)
                for (const int shift : {0, 8, 16, 24})
                    total += std::abs(Channel(one.pixel(x, y), shift) - Channel(one.pixel(x - step.x(), y - step.y()), shift));
        const double mean = total / (4.0 * (one.width() - step.x()) * (one.height() - step.y()));
        least = least < 0 ? mean : std::min(least, mean);
    }
    return least;
}

void ExpectTwin(const QString& name, const QImage& picture, const QImage& twin)
{
    SCOPED_TRACE(name.toStdString());
    ASSERT_FALSE(picture.isNull());
    ASSERT_FALSE(twin.isNull()) << "no twin";
    ASSERT_EQ(twin.size(), picture.size() * 2);
    // The twins are drawn, not enlarged, so their edges and letters fall a little differently
    // (small captions most: letters drawn at twice the size drift by up to a pixel along a
    // word); still, each is nearer to its picture than the picture is to itself moved by a pixel.
    const double twinDifference = AveragedTwinDifference(picture, twin);
    EXPECT_LT(twinDifference, OnePixelOutOfPlace(picture));
}

QStringList HelpPictures()
{
    return QDir(HelpFolder + QStringLiteral("/obrazy"))
        .entryList({QStringLiteral("*.png")}, QDir::Files)
        .filter(QRegularExpression(QStringLiteral("^[^@]*$")));
}

QString TwinName(const QString& file)
{
    return QString(file).insert(file.lastIndexOf(u'.'), QStringLiteral("@2x"));
}

}  // namespace

TEST(PictureTwins, EverySkinPictureHasATwinOfTwiceItsSize)
{
    for (const SkinResourceEntry& entry : SkinResourceCatalog()) {
        const QImage picture = LoadAt(entry, 1);
        const QImage twin = LoadAt(entry, 2);
        ExpectTwin(QString::fromLatin1(entry.name), picture, twin);
        if (entry.kind != SkinResourceKind::ApplicationIcon) {
            // Loaded, both take the picture's place in the layout.
            EXPECT_EQ(picture.devicePixelRatio(), 1.0) << entry.name;
            EXPECT_EQ(twin.devicePixelRatio(), 2.0) << entry.name;
            EXPECT_EQ(twin.deviceIndependentSize().toSize(), QSize(entry.width, entry.height)) << entry.name;
        }
    }
}

TEST(PictureTwins, EveryHelpPictureHasATwinAndTheHelpOffersIt)
{
    const QStringList pictures = HelpPictures();
    ASSERT_FALSE(pictures.isEmpty());
    const QString folder = HelpFolder + QStringLiteral("/obrazy/");
    for (const QString& file : pictures)
        ExpectTwin(file, QImage(folder + file), QImage(folder + TwinName(file)));

    QFile help(HelpFolder + QStringLiteral("/index.htm"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(help.readAll());
    const QRegularExpression image(QStringLiteral(R"(<img\b[^>]*>)"));
    const QRegularExpression source(QStringLiteral(R"(\bsrc="obrazy/([^"]+)\")"));
    int images = 0;
    for (const QRegularExpressionMatch& tag : image.globalMatch(text)) {
        const QString file = source.match(tag.captured()).captured(1);
        SCOPED_TRACE(tag.captured().toStdString());
        ASSERT_TRUE(pictures.contains(file));
        EXPECT_TRUE(tag.captured().contains(QStringLiteral("srcset=\"obrazy/%1 2x\"").arg(TwinName(file))));
        ++images;
    }
    EXPECT_GT(images, 0);
}
