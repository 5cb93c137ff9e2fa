// The package given on the command line: which argument names it, and the window opening it
// once its start-up has run.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CommandTestSupport.h"
#include "core/text/Texts.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/views/BoardListView.h"
#include "gui/window/CommandLine.h"

namespace {

TEST(CommandLine, TheFirstNonOptionArgumentIsThePackageAsAnAbsolutePath)
{
    const QString here = QDir::currentPath();
    const struct {
        QStringList arguments;
        QString expected;
    } cases[] = {
        {{"brikko-editor"}, ""},
        {{"brikko-editor", "a.dat"}, here + "/a.dat"},
        {{"brikko-editor", "sub/../b.dat"}, here + "/b.dat"},
        {{"brikko-editor", "/tmp/x y.dat", "second.dat"}, "/tmp/x y.dat"},
        {{"brikko-editor", "--verbose", "-x", "", "c.dat"}, here + "/c.dat"},
        {{"brikko-editor", "--", "-dash.dat"}, here + "/-dash.dat"},
        {{"brikko-editor", "--only-options"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackageFileArgument(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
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

    void Start(const QString& package)
    {
        window = std::make_unique<MainWindow>(std::filesystem::path(folder.filePath("config").toStdString()));
        window->OpenAtStart(package);
        EXPECT_EQ(window->state().viewMode, ViewMode::NoPackage) << "nothing is opened before the window shows";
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
    QTRY_COMPARE(s.window->state().viewMode, ViewMode::BoardList);
    EXPECT_TRUE(s.window->listView().isVisible());
    EXPECT_EQ(s.window->store().package(), package);
    EXPECT_EQ(s.window->store().currentIndex(), 0);
    EXPECT_EQ(s.window->state().currentBoardName, "Pierwsza");
    EXPECT_EQ(s.window->state().enteredPackageName, "Z wiersza");
    EXPECT_EQ(s.window->state().packageFileName, path.toStdString());
    EXPECT_FALSE(s.window->state().packageModified || s.window->state().boardModified);
}

TEST(StartupPackage, AFileThatCannotBeLoadedShowsMessage4AndKeepsTheStartScreen)
{
    for (const bool exists : {true, false}) {
        StartedWith s;
        const QString path = exists ? s.Write("broken.dat", "<?xml version=\"1.0\"?><Zestaw><Il>x</Il></Zestaw>")
                                    : s.folder.filePath("missing.dat");
        ModalAnswers answers({"Enter"});
        s.Start(path);
        QTRY_COMPARE(answers.seen.size(), 1);
        const QString message = QString::fromStdU16String(*MessageText(4, s.window->state().language, 0));
        EXPECT_EQ(answers.seen.constFirst(), "TFWarning: " + QString(message).replace(u'\r', u'\n'));
        QTRY_VERIFY(!s.window->messageBox().isVisible());
        EXPECT_EQ(s.window->state().viewMode, ViewMode::NoPackage);
        EXPECT_FALSE(s.window->listView().isVisible());
        EXPECT_TRUE(s.window->state().packageFileName.empty());
    }
}

}  // namespace
