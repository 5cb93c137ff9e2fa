// The start screen: in the interface language, its buttons run their commands, and it shows
// only while no package is open, never behind a dialog opened over an open package. Its list of
// recent packages: drawn newest first in either language, a gone file dimmed, an entry chosen
// by a click or by the arrows and Enter, which it takes only while it shows.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <vector>

#include "CommandTestSupport.h"
#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/views/StartScreen.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"
#include "skin/LayoutRect.h"
#include "skin/SkinResources.h"

namespace {

namespace fs = std::filesystem;
namespace L = skin_layout;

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

// ---- Recent packages ----

// A start screen of its own, shown, over files in a scratch folder: `present` exist, `gone` not.
struct RecentFixture {
    QTemporaryDir folder;
    LanguageCode language;
    StartScreen screen{nullptr, language};
    std::vector<fs::path> chosen;

    RecentFixture()
    {
        QObject::connect(&screen, &StartScreen::recentPackageChosen, [this](const fs::path& path) { chosen.push_back(path); });
        screen.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }
    fs::path File(const QString& name, bool present = true)
    {
        const QString path = folder.filePath(name);
        if (present) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        return PathOf(path);
    }
    HotspotLabel* Entry(int index)
    {
        return Child<HotspotLabel>(screen, QString("LOstatni%1").arg(index + 1).toLatin1().constData());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&screen, key, modifiers); }
};

// The darkest pixel of an entry as drawn: text in ink, or in the dimmed grey.
int DarkestIn(const QImage& image, QRect area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

TEST(StartScreen, ListsRecentPackagesNewestFirstWithNameFileFolderAndDate)
{
    RecentFixture f;
    // 2025-12-13 18:20 UTC and a day earlier, whole minutes so that the dates say all of them.
    const std::int64_t newest = 1'765'650'000;
    const std::vector<RecentEntry> entries = {
        {f.File(QString::fromUtf8("złote.dat")), "Z\xB3ote pi\xEAtro", newest},
        {f.File("gone.dat", false), "Znikniety", newest - 86'400},
        {f.File("plansze.dat"), "Plansze & inne", newest - 2 * 86'400},
    };
    f.screen.ShowRecent(entries);

    const auto& rows = f.screen.RecentRows();
    ASSERT_EQ(rows.size(), 3u);
    const QString folder = QDir::toNativeSeparators(f.folder.path());
    const struct {
        QString name;
        QString file;
        bool missing;
    } expected[] = {
        {QString::fromUtf8("Złote piętro"), QString::fromUtf8("złote.dat"), false},
        {"Znikniety", "gone.dat", true},
        {"Plansze & inne", "plansze.dat", false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].path, entries[i].path);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].file, expected[i].file);
        EXPECT_EQ(rows[i].folder, folder);
        EXPECT_EQ(rows[i].missing, expected[i].missing);
        EXPECT_EQ(QDateTime::fromString(rows[i].date, "dd.MM.yyyy HH:mm"), QDateTime::fromSecsSinceEpoch(entries[i].time))
            << rows[i].date.toStdString();
        EXPECT_TRUE(f.Entry(static_cast<int>(i))->isVisible());
        EXPECT_EQ(f.Entry(static_cast<int>(i))->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_FALSE(f.Entry(3)->isVisible()) << "no hotspot without an entry";
    // The whole path shows when the mouse rests on an entry; a gone one says it is gone.
    EXPECT_EQ(f.Entry(0)->toolTip(), QDir::toNativeSeparators(f.folder.filePath(QString::fromUtf8("złote.dat"))));
    EXPECT_TRUE(f.Entry(1)->toolTip().endsWith(QString::fromUtf8("Tego pliku już nie ma.")))
        << f.Entry(1)->toolTip().toStdString();

    // English: the dates year first, the gone file said in English.
    f.language = LanguageCode{"ang"};
    f.screen.RefreshLanguage();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(QDateTime::fromString(rows[i].date, "yyyy-MM-dd HH:mm"), QDateTime::fromSecsSinceEpoch(entries[i].time))
            << rows[i].date.toStdString();
    EXPECT_TRUE(f.Entry(1)->toolTip().endsWith("This file no longer exists.")) << f.Entry(1)->toolTip().toStdString();

    // A file that comes back while the screen is away is no longer dimmed when it shows again.
    f.screen.hide();
    f.File("gone.dat");
    f.screen.show();
    EXPECT_FALSE(f.screen.RecentRows()[1].missing);
}

// The entries are drawn where their hotspots lie, the gone one in a light grey; the heading
// differs by language; and the picture's buttons still lie under their hotspots however the
// picture moves to make room.
TEST(StartScreen, DrawsTheEntriesAndDimsAGoneFileInBothLanguages)
{
    RecentFixture f;
    auto* picture = Child<ImageControl>(f.screen, "ImStart");
    const auto buttonsOverPicture = [&] {
        for (std::size_t i = 0; i < L::StartButtons.size(); ++i) {
            const QWidget* button = Child(f.screen, i == 0 ? "LStartNowyZestaw" : i == 1 ? "LStartOpenZestaw" : "LStartPomoc");
            EXPECT_EQ(button->geometry().translated(-picture->pos()), ToQRect(L::StartButtons[i])) << i;
        }
    };
    const QImage empty = f.screen.grab().toImage();
    buttonsOverPicture();

    f.screen.ShowRecent({{f.File("a.dat"), "Pierwszy", 1'765'650'000}, {f.File("b.dat", false), "Drugi", 1'765'640'000}});
    buttonsOverPicture();
    const QImage polish = f.screen.grab().toImage();
    const auto rowArea = [&](int index) {
        const HotspotLabel* entry = f.Entry(index);
        return QRect(entry->mapTo(&f.screen, QPoint(0, 0)), entry->size());
    };
    const int present = DarkestIn(polish, rowArea(0));
    const int gone = DarkestIn(polish, rowArea(1));
    EXPECT_LT(present, 100) << "drawn in ink";
    EXPECT_GT(gone, present + 80) << "dimmed";
    EXPECT_LT(gone, 235) << "but drawn";
    EXPECT_GT(DarkestIn(polish, rowArea(2)), 235) << "nothing where no entry is";
    EXPECT_NE(polish, empty);

    f.language = LanguageCode{"ang"};
    f.screen.RefreshLanguage();
    const QImage english = f.screen.grab().toImage();
    const QRect heading(rowArea(0).left(), rowArea(0).top() - 22, rowArea(0).width(), 20);
    EXPECT_NE(polish.copy(heading), english.copy(heading)) << "the heading is in the language";
    EXPECT_LT(DarkestIn(english, heading), 100);

    // Without entries the picture is back as it was made.
    f.screen.ShowRecent({});
    f.language = LanguageCode{"pl"};
    f.screen.RefreshLanguage();
    EXPECT_EQ(f.screen.grab().toImage(), empty);
    EXPECT_FALSE(f.Entry(0)->isVisible());
}

TEST(StartScreen, AClickOrEnterOnTheHighlightedEntryChoosesIt)
{
    RecentFixture f;
    const fs::path first = f.File("a.dat");
    const fs::path gone = f.File("gone.dat", false);
    const fs::path last = f.File("c.dat");
    const std::vector<RecentEntry> entries = {{first, "A", 3}, {gone, "B", 2}, {last, "C", 1}};
    f.screen.ShowRecent(entries);

    QTest::mouseClick(f.Entry(2), Qt::LeftButton);
    QTest::mouseClick(f.Entry(1), Qt::LeftButton);
    EXPECT_EQ(f.chosen, (std::vector<fs::path>{last, gone})) << "a gone file is chosen too, so the window can say so";
    QTest::mouseMove(f.Entry(1));
    EXPECT_EQ(f.screen.HighlightedRecent(), 1) << "the mouse highlights what it is over";

    const struct {
        const char* what;
        std::vector<Qt::Key> keys;
        Qt::KeyboardModifiers modifiers;
        int highlighted;
        std::vector<fs::path> chosen;
    } cases[] = {
        {"Enter without a highlight does nothing", {Qt::Key_Return}, Qt::NoModifier, -1, {}},
        {"Down starts at the first", {Qt::Key_Down, Qt::Key_Return}, Qt::NoModifier, 0, {first}},
        {"Up starts at the last; Enter of the keypad", {Qt::Key_Up, Qt::Key_Enter}, Qt::KeypadModifier, 2, {last}},
        {"Down goes round at the end", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, Qt::NoModifier, 0, {}},
        {"Up goes round at the top", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, Qt::NoModifier, 1, {}},
        {"a gone file by the keys", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, Qt::NoModifier, 1, {gone}},
        {"with a modifier the keys are not the list's", {Qt::Key_Down, Qt::Key_Return}, Qt::ControlModifier, -1, {}},
        {"other keys are not the list's", {Qt::Key_Right, Qt::Key_Space, Qt::Key_Return}, Qt::NoModifier, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.screen.ShowRecent(entries);  // no highlight
        f.chosen.clear();
        for (const Qt::Key key : c.keys)
            f.Key(key, c.modifiers);
        EXPECT_EQ(f.screen.HighlightedRecent(), c.highlighted);
        EXPECT_EQ(f.chosen, c.chosen);
    }

    // The receiver may give the screen a new list while it handles the choice, as the window
    // does when it drops a gone file: the path it was handed stays the one chosen.
    f.screen.ShowRecent(entries);
    fs::path seen;
    QObject::connect(&f.screen, &StartScreen::recentPackageChosen, [&](const fs::path& path) {
        f.screen.ShowRecent({{last, "C", 1}, {first, "A", 3}});
        seen = path;
    });
    QTest::mouseClick(f.Entry(0), Qt::LeftButton);
    EXPECT_EQ(seen, first);
}

// In the window the screen has the keyboard while it shows with entries, and the commands'
// keys still act; once a package is open the arrows and Enter are the list's again.
TEST(StartScreen, TakesTheArrowsAndEnterOnlyWhileItShows)
{
    EditorFixture f;
    const QString a = f.WritePackage("a.dat", 6);
    const QString b = f.WritePackage("b.dat", 2);
    auto* start = Child<StartScreen>(f.Window(), "PStart");
    std::vector<fs::path> chosen;
    QObject::connect(start, &StartScreen::recentPackageChosen, [&chosen](const fs::path& path) { chosen.push_back(path); });
    start->ShowRecent({{PathOf(a), "A", 2}, {PathOf(b), "B", 1}});
    // Where the system delivers a key: the window's focus widget, or the window itself.
    const auto press = [&f](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = f.Window().focusWidget();
        QTest::keyClick(focus ? focus : &f.Window(), key, modifiers);
    };
    EXPECT_EQ(f.Window().focusWidget(), start);

    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(chosen, std::vector<fs::path>{PathOf(b)});
    f.openAnswers << "";
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(f.openAnswers.isEmpty()) << "Ctrl+O still opens a package";
    press(Qt::Key_F1);
    EXPECT_EQ(f.opened.size(), 1) << "F1 still opens the help";

    f.Open(a);
    ASSERT_FALSE(StartShows(f.Window()));
    EXPECT_NE(f.Window().focusWidget(), start);
    press(Qt::Key_Down);
    EXPECT_EQ(f.Doc().CurrentIndex(), 3) << "Down selects the board below";
    press(Qt::Key_Return);
    EXPECT_TRUE(f.Window().EditorView().isVisible()) << "Enter edits the board";
    EXPECT_EQ(chosen.size(), 1u) << "no recent package chosen behind the list";
}

}  // namespace
