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
    // Picks the loader by kind. An animation with no frames gives a null image of size 0 x 0,
    // which fails the size check.
    switch (entry.kind) {
    case SkinResourceKind::Picture: return ReadResourceImage(name).size();
    case SkinResourceKind::LayoutPicture: return LoadLayoutImage(name).size();
    case SkinResourceKind::LayoutAnimation: return LoadLayoutAnimation(name).frames.value(0).size();
    // The icon is read by its path, not by the name passed in, so the case of its name is not
    // exercised.
    case SkinResourceKind::ApplicationIcon: return QImage(SkinResourcePath(entry)).size();
    }
    return {};
}

QString MixedCase(const QString& name)
{
    QString mixed = name;
    // Upper-cases every even position, so "tlo" becomes "TlO", a spelling that differs from both
    // the all-lower and all-upper forms.
    for (qsizetype i = 0; i < mixed.size(); i += 2)
        mixed[i] = mixed[i].toUpper();
    return mixed;
}

}  // namespace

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
    EXPECT_EQ(ReadResourceImage(u"Kratka").size(), QSize(200, 200));
}

// Every listed picture's paths at scales 1 and 2 must match exactly the set of files stored under
// ":/skin". A missing twin and a stray file both fail.
TEST(SkinResources, CompiledInPicturesAndTheListAgree)
{
    QSet<QString> listed;
    for (const SkinResourceEntry& entry : SkinResourceCatalog())
        for (int scale : {1, 2})
            listed.insert(SkinResourcePath(entry, scale));
    QSet<QString> stored;
    for (QDirIterator it(QStringLiteral(":/skin"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        stored.insert(it.next());
    EXPECT_EQ(stored, listed);
}

TEST(SkinResources, UnknownNamesRaiseResourceNotFound)
{
    try {
        ReadResourceImage(u"oknowarningx");
        FAIL() << "no error";
    } catch (const ResourceNotFoundError& error) {
        // Both the message text and the name carried by the error are checked.
        EXPECT_STREQ(error.what(), "Resource oknowarningx not found");
        EXPECT_EQ(error.Name(), QStringLiteral("oknowarningx"));
    }
    EXPECT_THROW(ReadResourceImage(u""), ResourceNotFoundError);
    // Layout pictures and named pictures are separate sets, as in the program's resources.
    EXPECT_THROW(ReadResourceImage(u"tlo"), ResourceNotFoundError);
    EXPECT_THROW(LoadLayoutImage(u"but18"), ResourceNotFoundError);
    EXPECT_THROW(LoadLayoutAnimation(u"tlo"), ResourceNotFoundError);
}

TEST(SkinResources, ApplicationIconLoads)
{
    const QIcon icon = LoadApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    // Asking for 64 x 64 must give exactly that size.
    EXPECT_EQ(icon.pixmap(64, 64).size(), QSize(64, 64));
}
