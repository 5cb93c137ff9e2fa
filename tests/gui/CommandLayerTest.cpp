// The commands answered through the scripted user: what they ask, in which order, and what
// the document holds afterwards.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include "FakeInteraction.h"

namespace {

// Sets an environment variable for the life of the object and puts the earlier value back.
class ScopedVariable {
public:
    // The earlier value is read before `qputenv` overwrites it. `had_` is kept apart because
    // `qgetenv` gives an empty array both for an unset variable and for one set to empty, and the
    // destructor must tell them apart.
    ScopedVariable(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        old_ = qgetenv(name);
        qputenv(name, value);
    }
    // A variable that was unset before is unset again rather than left holding an empty value.
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // Copying is deleted because each copy would restore the variable in its destructor, so the
    // second restore could undo a later change.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the caller's pointer is kept, so the name must outlive the object; the tests pass
    // string literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(CommandLayer, HelpAndHomePageOpenAtThePartOfTheInterfaceLanguage)
{
    struct Case {
        const char* language;
        const char* help;
        const char* about;
    };
    const Case cases[] = {
        {"pl", "file:///opt/brikko/Pomoc/index.htm#polski", "file:///opt/brikko/Pomoc/index.htm#o-programie"},
        {"ang", "file:///opt/brikko/Pomoc/index.htm#english", "file:///opt/brikko/Pomoc/index.htm#about"},
        // A code the program does not know shows English messages, and so English help.
        {"de", "file:///opt/brikko/Pomoc/index.htm#english", "file:///opt/brikko/Pomoc/index.htm#about"},
    };
    // A fresh bench per case keeps `opened` at exactly the two URLs of that case, in the order
    // Help then HomePage.
    for (const Case& c : cases) {
        CommandBench bench;
        bench.state.programFolder = "/opt/brikko/";
        bench.state.language = LanguageCode{c.language};
        bench.commands.Run(CommandId::OpenHelp);
        bench.commands.Run(CommandId::OpenHomePage);
        // `ASSERT` rather than `EXPECT`, so that the indexes 0 and 1 below are valid; the language
        // streamed in names the failing case.
        ASSERT_EQ(bench.user.opened.size(), 2u) << c.language;
        EXPECT_EQ(bench.user.opened[0].toString(), c.help) << c.language;
        EXPECT_EQ(bench.user.opened[1].toString(), c.about) << c.language << ": without an address, the about section";
    }
}

TEST(CommandLayer, FirstSaveProposesThePackageNameInTheDocumentsFolder)
{
    if (QSysInfo::productType() == QLatin1String("windows"))
        GTEST_SKIP() << "Windows names the documents folder itself, whatever HOME says";
    QTemporaryDir home;
    // HOME points at the temporary folder, so every proposed path falls under `home.path()`.
    // Declared after `home`, the variable is restored before that folder is removed.
    const ScopedVariable homeVariable("HOME", QFile::encodeName(home.path()));
    const QString documents = QDir(home.path()).filePath("Documents");
    // Worked numbers for the last case: 4096 characters are cut to 251, and 251 plus ".dat" makes
    // 255 characters of file name.
    const std::string longName(4096, 'n');
    struct Case {
        const char* why;
        std::string name;  // code page 1250
        bool documentsExist;
        const char* language;
        QString proposed;  // under the home folder
    };
    const Case cases[] = {
        {"a plain name", "Moje plansze", true, "pl", "Documents/Moje plansze.dat"},
        {"no documents folder: the home folder", "Moje plansze", false, "pl", "Moje plansze.dat"},
        {"Polish letters", "\xA3\xB9ka", true, "pl", QString::fromUtf8("Documents/Łąka.dat")},
        {"characters no file name holds", "a/b: c?*", true, "pl", "Documents/a_b_ c__.dat"},
        {"a name with the suffix already", "Levels.DAT", true, "ang", "Documents/Levels.dat"},
        {"an empty name, Polish", "", true, "pl", "Documents/zestaw.dat"},
        {"dots only, English", " .. ", true, "ang", "Documents/package.dat"},
        {"a name of 4096 characters fits a file name", longName, true, "pl", "Documents/" + QString(251, 'n') + ".dat"},
    };
    // The Documents folder is made or removed anew for each case, so no case depends on the one
    // before it. The second case removes the folder and the third makes it again.
    for (const Case& c : cases) {
        if (c.documentsExist)
            QDir().mkpath(documents);
        else
            QDir(documents).removeRecursively();
        CommandBench bench;
        bench.state.language = LanguageCode{c.language};
        // The queued info answers the package dialog that NewPackage opens; its name field is the
        // one the save proposal is built from.
        bench.user.infos.push_back(PackageInfo{c.name, "Autor", "Plansza"});
        bench.commands.Run(CommandId::NewPackage);
        // Reaching the editor shows the queued info was taken. Without it the save below would
        // have no package to propose a name for.
        ASSERT_EQ(ShownView(bench.document), ViewMode::BoardEditor) << c.why;
        bench.commands.Run(CommandId::SavePackage);
        // The expected value is the relative path of the case joined to the home folder.
        EXPECT_EQ(bench.user.proposedSave, QDir(home.path()).filePath(c.proposed)) << c.why;
    }
}

TEST(CommandLayer, SaveAsProposesThePackagesOwnFile)
{
    CommandBench bench;
    bench.OpenList(1);
    // With a file path recorded, Save As proposes that file instead of a name built in the
    // documents folder.
    bench.document.MarkSaved("/data/packages/levels.dat");
    bench.commands.Run(CommandId::SavePackageAs);
    EXPECT_EQ(bench.user.proposedSave, "/data/packages/levels.dat");
}

TEST(CommandLayer, HelpOrHomePageTheDesktopCannotShowSaysWhereTheyAre)
{
    CommandBench bench;
    bench.state.programFolder = "/opt/brikko/";
    bench.user.desktopShows = false;
    bench.commands.Run(CommandId::OpenHelp);
    ASSERT_EQ(bench.user.asked, std::vector<Message>{Message::HelpCannotBeShown});
    // Native separators, so on Windows the expected detail has backslashes.
    const QString helpFile = QDir::toNativeSeparators("/opt/brikko/Pomoc/index.htm");
    EXPECT_EQ(bench.user.lastDetail, helpFile);
    bench.commands.Run(CommandId::OpenHomePage);
    // The home page fails the same way, so a second message is asked; its detail is checked on the
    // next line.
    EXPECT_EQ(bench.user.asked.size(), 2u);
    EXPECT_EQ(bench.user.lastDetail, helpFile) << "the help's about section stands in, named by its file";

    bench.user.desktopShows = true;
    // Cleared so that the check below sees only what the next OpenHelp asks.
    bench.user.asked.clear();
    bench.commands.Run(CommandId::OpenHelp);
    EXPECT_TRUE(bench.user.asked.empty()) << "a shown help says nothing";
}

TEST(CommandLayer, NewBoardProposesTheNextNumberAndCancelReturnsToTheList)
{
    CommandBench bench;
    // With two boards, the proposal below is number 3. No name is queued, so the name dialog is
    // cancelled and the list stays.
    bench.OpenList(2);
    bench.commands.Run(CommandId::NewBoard);
    EXPECT_EQ(bench.user.proposedName, "Plansza nr 3");
    EXPECT_EQ(ShownView(bench.document), ViewMode::BoardList);
    EXPECT_FALSE(bench.document.IsEditing());

    bench.user.names.push_back("Nowa");
    bench.commands.Run(CommandId::NewBoard);
    EXPECT_EQ(ShownView(bench.document), ViewMode::BoardEditor);
    EXPECT_TRUE(bench.document.IsEditedBoardNew());
    EXPECT_EQ(bench.document.EditedBoard().name, "Nowa");
}

TEST(CommandLayer, RenameAndPackageInfoTakeWhatTheDialogsGive)
{
    CommandBench bench;
    // The rename dialog is offered the current board's name, "B1", and the queued "Inna" replaces
    // it.
    bench.OpenList(3, 1);
    bench.user.names.push_back("Inna");
    bench.commands.Run(CommandId::RenameBoard);
    EXPECT_EQ(bench.user.proposedName, "B1");
    EXPECT_EQ(bench.document.BoardAt(1).name, "Inna");

    // An empty third field still changes the name and author; the view stays the list.
    bench.user.infos.push_back(PackageInfo{"Nazwa", "Autorka", ""});
    bench.commands.Run(CommandId::EditPackageInfo);
    EXPECT_EQ(bench.document.Contents().name, "Nazwa");
    EXPECT_EQ(bench.document.Contents().author, "Autorka");
    EXPECT_EQ(ShownView(bench.document), ViewMode::BoardList);
}

// Yes to the board question saves the board; a refused board keeps the editor open, and only
// a proceeding answer lets the package question follow.
TEST(CommandLayer, LeavingTheEditorAsksAboutTheBoardThenThePackage)
{
    CommandBench bench;
    bench.OpenList(1);
    // Painting needs the editor, so EditBoard comes before PaintCell.
    bench.commands.Run(CommandId::EditBoard);
    bench.commands.PaintCell(5, 5, FirstColour);  // apart from its colour's row: refused
    // One Yes answers the BoardChanged question. The save it starts is refused, so the editor
    // stays and the package question never comes.
    bench.user.answers = {Answer::Yes};
    bench.commands.Run(CommandId::NewPackage);
    EXPECT_EQ(bench.user.asked, (std::vector<Message>{Message::BoardChanged, Message::BoardIncorrect}));
    EXPECT_EQ(bench.screen.refusedCellsShown, 1);
    EXPECT_TRUE(bench.document.IsEditing());

    bench.user.asked.clear();
    // No drops the edited board. The package was not changed, so NewPackage then asks nothing
    // more, and its dialog has no queued info and is cancelled.
    bench.user.answers = {Answer::No};
    bench.commands.Run(CommandId::NewPackage);
    EXPECT_EQ(bench.user.asked, std::vector<Message>{Message::BoardChanged}) << "the package itself is unchanged";
    EXPECT_FALSE(bench.document.IsEditing());
    EXPECT_EQ(bench.document.Contents().name, "Zestaw") << "the cancelled dialog keeps the package";
    EXPECT_EQ(ShownView(bench.document), ViewMode::BoardList);

    bench.commands.Run(CommandId::MoveBoardRight);  // one board: not available, nothing changes
    bench.document.Select(0);
    bench.user.asked.clear();
    // Cancel answers the delete question, so the only board stays.
    bench.user.answers = {Answer::Cancel};
    bench.commands.Run(CommandId::DeleteBoard);
    bench.commands.Run(CommandId::RenameBoard);  // cancelled: no name queued
    bench.user.infos.push_back(PackageInfo{"Inny", "Ja", ""});
    bench.commands.Run(CommandId::EditPackageInfo);
    bench.user.answers = {Answer::Cancel};
    // EditPackageInfo changed the name to "Inny", so opening asks PackageChanged, and Cancel keeps
    // everything.
    bench.commands.Run(CommandId::OpenPackage);
    // Only two messages were asked: the rename and info dialogs do not add to `asked`.
    EXPECT_EQ(bench.user.asked, (std::vector<Message>{Message::ConfirmDeleteBoard, Message::PackageChanged}));
    EXPECT_EQ(bench.document.Contents().name, "Inny") << "Cancel keeps the changed package";
}

TEST(CommandLayer, CommandsOfTheOtherViewAreNotAvailable)
{
    CommandBench bench;
    // The registry is a reference, so the checks below see availability change as the view
    // changes.
    const CommandRegistry& registry = bench.commands.Registry();
    EXPECT_FALSE(registry.IsAvailable(CommandId::SavePackage));
    EXPECT_TRUE(registry.IsAvailable(CommandId::OpenPackage));
    bench.OpenList(1);
    EXPECT_TRUE(registry.IsAvailable(CommandId::EditBoard));
    EXPECT_FALSE(registry.IsAvailable(CommandId::SaveBoard));
    bench.commands.Run(CommandId::EditBoard);
    EXPECT_TRUE(registry.IsAvailable(CommandId::SaveBoard));
    EXPECT_TRUE(registry.IsAvailable(CommandId::ShiftBoardUp));
    EXPECT_FALSE(registry.IsAvailable(CommandId::CopyBoard));
    // `Run` returns false for a command that is not available in the editor view.
    EXPECT_FALSE(bench.commands.Run(CommandId::NewBoard));
}

}  // namespace
