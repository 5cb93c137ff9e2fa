// The start screen: in the interface language, its buttons run their commands, and it shows
// only while no package is open, never behind a dialog opened over an open package.

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "skin/SkinResources.h"

namespace {

bool StartShows(MainWindow& window)
{
    return Child(window, "PStart")->isVisible();
}

TEST(StartScreen, ShowsThePictureOfTheLanguageWhileNoPackageIsOpen)
{
    EditorFixture f;
    auto* picture = Child<ImageControl>(f.Window(), "ImStart");
    EXPECT_TRUE(StartShows(f.Window()));
    EXPECT_EQ(picture->Picture(), LoadLayoutImage(u"startpol"));
    f.Window().Commands().Run(CommandId::UseEnglish);
    EXPECT_EQ(picture->Picture(), LoadLayoutImage(u"startang"));
    f.Window().Commands().Run(CommandId::UsePolish);
    EXPECT_EQ(picture->Picture(), LoadLayoutImage(u"startpol"));

    f.Open(f.WritePackage("a.dat", 1));
    EXPECT_FALSE(StartShows(f.Window()));
    // Its only board deleted, the package is still open: an empty list, not the start screen.
    {
        ModalAnswers answers({"Enter"});
        f.Window().Commands().Run(CommandId::DeleteBoard);
    }
    ASSERT_EQ(f.Doc().BoardCount(), 0);
    EXPECT_FALSE(StartShows(f.Window()));
}

TEST(StartScreen, ItsButtonsRunNewPackageOpenPackageAndHelp)
{
    EditorFixture f;
    {
        ModalAnswers answers({"Esc"});
        QTest::mouseClick(Child(f.Window(), "LStartNowyZestaw"), Qt::LeftButton);
        EXPECT_EQ(answers.seen, QStringList{"TFNowyZestaw"});
    }
    f.openAnswers << "";
    QTest::mouseClick(Child(f.Window(), "LStartOpenZestaw"), Qt::LeftButton);
    EXPECT_TRUE(f.openAnswers.isEmpty()) << "the open dialog was asked for a file";
    QTest::mouseClick(Child(f.Window(), "LStartPomoc"), Qt::LeftButton);
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_TRUE(f.opened[0].endsWith("Pomoc/index.htm#polski")) << f.opened[0].toStdString();
    EXPECT_TRUE(StartShows(f.Window())) << "every command was cancelled or left no package";
    for (const char* name : {"LStartNowyZestaw", "LStartOpenZestaw", "LStartPomoc"})
        EXPECT_EQ(Child(f.Window(), name)->cursor().shape(), Qt::PointingHandCursor) << name;
}

// While a dialog is open over an open package, the view is hidden and the bare background
// shows, not the start screen; with no package open the start screen stays. A failed open's
// message shows over the package it leaves open.
TEST(StartScreen, NeverShowsBehindADialogOverAnOpenPackage)
{
    const struct {
        const char* what;
        CommandId command;
        bool packageOpen;
        bool viewCovered = true;
    } cases[] = {
        {"new board", CommandId::NewBoard, true},
        {"rename", CommandId::RenameBoard, true},
        {"edit info", CommandId::EditPackageInfo, true},
        {"new package", CommandId::NewPackage, true},
        {"about", CommandId::ShowAbout, true},
        {"failed open", CommandId::OpenPackage, true, false},
        {"new package, none open", CommandId::NewPackage, false, false},
        {"about, none open", CommandId::ShowAbout, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        if (c.packageOpen)
            f.Open(f.WritePackage("a.dat", 2));
        if (c.command == CommandId::OpenPackage)
            f.openAnswers << f.folder.filePath("missing.dat");
        bool startBehind = !c.packageOpen;
        bool viewBehind = !c.viewCovered;
        QString shown;
        WhenModalShows([&](QWidget& modal) {
            shown = modal.objectName();
            startBehind = StartShows(f.Window());
            viewBehind = f.Window().ListView().isVisible() || f.Window().EditorView().isVisible();
            SendSteps(modal, "Esc");
        });
        f.Window().Commands().Run(c.command);
        EXPECT_FALSE(shown.isEmpty()) << "a dialog opened";
        EXPECT_EQ(viewBehind, !c.viewCovered && c.packageOpen);
        EXPECT_EQ(startBehind, !c.packageOpen);
        EXPECT_EQ(f.Window().ListView().isVisible(), c.packageOpen) << "the view is back afterwards";
        EXPECT_EQ(StartShows(f.Window()), !c.packageOpen);
    }
}

}  // namespace
