// The editor's commands end to end on the real main window: questions and dialogs answered with
// keys and clicks, file dialogs through the test's answers.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "CommandTestSupport.h"
#include "ViewTestSupport.h"
#include "core/platform/Platform.h"
#include "core/text/Texts.h"
#include "gui/dialogs/DropDownMenu.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/views/DocumentSignals.h"
#include "core/settings/RecentPackages.h"
#include "gui/views/StartScreen.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "gui/widgets/ListScrollBar.h"

namespace {

// How a question box shows message `number` in the window's language.
QString Box(EditorFixture& f, int number)
{
    return "TFWarning: "
        + QString::fromStdU16String(*MessageText(number, f.State().language, f.Doc().BoardCount())).replace(u'\r', u'\n');
}

// A left press on cell (x, y) of the editor's grid.
void PaintCellAt(EditorFixture& f, int x, int y)
{
    QWidget* grid = Child(f.Window(), "Imkratka");
    QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(19 * (x - 1) + 9, 19 * (y - 1) + 9));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(19 * (x - 1) + 9, 19 * (y - 1) + 9));
}

constexpr const char* Yes = "Enter";
constexpr const char* No = "Right Enter";
constexpr const char* Cancel = "Left Enter";

TEST(Commands, OpeningAPackageShowsItsListWithTheFirstBoardCurrent)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 4, "First"));
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
    EXPECT_TRUE(f.Window().ListView().isVisible());
    EXPECT_EQ(f.Doc().CurrentIndex(), 0);
    EXPECT_EQ(f.CurrentName(), "B0");
    EXPECT_EQ(f.Doc().Contents().name, "First");

    // Working on board 3 of it, then opening another makes that one's first board current.
    f.Window().Commands().SelectBoard(3);
    f.Open(f.WritePackage("b.dat", 2, "Second"));
    EXPECT_EQ(f.Doc().CurrentIndex(), 0);
    EXPECT_EQ(f.CurrentName(), "B0");
    EXPECT_EQ(f.Doc().Contents().name, "Second");
    EXPECT_EQ(f.Doc().FilePath(), PathOf(f.folder.filePath("b.dat")));
}

TEST(Commands, AFailedOpenLeavesEverythingAsItWas)
{
    EditorFixture f;
    const QString good = f.WritePackage("a.dat", 4);
    f.Open(good);
    f.Window().Commands().SelectBoard(2);
    QFile broken(f.folder.filePath("broken.dat"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<?xml version=\"1.0\"?><Zestaw><Il>x</Il></Zestaw>");
    broken.close();
    const Package before = f.Doc().Contents();

    ModalAnswers answers({"Enter"});
    f.Open(broken.fileName());
    ASSERT_EQ(answers.seen.size(), 1);
    EXPECT_TRUE(answers.seen[0].startsWith(Box(f, 4) + "\nbroken.dat: ")) << answers.seen[0].toStdString();
    EXPECT_EQ(Child(f.Window().MessageBoxWindow(), "LTekstWarning")->toolTip(),
              "broken.dat: zestaw jest uszkodzony: the board count (Il) cannot be deciphered")
        << "says where";
    EXPECT_EQ(f.Doc().Contents(), before);
    EXPECT_EQ(f.Doc().CurrentIndex(), 2);
    EXPECT_EQ(f.Doc().FilePath(), PathOf(good));
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
    EXPECT_TRUE(f.Window().ListView().isVisible()) << "the open package's view comes back";
}

// Message 4 keeps its text and adds the file and the reason, worded in the interface language
// where the editor words it and as the system gives it otherwise.
TEST(Commands, AFailedOpenSaysWhichFileAndWhy)
{
    EditorFixture f;
    const QString folder = f.folder.filePath("folder.dat");
    ASSERT_TRUE(QDir().mkdir(folder));
    QFile big(f.folder.filePath("big.dat"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(300LL * 1024 * 1024));  // sparse: takes no room
    big.close();
    QFile other(f.folder.filePath("other.dat"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("<?xml version=\"1.0\"?><Inny/>");
    other.close();
    const QString locked = f.WritePackage("locked.dat", 1);
    // Windows has no unreadable file: there the case is left out below.
    QFile::setPermissions(locked, {});

    // A file that could not be read is not called broken: message 4's first line (message 21)
    // and the cause; one that was read but is no package keeps message 4 whole.
    const struct {
        const char* language;
        QString path;
        int message;
        QString reason;  // the line below the message
    } cases[] = {
        {"pl", f.folder.filePath("missing.dat"), 21, QString::fromUtf8("missing.dat: plik nie istnieje")},
        {"ang", f.folder.filePath("missing.dat"), 21, "missing.dat: the file does not exist"},
        {"pl", folder, 21, QString::fromUtf8("folder.dat: to folder, a nie plik")},
        {"ang", folder, 21, "folder.dat: it is a folder, not a file"},
        {"pl", big.fileName(), 21, QString::fromUtf8("big.dat: plik jest większy niż dopuszczalne 256 MiB")},
        {"ang", big.fileName(), 21, "big.dat: the file is larger than the limit of 256 MiB"},
        {"pl", other.fileName(), 4, "other.dat: to nie jest plik zestawu"},
        {"ang", other.fileName(), 4, "other.dat: not a package file: it has no <Zestaw> element"},
        {"pl", locked, 21, QString::fromUtf8("locked.dat: brak uprawnień do odczytu pliku")},
        {"ang", locked, 21, "locked.dat: no permission to read the file"},
    };
    for (const auto& c : cases) {
        if (c.path == locked && QFile(locked).open(QIODevice::ReadOnly))
            continue;  // root reads any file, and on Windows the permissions only make a file read-only
        f.State().language = LanguageCode{c.language};
        ModalAnswers answers({"Enter"});
        f.Open(c.path);
        EXPECT_EQ(answers.seen, QStringList{Box(f, c.message) + "\n" + c.reason}) << c.path.toStdString();
        EXPECT_EQ(answers.icons, QStringList{"ikoblad"}) << "a failure shows the error icon";
        EXPECT_EQ(ShownView(f.Doc()), ViewMode::NoPackage);
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(Commands, CancellingTheOpenDialogShowsTheViewAgain)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 2));
    f.Open("");
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
    EXPECT_TRUE(f.Window().ListView().isVisible());
}

TEST(Commands, NewBoardThenEndEditAsksAndNoDropsTheBoardCancelKeepsIt)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 3));
    f.Window().Commands().SelectBoard(1);
    {
        ModalAnswers answers({"Enter"});  // the proposed name
        PressKey(f.Window(), Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(answers.seen, QStringList{"TFNowaPlansza"});
    }
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    EXPECT_TRUE(f.Doc().IsEditedBoardNew());
    PaintCellAt(f, 4, 4);
    {
        ModalAnswers answers({Cancel});
        PressKey(f.Window(), Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(answers.seen, QStringList{Box(f, 1)});
    }
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    EXPECT_EQ(f.Doc().EditedBoard().Cell(4, 4), 1) << "the drawing stays";
    {
        ModalAnswers answers({No});
        PressKey(f.Window(), Qt::Key_T, Qt::AltModifier);
    }
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
    EXPECT_EQ(f.Doc().BoardCount(), 3);
    EXPECT_EQ(f.Doc().CurrentIndex(), 1);
    EXPECT_EQ(f.CurrentName(), "B1");
    EXPECT_TRUE(f.Window().ListView().isVisible());
}

TEST(Commands, SavingAnEmptyOrARefusedBoardKeepsTheEditorAndTheBoard)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 1));
    PressKey(f.Window(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    for (int x = 1; x <= 10; ++x)
        f.Window().Commands().PaintCell(x, 1, EmptyCell);
    {
        ModalAnswers answers({"Enter"});
        PressKey(f.Window(), Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(answers.seen, QStringList{Box(f, 8)});
    }
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);

    // Two cells of one colour touching only at a corner break the rules.
    PaintCellAt(f, 1, 1);
    PaintCellAt(f, 2, 2);
    const BoardCells drawn = f.Doc().EditedBoard().cells;
    {
        ModalAnswers answers({"Enter"});
        PressKey(f.Window(), Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(answers.seen, QStringList{Box(f, 9) + QString::fromUtf8("\nKolor 1 (pomarańczowy) łamie zasadę sąsiada.")})
            << "the first rule broken, as brikko-pack check names it";
    }
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    EXPECT_EQ(f.Doc().EditedBoard().cells, drawn);
    EXPECT_EQ(f.Doc().BoardAt(0).name, "B0");
    // The cells that break the rules are framed, and the frames follow the next changes.
    EXPECT_TRUE(f.Window().EditorView().ShowsRefusedCells());
    const QImage grid = f.Window().EditorView().GridPicture();
    // Cell (1, 1) has no neighbour of its colour: its square (2, 2 .. 19, 19) is framed.
    EXPECT_EQ(QColor(grid.pixel(3, 3)), BoardEditorView::RefusedCellFrameColour());
    PaintCellAt(f, 5, 5);
    EXPECT_TRUE(f.Window().EditorView().ShowsRefusedCells());
    EXPECT_EQ(QColor(f.Window().EditorView().GridPicture().pixel(3, 3)), BoardEditorView::RefusedCellFrameColour());
    EXPECT_EQ(QColor(f.Window().EditorView().GridPicture().pixel(79, 79)), BoardEditorView::RefusedCellFrameColour())
        << "the lone cell (5, 5) painted after the refusal";
}

TEST(Commands, YesToTheBoardQuestionWithARefusedBoardStaysInTheEditor)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 1));
    PressKey(f.Window(), Qt::Key_E, Qt::AltModifier);
    PaintCellAt(f, 4, 4);  // a lone cell of colour 1 breaks the rules
    ModalAnswers answers({Yes, "Enter"});
    PressKey(f.Window(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(answers.seen,
              (QStringList{Box(f, 1), Box(f, 9) + QString::fromUtf8("\nKolor 1 (pomarańczowy) łamie zasadę sąsiada.")}));
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    EXPECT_TRUE(f.Doc().IsBoardModified());
    EXPECT_EQ(f.Doc().EditedBoard().Cell(4, 4), 1);
}

TEST(Commands, NewPackageDroppedWithNoThenOpenAsksNothing)
{
    EditorFixture f;
    {
        ModalAnswers answers({"click:ENazwaZestawu type:N click:EAutor type:A click:ENazwaPlanszy type:P Enter"});
        f.Window().Commands().Run(CommandId::NewPackage);
        EXPECT_EQ(answers.seen, QStringList{"TFNowyZestaw"});
    }
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    EXPECT_TRUE(f.Doc().IsPackageModified());
    PaintCellAt(f, 3, 3);
    {
        ModalAnswers answers({No});
        PressKey(f.Window(), Qt::Key_O, Qt::AltModifier);
    }
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::NoPackage);
    EXPECT_FALSE(f.Doc().IsPackageModified());
    EXPECT_FALSE(f.Window().ListView().isVisible() || f.Window().EditorView().isVisible());
    // No question about the dropped package.
    f.Open(f.WritePackage("a.dat", 1));
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
}

TEST(Commands, DeletingTheOnlyBoardLeavesAnEmptyListWhereBoardCommandsDoNothing)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 1));
    {
        ModalAnswers answers({Yes});
        PressKey(f.Window(), Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(answers.seen, QStringList{Box(f, 3)});
    }
    EXPECT_EQ(f.Doc().BoardCount(), 0);
    EXPECT_EQ(f.Doc().CurrentIndex(), -1);
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
    EXPECT_TRUE(f.Doc().IsPackageModified());
    // No window opens for any of these.
    for (Qt::Key key : {Qt::Key_E, Qt::Key_U, Qt::Key_Z})
        PressKey(f.Window(), key, Qt::AltModifier);
    PressKey(f.Window(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
}

// Leaving a new board of an opened package that has no other board keeps the package open, with
// its changes and its undo history; only a package never saved goes with its unstored board.
TEST(Commands, LeavingANewBoardNeverDropsAnOpenedPackage)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 1, "Old"));
    {
        ModalAnswers answers({"click:ENazwaZestawu type:X Enter", Yes, "Enter"});
        f.Window().Commands().Run(CommandId::EditPackageInfo);
        PressKey(f.Window(), Qt::Key_D, Qt::AltModifier);  // delete the only board
        PressKey(f.Window(), Qt::Key_N, Qt::AltModifier);  // a new board, its proposed name
    }
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    PaintCellAt(f, 1, 1);
    {
        ModalAnswers answers({"N"});  // the new board is not stored
        PressKey(f.Window(), Qt::Key_T, Qt::AltModifier);
    }
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList) << "the opened package stays, with no boards";
    EXPECT_EQ(f.Doc().Contents().name, "OldX");
    EXPECT_TRUE(f.Doc().IsPackageModified());
    ASSERT_TRUE(f.Doc().CanUndo());
    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Doc().BoardCount(), 1) << "undo brings the deleted board back";
    {
        ModalAnswers answers({"A"});  // Close asks about the changed package: Cancel
        f.Window().Commands().Run(CommandId::QuitProgram);
        EXPECT_EQ(answers.seen, QStringList{Box(f, 2)});
    }
}

TEST(Commands, EditInfoChangesThePackageCaptionAtOnce)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 1, "Old"));
    {
        ModalAnswers answers({"click:ENazwaZestawu type:X Enter"});
        f.Window().Commands().Run(CommandId::EditPackageInfo);
    }
    EXPECT_EQ(f.Doc().Contents().name, "OldX");
    EXPECT_TRUE(f.Doc().IsPackageModified());
    EXPECT_TRUE(Child<HotspotLabel>(f.Window(), "LNazwaZestawuLista")->Caption().contains("OldX"));
    EXPECT_TRUE(f.Window().ListView().isVisible());
}

TEST(Commands, SavingWritesWhereThePackageCameFromAndAFailedSaveKeepsTheFileAndTheFlags)
{
    EditorFixture f;
    const QString path = f.WritePackage("a.dat", 2);
    f.Open(path);
    f.Window().Commands().Run(CommandId::MoveBoardRight);
    ASSERT_TRUE(f.Doc().IsPackageModified());
    PressKey(f.Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f.Doc().IsPackageModified());
    EXPECT_EQ(LoadPackageFile(path.toStdString()).package, f.Doc().Contents());
    EXPECT_TRUE(Child(f.Window(), "ImZapisGif")->isVisible()) << "the save indicator shows";

    // Save as into a folder that does not exist: message 7, nothing written, flags kept.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray earlier = file.readAll();
    file.close();
    f.Window().Commands().Run(CommandId::MoveBoardLeft);
    f.saveAnswers << f.folder.filePath("missing/folder/x.dat");
    {
        ModalAnswers answers({"Enter"});
        f.Window().Commands().Run(CommandId::SavePackageAs);
        ASSERT_EQ(answers.seen.size(), 1);
        EXPECT_TRUE(answers.seen[0].startsWith(Box(f, 7) + "\n")) << answers.seen[0].toStdString();
    }
    const QString why = Child(f.Window().MessageBoxWindow(), "LTekstWarning")->toolTip();
    EXPECT_TRUE(why.contains(f.folder.filePath("missing/folder")) && why.contains(QString::fromUtf8("folder nie istnieje")))
        << "names the folder and the reason, in the interface language: " << why.toStdString();
    EXPECT_TRUE(f.Doc().IsPackageModified());
    EXPECT_EQ(f.Doc().FilePath(), PathOf(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);

    // A name without a suffix gets ".dat" and becomes the package's file.
    f.saveAnswers << f.folder.filePath("renamed");
    EXPECT_TRUE(f.Window().Commands().SavePackageAs());
    EXPECT_EQ(f.Doc().FilePath(), PathOf(f.folder.filePath("renamed.dat")));
    EXPECT_TRUE(QFile::exists(f.folder.filePath("renamed.dat")));
}

// Saving over the package's own file asks first when another program changed it since it was
// opened or saved: Yes replaces it, No saves under another name, Cancel writes nothing. A file
// as it was, or one that is gone, is written without a question.
TEST(Commands, SavingOverAFileAnotherProgramChangedAsksFirst)
{
    const struct {
        const char* what;
        const char* outside;  // what happens to the file meanwhile: "write", "remove" or ""
        const char* answer;  // to the question; nullptr when none may come
        bool ownFileIsOurs;  // the package's file then holds our package
        bool savedAsOther;
    } cases[] = {
        {"untouched", "", nullptr, true, false},
        {"changed, replace", "write", Yes, true, false},
        {"changed, save under another name", "write", No, false, true},
        {"changed, cancel", "write", Cancel, false, false},
        {"removed", "remove", nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        const QString path = f.WritePackage("a.dat", 2);
        f.Open(path);
        f.Window().Commands().Run(CommandId::MoveBoardRight);
        const std::string outside(c.outside);
        if (outside == "write") {
            // Another program writes the same size at once: only the file's time and identity tell.
            ASSERT_TRUE(SavePackageFile(PathOf(path), Package{"Inny", "Obcy", {}}).ok);
            std::filesystem::last_write_time(PathOf(path),
                                             std::filesystem::last_write_time(PathOf(path)) + std::chrono::seconds(2));
        } else if (outside == "remove") {
            ASSERT_TRUE(QFile::remove(path));
        }
        const Package theirs = outside == "write" ? *LoadPackageFile(PathOf(path)).package : Package{};
        const QString other = f.folder.filePath("other.dat");
        if (c.savedAsOther)
            f.saveAnswers << other;
        {
            ModalAnswers answers(c.answer ? QStringList{c.answer} : QStringList{});
            PressKey(f.Window(), Qt::Key_S, Qt::ControlModifier);
            if (c.answer) {
                ASSERT_EQ(answers.seen.size(), 1);
                EXPECT_TRUE(answers.seen[0].startsWith(Box(f, 22) + "\n") && answers.seen[0].endsWith("a.dat"))
                    << answers.seen[0].toStdString();
            } else {
                EXPECT_TRUE(answers.seen.isEmpty());
            }
        }
        const std::optional<Package> own = LoadPackageFile(PathOf(path)).package;
        EXPECT_EQ(own == f.Doc().Contents(), c.ownFileIsOurs);
        if (!c.ownFileIsOurs) {
            EXPECT_EQ(own, theirs) << "the other program's work is left alone";
        }
        EXPECT_EQ(QFile::exists(other), c.savedAsOther);
        EXPECT_EQ(f.Doc().IsPackageModified(), std::string(c.answer ? c.answer : "") == Cancel);

        // Once written, the file is ours again: the next save asks nothing.
        if (!f.Doc().IsPackageModified()) {
            ModalAnswers none({});
            f.Window().Commands().Run(CommandId::MoveBoardLeft);
            PressKey(f.Window(), Qt::Key_S, Qt::ControlModifier);
            EXPECT_TRUE(none.seen.isEmpty());
            EXPECT_FALSE(f.Doc().IsPackageModified());
        }
    }
}

// Opened and saved packages head the recent list, kept beside the settings; the next start
// lists them, a click opens one, and one whose file is gone says so and leaves the list.
TEST(Commands, RecentPackagesFollowOpenAndSaveAndOpenFromTheStartScreen)
{
    EditorFixture f;
    const QString first = f.WritePackage("a.dat", 2, "Pierwszy");
    f.Open(first);
    const QString second = f.folder.filePath("b.dat");
    f.saveAnswers << second;
    ASSERT_TRUE(f.Window().Commands().SavePackageAs());
    const std::filesystem::path config(f.folder.filePath("config").toStdString());
    const RecentPackages kept = LoadRecentPackages(config);
    ASSERT_EQ(kept.Entries().size(), 2U);
    EXPECT_EQ(kept.Entries()[0].path, PathOf(second));
    EXPECT_EQ(kept.Entries()[1].path, PathOf(first));
    EXPECT_EQ(kept.Entries()[1].packageName, "Pierwszy");

    // The next start: b.dat is gone meanwhile.
    ASSERT_TRUE(QFile::remove(second));
    MainWindow next(config);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    const StartScreen& start = *next.findChild<StartScreen*>();
    ASSERT_EQ(start.RecentRows().size(), 2U);
    EXPECT_TRUE(start.RecentRows()[0].missing);
    {
        ModalAnswers answers({"Enter"});
        QTest::mouseClick(Child(next, "LOstatni1"), Qt::LeftButton);
        ASSERT_EQ(answers.seen.size(), 1);
        EXPECT_TRUE(answers.seen[0].startsWith(Box(f, 23))) << answers.seen[0].toStdString();
    }
    ASSERT_EQ(start.RecentRows().size(), 1U);
    EXPECT_EQ(LoadRecentPackages(config).Entries().size(), 1U) << "the list on disk too";
    EXPECT_FALSE(next.Document().IsOpen());

    QTest::mouseClick(Child(next, "LOstatni1"), Qt::LeftButton);
    EXPECT_EQ(next.Document().FilePath(), PathOf(first));
    EXPECT_EQ(ShownView(next.Document()), ViewMode::BoardList);
}

TEST(Commands, SavingThePackageFromTheEditorKeepsTheBoardAskedAbout)
{
    EditorFixture f;
    const QString path = f.WritePackage("a.dat", 2);
    f.Open(path);
    PressKey(f.Window(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    PaintCellAt(f, 10, 10);
    const Package stored = f.Doc().Contents();
    PressKey(f.Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(LoadPackageFile(path.toStdString()).package, stored) << "the package in memory, without the edited board";
    EXPECT_TRUE(f.Doc().IsBoardModified());

    // Both ways out still ask about the painted board; Cancel keeps it in the editor.
    {
        ModalAnswers answers({Cancel});
        PressKey(f.Window(), Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(answers.seen, QStringList{Box(f, 1)});
    }
    {
        ModalAnswers answers({Cancel});
        QTest::mouseClick(Child(f.Window(), "LClose"), Qt::LeftButton);
        EXPECT_EQ(answers.seen, QStringList{Box(f, 1)});
    }
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    EXPECT_NE(f.Doc().EditedBoard().Cell(10, 10), 0) << "the painted cell is still there";
    EXPECT_TRUE(f.Window().isVisible());
}

TEST(Commands, CloseWithUnsavedWorkAsksAndCancelKeepsEverything)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 2));
    f.Window().Commands().Run(CommandId::MoveBoardRight);
    const Package before = f.Doc().Contents();
    {
        ModalAnswers answers({Cancel});
        QTest::mouseClick(Child(f.Window(), "LClose"), Qt::LeftButton);
        EXPECT_EQ(answers.seen, QStringList{Box(f, 2)});
    }
    EXPECT_EQ(f.Doc().Contents(), before);
    EXPECT_TRUE(f.Doc().IsPackageModified());
    EXPECT_TRUE(f.Window().isVisible());

    // A question closed by the window manager is Cancel too, never No.
    bool stayedOpen = false;
    WhenModalShows([](QWidget& box) { box.close(); }, &stayedOpen);
    f.Window().close();
    EXPECT_TRUE(f.Doc().IsPackageModified());
    EXPECT_TRUE(f.Window().isVisible());
}

// Ctrl+Q, Ctrl+N and Ctrl+O ask about unsaved work as the close mark does, and Escape answers
// those questions with Cancel, never No: nothing is lost and nothing is left.
TEST(Commands, QuitNewAndOpenKeysAskAboutUnsavedWorkAndEscapeKeepsIt)
{
    const struct {
        const char* how;
        Qt::Key key;  // with Ctrl; none for the close mark
    } ways[] = {{"close mark", Qt::Key_unknown}, {"Ctrl+Q", Qt::Key_Q}, {"Ctrl+N", Qt::Key_N}, {"Ctrl+O", Qt::Key_O}};
    const auto leave = [](EditorFixture& f, Qt::Key key) {
        if (key == Qt::Key_unknown)
            QTest::mouseClick(Child(f.Window(), "LClose"), Qt::LeftButton);
        else
            PressKey(f.Window(), key, Qt::ControlModifier);
    };
    for (const auto& way : ways) {
        EditorFixture f;
        f.Open(f.WritePackage("a.dat", 2));
        f.Window().Commands().Run(CommandId::MoveBoardRight);
        const Package before = f.Doc().Contents();
        {
            ModalAnswers answers({"Esc"});
            leave(f, way.key);
            EXPECT_EQ(answers.seen, QStringList{Box(f, 2)}) << way.how;
        }
        EXPECT_EQ(f.Doc().Contents(), before) << way.how;
        EXPECT_TRUE(f.Doc().IsPackageModified()) << way.how;
        EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList) << way.how;

        // A new board counts as changed: the board is asked about first.
        {
            ModalAnswers answers({"Enter"});  // the proposed name
            PressKey(f.Window(), Qt::Key_N, Qt::AltModifier);
        }
        {
            ModalAnswers answers({"Esc"});
            leave(f, way.key);
            EXPECT_EQ(answers.seen, QStringList{Box(f, 1)}) << way.how;
        }
        EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor) << way.how;
        EXPECT_TRUE(f.Window().isVisible()) << way.how;
    }
}

TEST(Commands, CtrlShiftSSavesThePackageAsTheChosenFile)
{
    EditorFixture f;
    // No package: nothing to save, and no dialog (the fixture fails on one it did not expect).
    PressKey(f.Window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    f.Open(f.WritePackage("a.dat", 2));
    f.Window().Commands().Run(CommandId::MoveBoardRight);
    const QString copy = f.folder.filePath("copy.dat");
    f.saveAnswers << copy;
    PressKey(f.Window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(f.saveAnswers.isEmpty()) << "the save dialog was asked";
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_FALSE(f.Doc().IsPackageModified());
}

TEST(Commands, EnterDeleteAndF2ActOnTheCurrentBoardOfTheListOnly)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 3));
    PressKey(f.Window(), Qt::Key_Right);
    {
        // Escape answers the delete question with Cancel; Enter answers the highlighted Yes.
        ModalAnswers answers({"Esc", "Enter"});
        PressKey(f.Window(), Qt::Key_Delete);
        EXPECT_EQ(f.Doc().BoardCount(), 3);
        PressKey(f.Window(), Qt::Key_Delete);
        EXPECT_EQ(answers.seen, (QStringList{Box(f, 3), Box(f, 3)}));
    }
    ASSERT_EQ(f.Doc().BoardCount(), 2);
    EXPECT_EQ(f.Doc().BoardAt(0).name, "B0");
    EXPECT_EQ(f.Doc().BoardAt(1).name, "B2");
    const int current = f.Doc().CurrentIndex();
    {
        ModalAnswers answers({"type:Renamed Enter"});
        PressKey(f.Window(), Qt::Key_F2);
        EXPECT_EQ(answers.seen.size(), 1);
    }
    EXPECT_EQ(f.CurrentName(), "Renamed");
    PressKey(f.Window(), Qt::Key_Return);
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    EXPECT_EQ(f.Doc().EditedBoard().name, "Renamed");
    {
        // In the editor none of the three opens a window or changes the package.
        ModalAnswers none({});
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Delete, Qt::Key_F2})
            PressKey(f.Window(), key);
    }
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    EXPECT_EQ(f.Doc().BoardCount(), 2);
    EXPECT_EQ(f.Doc().CurrentIndex(), current);
}

// The main window keeps the keyboard while a drop-down is open; the drop-down's keys go to it
// and not to the list behind it.
TEST(Commands, AnOpenDropDownTakesTheArrowsEnterAndEscapeBeforeTheList)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 6));
    DropDownMenu& menu = f.Window().DropDownMenuWindow();
    menu.ShowDropDownMenu(DropDownMenu::FileMenu);
    PressKey(f.Window(), Qt::Key_Down);
    PressKey(f.Window(), Qt::Key_Down);
    EXPECT_EQ(f.Doc().CurrentIndex(), 0) << "the arrows moved the highlight, not the selection";
    f.openAnswers << "";
    PressKey(f.Window(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(f.openAnswers.isEmpty()) << "Enter ran Open package, the highlighted entry";
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList) << "and did not edit the board";

    menu.ShowDropDownMenu(DropDownMenu::HelpMenu);
    PressKey(f.Window(), Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
    PressKey(f.Window(), Qt::Key_Down);
    EXPECT_EQ(f.Doc().CurrentIndex(), 3) << "with the drop-down closed the arrows select again";
}

TEST(Commands, AltF4AndKeysOfTheOtherViewDoNothing)
{
    EditorFixture f;
    PressKey(f.Window(), Qt::Key_S, Qt::ControlModifier);  // no package: nothing, no dialog
    f.Open(f.WritePackage("a.dat", 2));
    PressKey(f.Window(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(f.Window().isVisible());
    PressKey(f.Window(), Qt::Key_S, Qt::AltModifier);  // Save board in the list
    PressKey(f.Window(), Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
    PressKey(f.Window(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    PressKey(f.Window(), Qt::Key_N, Qt::AltModifier);  // New board in the editor
    PressKey(f.Window(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    EXPECT_EQ(f.Doc().BoardCount(), 2);
}

TEST(Commands, DigitKeysAndMinusChooseTheColourInTheEditorOnly)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 1));
    const auto* swatch = Child<ImageControl>(f.Window(), "ImAktKolor");
    const BoardEditorView& editor = f.Window().EditorView();
    PressKey(f.Window(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    const std::pair<Qt::Key, CellCode> keys[] = {
        {Qt::Key_4, 4}, {Qt::Key_1, 1}, {Qt::Key_9, 9}, {Qt::Key_0, 10}, {Qt::Key_Minus, EmptyCell},
        {Qt::Key_2, 2}, {Qt::Key_3, 3}, {Qt::Key_5, 5}, {Qt::Key_6, 6},  {Qt::Key_7, 7},
        {Qt::Key_8, 8},
    };
    for (const auto& [key, colour] : keys) {
        PressKey(f.Window(), key);
        EXPECT_EQ(editor.CurrentColour(), colour) << key;
        EXPECT_TRUE(IsTileColour(swatch->Picture().pixel(1, 1), colour)) << key;
    }
    // The chosen colour paints; a digit with a modifier chooses nothing.
    PressKey(f.Window(), Qt::Key_7, Qt::ControlModifier);
    PressKey(f.Window(), Qt::Key_7, Qt::AltModifier);
    EXPECT_EQ(editor.CurrentColour(), 8);
    PaintCellAt(f, 3, 3);
    EXPECT_EQ(f.Doc().EditedBoard().Cell(3, 3), 8);
    PressKey(f.Window(), Qt::Key_Minus);
    PaintCellAt(f, 3, 3);
    EXPECT_EQ(f.Doc().EditedBoard().Cell(3, 3), EmptyCell);

    // In the list the keys do nothing; the next editing starts with colour 1 as ever.
    {
        ModalAnswers answers({No});
        PressKey(f.Window(), Qt::Key_T, Qt::AltModifier);
    }
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
    PressKey(f.Window(), Qt::Key_5);
    EXPECT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
    PressKey(f.Window(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(editor.CurrentColour(), 1);
}

// The keys take back what the view shown changed: a whole stroke in the editor, a deletion and
// a move in the list; the changed states follow them back to unchanged.
TEST(Commands, UndoAndRedoTakeBackStrokesInTheEditorAndChangesInTheList)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 3));
    PressKey(f.Window(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    QWidget* grid = Child(f.Window(), "Imkratka");
    const auto middle = [](int x, int y) { return QPoint(19 * (x - 1) + 9, 19 * (y - 1) + 9); };
    QTest::mousePress(grid, Qt::LeftButton, {}, middle(2, 3));
    QMouseEvent move(QEvent::MouseMove, middle(5, 3), grid->mapToGlobal(middle(5, 3)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &move);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, middle(5, 3));
    PaintCellAt(f, 8, 8);
    const auto row3 = [&f] {
        std::string cells;
        for (int x = 1; x <= 5; ++x)
            cells += f.Doc().EditedBoard().Cell(x, 3) == EmptyCell ? '.' : '1';
        return cells;
    };
    ASSERT_EQ(row3(), ".1111");

    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Doc().EditedBoard().Cell(8, 8), EmptyCell);
    EXPECT_EQ(row3(), ".1111");
    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row3(), ".....") << "the drag is one step with its press";
    EXPECT_FALSE(f.Doc().IsBoardModified());
    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(row3(), ".1111");
    PressKey(f.Window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.Doc().EditedBoard().Cell(8, 8), 1);
    {
        ModalAnswers answers({No});
        PressKey(f.Window(), Qt::Key_T, Qt::AltModifier);
    }
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardList);
    EXPECT_FALSE(f.Doc().CanUndo()) << "the editor's steps ended with it";

    const std::vector<Board> opened = f.Doc().Contents().boards;
    f.Window().Commands().SelectBoard(1);
    {
        ModalAnswers answers({Yes});
        PressKey(f.Window(), Qt::Key_U, Qt::AltModifier);
    }
    f.Window().Commands().Run(CommandId::MoveBoardLeft);
    ASSERT_EQ(f.Doc().BoardCount(), 2);
    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier);
    PressKey(f.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Doc().Contents().boards, opened);
    EXPECT_EQ(f.Doc().CurrentIndex(), 1) << "the board brought back is current";
    EXPECT_FALSE(f.Doc().IsPackageModified());
    PressKey(f.Window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.Doc().BoardCount(), 2);
    EXPECT_TRUE(f.Doc().IsPackageModified());
}

TEST(Commands, ArrowsAndMovesStopAtTheirBounds)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 7));
    f.Window().Commands().SelectBoard(4);
    PressKey(f.Window(), Qt::Key_Down);
    EXPECT_EQ(f.Doc().CurrentIndex(), 4);
    f.Window().Commands().SelectBoard(3);
    PressKey(f.Window(), Qt::Key_Down);
    EXPECT_EQ(f.Doc().CurrentIndex(), 6);
    PressKey(f.Window(), Qt::Key_Up);
    PressKey(f.Window(), Qt::Key_Up);
    EXPECT_EQ(f.Doc().CurrentIndex(), 0);
    PressKey(f.Window(), Qt::Key_Left);
    EXPECT_EQ(f.Doc().CurrentIndex(), 0);
    PressKey(f.Window(), Qt::Key_Right);
    EXPECT_EQ(f.Doc().CurrentIndex(), 1);
    EXPECT_FALSE(f.Doc().IsPackageModified()) << "selection is not a change";
}

TEST(Commands, HomeEndAndPageKeysScrollTheListWithoutSelecting)
{
    EditorFixture f;
    f.Open(f.WritePackage("long.dat", 100));  // 34 rows, two in view: positions 0 .. 32
    BoardListView& list = f.Window().ListView();
    ListScrollBar& bar = *list.ScrollBar();
    f.Window().Commands().SelectBoard(50);
    ASSERT_EQ(bar.maximum(), 32);
    const struct {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {10, Qt::Key_Home, Qt::ControlModifier, 0}, {0, Qt::Key_Home, Qt::NoModifier, 0},
        {10, Qt::Key_End, Qt::NoModifier, 32},      {32, Qt::Key_End, Qt::NoModifier, 32},
        {10, Qt::Key_PageDown, Qt::NoModifier, 12}, {20, Qt::Key_PageDown, Qt::ShiftModifier, 22},
        {31, Qt::Key_PageDown, Qt::NoModifier, 32}, {32, Qt::Key_PageDown, Qt::NoModifier, 32},
        {10, Qt::Key_PageUp, Qt::NoModifier, 8},    {1, Qt::Key_PageUp, Qt::NoModifier, 0},
        {0, Qt::Key_PageUp, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " from position " << c.from);
        bar.SetPosition(c.from);
        PressKey(f.Window(), c.key, c.modifiers);
        EXPECT_EQ(bar.Position(), c.to);
        EXPECT_EQ(list.ListTop(), -160 * c.to);
        EXPECT_EQ(f.Doc().CurrentIndex(), 50);
    }
    EXPECT_FALSE(f.Doc().IsPackageModified());

    // Six boards fit the window: nothing scrolls and the bar stays hidden.
    f.Open(f.WritePackage("short.dat", 6));
    f.Window().Commands().SelectBoard(4);
    for (Qt::Key key : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_PageUp}) {
        PressKey(f.Window(), key);
        EXPECT_EQ(list.ListTop(), 0) << key;
        EXPECT_FALSE(bar.isVisible()) << key;
        EXPECT_EQ(f.Doc().CurrentIndex(), 4) << key;
    }

    // In the editor the keys scroll nothing behind it.
    f.Open(f.WritePackage("again.dat", 100));
    bar.SetPosition(5);
    PressKey(f.Window(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(ShownView(f.Doc()), ViewMode::BoardEditor);
    PressKey(f.Window(), Qt::Key_End);
    EXPECT_EQ(bar.Position(), 5);
}

TEST(Commands, KeysReachTheWindowOnlyThroughTheFilterTheProgramInstalls)
{
    // Making a window installs nothing program-wide: without the filter main() installs, a key
    // runs no command; with it, the same key does.
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 3));
    f.keys.reset();
    PressKey(f.Window(), Qt::Key_Right);
    EXPECT_EQ(f.Doc().CurrentIndex(), 0);
    f.keys = std::make_unique<WindowKeyFilter>(*QCoreApplication::instance(), f.Window());
    PressKey(f.Window(), Qt::Key_Right);
    EXPECT_EQ(f.Doc().CurrentIndex(), 1);
    // A second window's keys are its own business.
    MainWindow other{std::filesystem::path()};
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    PressKey(other, Qt::Key_Right);
    EXPECT_EQ(f.Doc().CurrentIndex(), 1);
}

TEST(Commands, CopyThenPasteAppendsAnIdenticalBoardAndSelectsIt)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 3));
    f.Window().Commands().SelectBoard(1);
    PressKey(f.Window(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(f.Doc().IsPackageModified());
    PressKey(f.Window(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(f.Doc().BoardCount(), 4);
    EXPECT_EQ(f.Doc().BoardAt(3), f.Doc().BoardAt(1));
    EXPECT_EQ(f.Doc().CurrentIndex(), 3);
    EXPECT_TRUE(f.Doc().IsPackageModified());

    // The same text with CR LF line ends pastes too.
    QString text = QGuiApplication::clipboard()->text();
    QGuiApplication::clipboard()->setText(text.replace("\n", "\r\n"));
    PressKey(f.Window(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Doc().BoardCount(), 5);
}

TEST(Commands, PastingWhatIsNotABoardShowsWhyAndChangesNothing)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 2));
    const QString column = "1aaaaaaaaa\n";
    const QString rest = QString("aaaaaaaaaa\n").repeated(9);
    const struct {
        const char* why;
        QString text;
        int message;
        const char* detail = "";
    } cases[] = {
        {"header alone", "xyz0", 11},
        {"capital header", "XYZ0\nN\n" + column + rest, 11},
        {"nine characters", "xyz0\nN\n1aaaaaaaa\n" + rest, 11},
        {"the letter k", "xyz0\nN\n1aaaaaaaak\n" + rest, 11},
        {"the digit 0", "xyz0\nN\n0aaaaaaaaa\n" + rest, 11},
        {"an empty board", "xyz0\nN\n" + QString("aaaaaaaaaa\n").repeated(10), 8},
        {"a board breaking the rules", "xyz0\nN\n1aaaaaaaaa\na1aaaaaaaa\n" + QString("aaaaaaaaaa\n").repeated(8), 14,
         "\nKolor 1 (pomarańczowy) łamie zasadę sąsiada."},
        {"a name longer than 4096 characters", "xyz0\n" + QString(4097, 'N') + "\n" + column + rest, 18},
    };
    for (const auto& c : cases) {
        QGuiApplication::clipboard()->setText(c.text);
        ModalAnswers answers({"Enter"});
        PressKey(f.Window(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(answers.seen, QStringList{Box(f, c.message) + QString::fromUtf8(c.detail)}) << c.why;
        EXPECT_EQ(f.Doc().BoardCount(), 2) << c.why;
        EXPECT_EQ(f.CurrentName(), "B0") << c.why << ": the pasted name is not left behind";
    }
    EXPECT_FALSE(f.Doc().IsPackageModified());
}

TEST(Commands, HelpAndHomePageGoToTheDesktop)
{
    EditorFixture f;
    PressKey(f.Window(), Qt::Key_F1);
    QTest::mouseClick(Child(f.Window(), "LHelp"), Qt::LeftButton);
    f.Window().Commands().Run(CommandId::OpenHomePage);
    ASSERT_EQ(f.opened.size(), 3);
    EXPECT_TRUE(f.opened[0].endsWith("Pomoc/index.htm#polski")) << f.opened[0].toStdString();
    EXPECT_EQ(f.opened[1], f.opened[0]);
    EXPECT_TRUE(f.opened[2].startsWith("file:") || f.opened[2].startsWith("http"));

    // After Help › english, the help opens at its English part.
    f.Window().Commands().Run(CommandId::UseEnglish);
    PressKey(f.Window(), Qt::Key_F1);
    ASSERT_EQ(f.opened.size(), 4);
    EXPECT_TRUE(f.opened[3].endsWith("Pomoc/index.htm#english")) << f.opened[3].toStdString();
    f.Window().Commands().Run(CommandId::OpenHomePage);

    // Each place opened is an anchor of the help file.
    QFile help(BRIKKO_HELP_FILE);
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QByteArray text = help.readAll();
    for (const QString& opened : f.opened) {
        const QUrl url(opened);
        if (url.isLocalFile()) {
            EXPECT_TRUE(text.contains("id=\"" + url.fragment().toUtf8() + "\"")) << opened.toStdString();
        }
    }
}

// The file dialogs name the package files in the interface language, as their titles do.
TEST(Commands, FileDialogsShowTheirTitleAndFilterInTheInterfaceLanguage)
{
    EditorFixture f;
    f.Open(f.WritePackage("a.dat", 1));
    const struct {
        CommandId language;
        QStringList dialogs;
    } cases[] = {
        {CommandId::UseEnglish, {"Open file | Package file (*.dat)", "Save file | Package file (*.dat)"}},
        {CommandId::UsePolish,
         {QString::fromUtf8("Wskaż plik | Plik zestawu (*.dat)"),
          QString::fromUtf8("Wskaż miejsce zapisu | Plik zestawu (*.dat)")}},
    };
    for (const auto& c : cases) {
        f.Window().Commands().Run(c.language);
        f.dialogs.clear();
        f.openAnswers << "";  // both cancelled
        f.saveAnswers << "";
        f.Window().Commands().Run(CommandId::OpenPackage);
        f.Window().Commands().Run(CommandId::SavePackageAs);
        EXPECT_EQ(f.dialogs, c.dialogs);
    }
}

// Opening and saving show the busy cursor while they work, and never while a message waits for
// the user.
TEST(Commands, OpenAndSaveShowTheBusyCursorWhileTheyWorkOnly)
{
    EditorFixture f;
    std::vector<int> shapes;  // the override cursor at each notice: -1 for none
    const auto record = [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        shapes.push_back(cursor ? cursor->shape() : -1);
    };
    QObject::connect(&f.Window().Notices(), &DocumentSignals::packageReplaced, record);
    QObject::connect(&f.Window().Notices(), &DocumentSignals::filePathChanged, record);
    const QString path = f.WritePackage("a.dat", 2);
    f.Open(path);
    f.saveAnswers << f.folder.filePath("b.dat");
    f.Window().Commands().Run(CommandId::SavePackageAs);
    EXPECT_EQ(shapes, (std::vector<int>{Qt::WaitCursor, Qt::WaitCursor, Qt::WaitCursor}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the usual cursor is back";

    QString cursorAtMessage = "not shown";
    WhenModalShows([&](QWidget& box) {
        cursorAtMessage = QGuiApplication::overrideCursor() ? "busy" : "usual";
        SendSteps(box, "Enter");
    });
    f.Open(f.folder.filePath("missing.dat"));
    EXPECT_EQ(cursorAtMessage, "usual");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
