/*
 * Tests ProgramFolderFor, which takes the executable's folder and returns a folder with native
 * separators and a trailing separator. It returns the executable's folder when a Pomoc folder lies
 * beside it. Otherwise it returns share/brikko under that folder's parent when that holds Pomoc,
 * and otherwise the executable's folder again. Each case builds its layout in a fresh temporary
 * directory, so no case sees another's folders.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "gui/window/ProgramFolder.h"

namespace {

struct LayoutCase {
    const char* what;
    std::vector<const char*> helpFolders;  // made under the temporary root
    const char* executableDir;  // relative to the root
    const char* expected;  // relative to the root, with its trailing '/'
};

TEST(ProgramFolder, FindsTheHelpBesideTheExecutableOrInTheInstalledPrefix)
{
    const LayoutCase cases[] = {
        {"build folder", {"build/src/app/Pomoc"}, "build/src/app", "build/src/app/"},
        {"installed prefix", {"usr/share/brikko/Pomoc"}, "usr/bin", "usr/share/brikko/"},
        {"moved prefix", {"opt/elsewhere/share/brikko/Pomoc"}, "opt/elsewhere/bin", "opt/elsewhere/share/brikko/"},
        {"beside wins over the prefix", {"p/bin/Pomoc", "p/share/brikko/Pomoc"}, "p/bin", "p/bin/"},
        {"trailing separator given", {"p/share/brikko/Pomoc"}, "p/bin/", "p/share/brikko/"},
        {"no help anywhere", {"p/share/other/Pomoc"}, "p/bin", "p/bin/"},
    };
    for (const LayoutCase& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir dir(root.path());
        for (const char* folder : c.helpFolders)
            ASSERT_TRUE(dir.mkpath(folder));
        dir.mkpath(c.executableDir);
        EXPECT_EQ(ProgramFolderFor(dir.filePath(c.executableDir)), QDir::toNativeSeparators(dir.filePath(c.expected))) << c.what;
    }
}

TEST(ProgramFolder, AFileNamedLikeTheHelpFolderDoesNotCount)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("p/bin") && dir.mkpath("p/share/brikko/Pomoc"));
    // A plain file named Pomoc beside the executable is passed over in favour of share/brikko, so
    // only a directory counts.
    QFile stray(dir.filePath("p/bin/Pomoc"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    EXPECT_EQ(ProgramFolderFor(dir.filePath("p/bin")), QDir::toNativeSeparators(dir.filePath("p/share/brikko/")));
}

}  // namespace
