// Every picture the program names loads, whatever the case of the name, at its listed size;
// unknown names raise the resource error.

#include <QDirIterator>
#include <QSet>
#include <gtest/gtest.h>

#include "skin/SkinResources.h"
#include "skin/SkinResourcesCatalog.h"

namespace {

QSize LoadedSize(const SkinResourceEntry& entry, const QString& name)
{
    switch (entry.kind) {
    case SkinResourceKind::Picture: {
        QImage picture;
        LoadResourceImage(name, picture);
        return picture.size();
    }
    case SkinResourceKind::LayoutPicture: return LoadLayoutImage(name).size();
    case SkinResourceKind::LayoutAnimation: return LoadLayoutAnimation(name).frames.value(0).size();
    case SkinResourceKind::ApplicationIcon: return QImage(SkinResourcePath(entry)).size();
    }
    return {};
}

QString MixedCase(const QString& name)
{
    QString mixed = name;
    for (qsizetype i = 0; i < mixed.size(); i += 2)
        mixed[i] = mixed[i].toUpper();
    return mixed;
}

} // namespace

TEST(SkinResources, EveryListedNameLoadsAtItsSizeInAnyCase)
{
    for (const SkinResourceEntry& entry : SkinResourceCatalog()) {
        const QString name = QString::fromLatin1(entry.name);
        for (const QString& asked : {name, name.toUpper(), MixedCase(name)}) {
            SCOPED_TRACE(asked.toStdString());
            EXPECT_EQ(LoadedSize(entry, asked), QSize(entry.width, entry.height));
        }
    }
    // The one name the program asks for in mixed case.
    QImage grid;
    LoadResourceImage(u"Kratka", grid);
    EXPECT_EQ(grid.size(), QSize(200, 200));
}

TEST(SkinResources, CompiledInPicturesAndTheListAgree)
{
    QSet<QString> listed;
    for (const SkinResourceEntry& entry : SkinResourceCatalog())
        listed.insert(SkinResourcePath(entry));
    QSet<QString> stored;
    for (QDirIterator it(QStringLiteral(":/skin"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        stored.insert(it.next());
    EXPECT_EQ(stored, listed);
}

TEST(SkinResources, UnknownNamesRaiseResourceNotFound)
{
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::green);
    try {
        LoadResourceImage(u"oknowarningx", picture);
        FAIL() << "no error";
    } catch (const ResourceNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Resource oknowarningx not found");
        EXPECT_EQ(error.name(), QStringLiteral("oknowarningx"));
    }
    EXPECT_EQ(picture.size(), QSize(3, 3)) << "a failed load leaves the picture as it was";
    EXPECT_THROW(DrawResourceImage(u"", picture), ResourceNotFoundError);
    // Layout pictures and named pictures are separate sets, as in the program's resources.
    EXPECT_THROW(ReadResourceImage(u"tlo"), ResourceNotFoundError);
    EXPECT_THROW(LoadLayoutImage(u"but18"), ResourceNotFoundError);
    EXPECT_THROW(LoadLayoutAnimation(u"tlo"), ResourceNotFoundError);
}

TEST(SkinResources, DrawResourceImageKeepsWhatThePictureDoesNotCover)
{
    // A strip drawn into a bitmap larger than itself: 144 x 12 into 216 x 18.
    QImage bitmap(216, 18, QImage::Format_RGB32);
    bitmap.fill(Qt::magenta);
    DrawResourceImage(u"but12", bitmap);
    const QImage strip = ReadResourceImage(u"but12");
    ASSERT_EQ(bitmap.size(), QSize(216, 18));
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 216; ++x) {
            const QRgb expected = x < 144 && y < 12 ? strip.pixel(x, y) : QColor(Qt::magenta).rgb();
            ASSERT_EQ(bitmap.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(SkinResources, LoadResourceImageReplacesThePicture)
{
    QImage picture(5, 5, QImage::Format_RGB32);
    LoadResourceImage(u"ikoinfo", picture);
    EXPECT_EQ(picture.size(), QSize(42, 43));
    LoadResourceImage(u"oknowarning", picture);
    EXPECT_EQ(picture.size(), QSize(350, 150));
}

TEST(SkinResources, ApplicationIconLoads)
{
    const QIcon icon = LoadApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(64, 64).size(), QSize(64, 64));
}
