// The package given on the command line: which argument names it, and the window opening it
// once its start-up has run.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include "CommandTestSupport.h"
#include "core/text/Texts.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/views/BoardListView.h"
#include "gui/window/CommandLine.h"

namespace {

TEST(CommandLine, TheFirstNonOptionArgumentIsThePackageAsAnAbsolutePath)
{
    const std::filesystem::path here = std::filesystem::current_path();
    const struct {
        std::vector<std::string> arguments;
        std::filesystem::path expected;
    } cases[] = {
        {{}, ""},
        {{"a.dat"}, here / "a.dat"},
        {{"sub/../b.dat"}, here / "b.dat"},
        {{"/tmp/x y.dat", "second.dat"}, std::filesystem::absolute("/tmp/x y.dat")},
        {{"--verbose", "-x", "", "c.dat"}, here / "c.dat"},
        {{"--", "-dash.dat"}, here / "-dash.dat"},
        {{"--only-options"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackageFileArgument(c.arguments), c.expected) << c.expected;
    // Not UTF-8: the bytes name the file as they are. (Windows hands the arguments over as
    // UTF-16, so they are always valid there.)
    if (QSysInfo::productType() != QLatin1String("windows")) {
        EXPECT_EQ(PackageFileArgument({"zestaw-\xff\xe9.dat"}).native(), (here / "zestaw-\xff\xe9.dat").native());
    }
}

// A window made as main() makes it: the package is handed over before the window is shown.
struct StartedWith {
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;

    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    void Start(const QString& package) { Start(std::filesystem::path(package.toStdU16String())); }
    void Start(const std::filesystem::path& package)
    {
        window = std::make_unique<MainWindow>(std::filesystem::path(folder.filePath("config").toStdString()));
        window->OpenAtStart(package);
        EXPECT_EQ(ShownView(window->Document()), ViewMode::NoPackage) << "nothing is opened before the window shows";
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

TEST(StartupPackage, OpensAfterStartUpWithTheListAndTheFirstBoardCurrent)
{
    StartedWith s;
    Package package{"Autor", "Z wiersza", {}};
    for (const char* name : {"Pierwsza", "Druga"}) {
        Board board;
        board.name = name;
        for (int x = 1; x <= 10; ++x)
            board.cells[CellIndex(x, 1)] = FirstColour;
        package.boards.push_back(board);
    }
    const QString path = s.folder.filePath("start.dat");
    ASSERT_TRUE(SavePackageFile(path.toStdString(), package).ok);

    s.Start(path);
    QTRY_COMPARE(ShownView(s.window->Document()), ViewMode::BoardList);
    EXPECT_TRUE(s.window->ListView().isVisible());
    EXPECT_EQ(s.window->Document().Contents(), package);
    EXPECT_EQ(s.window->Document().CurrentIndex(), 0);
    EXPECT_EQ(s.window->Document().BoardAt(0).name, "Pierwsza");
    EXPECT_EQ(s.window->Document().Contents().name, "Z wiersza");
    EXPECT_EQ(s.window->Document().FilePath(), PathOf(path));
    EXPECT_FALSE(s.window->Document().IsPackageModified() || s.window->Document().IsBoardModified());
}

TEST(StartupPackage, AFileThatCannotBeLoadedShowsWhyAndKeepsTheStartScreen)
{
    for (const bool exists : {true, false}) {
        StartedWith s;
        const QString path = exists ? s.Write("broken.dat", "<?xml version=\"1.0\"?><Zestaw><Il>x</Il></Zestaw>")
                                    : s.folder.filePath("missing.dat");
        ModalAnswers answers({"Enter"});
        s.Start(path);
        QTRY_COMPARE(answers.seen.size(), 1);
        // A missing file is not called broken: message 4's first line alone.
        const QString message = QString::fromStdU16String(*MessageText(exists ? 4 : 21, s.window->State().language, 0));
        EXPECT_TRUE(answers.seen.constFirst().startsWith("TFWarning: " + QString(message).replace(u'\r', u'\n') + "\n"))
            << answers.seen.constFirst().toStdString();
        QTRY_VERIFY(!s.window->MessageBoxWindow().isVisible());
        EXPECT_EQ(ShownView(s.window->Document()), ViewMode::NoPackage);
        EXPECT_FALSE(s.window->ListView().isVisible());
        EXPECT_TRUE(s.window->Document().FilePath().empty());
    }
}

// A name that is no valid UTF-8 (a file from an old Latin-2 system, say) opens from the command
// line, and Save package writes it back to that same file, not to a name with its bytes replaced.
TEST(StartupPackage, AFileNameThatIsNotUtf8OpensAndSavesToTheSameFile)
{
    StartedWith s;
    const std::filesystem::path path = std::filesystem::path(s.folder.path().toStdString()) / "zestaw-\xb3\xb9ka.dat";
    Package package{"Autor", "Stary", {}};
    Board board;
    board.name = "Jedna";
    for (int x = 1; x <= 10; ++x)
        board.cells[CellIndex(x, 1)] = FirstColour;
    package.boards.push_back(board);
    ASSERT_TRUE(SavePackageFile(path, package).ok);

    s.Start(path);
    QTRY_COMPARE(ShownView(s.window->Document()), ViewMode::BoardList);
    EXPECT_EQ(s.window->Document().Contents(), package);
    ASSERT_TRUE(s.window->Commands().SavePackage());
    EXPECT_EQ(s.window->Document().FilePath(), path);
    EXPECT_EQ(LoadPackageFile(path).package, package);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 2)
        << "the package and the settings folder, no second package file";
}

}  // namespace
