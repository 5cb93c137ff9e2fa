/*
 * Tests drive the frameless main window end to end: its size and hotspots against the skin layout,
 * dragging it by the title strip, minimising and quitting, and reading the interface language from
 * a settings folder and writing it back. Switching language must reach tooltips, English overlays,
 * dialog titles and Qt's own file dialog, captions must fit their labels, the save indicator must
 * time out, and long names must be shortened. ShownWindow gives each test a temporary settings
 * folder, optionally seeded with a language first. Settings are written when the window is
 * destroyed, so tests reset its pointer before reading the file back. Child finds widgets by
 * object name.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QCursor>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "core/packagefile/PackageFile.h"
#include <QTemporaryDir>
#include <QTimer>

#include "core/settings/SettingsFile.h"
#include "gui/dialogs/DropDownMenu.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/window/FileDialogSetup.h"
#include "gui/window/MainWindow.h"
#include "skin/LayoutRect.h"

namespace {

// A missing widget is recorded as a failure and the null pointer is still returned. The hotspot
// loop checks for that before using it.
template <typename T = QWidget> T* Child(QWidget& window, const char* name)
{
    auto* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST(MainWindow, IsABorderless850By600WindowCentredOnScreen)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(850, 600));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.windowTitle(), "Brikko v - Edytor");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window's centre must lie within 2 pixels, in Manhattan distance, of the centre of the
    // available screen area.
    EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 2);
}

TEST(MainWindow, StartsWithNoViewAndNothingModified)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const AppState& s = window.State();
    const PackageDocument& d = window.Document();
    EXPECT_EQ(ShownView(d), ViewMode::NoPackage);
    EXPECT_FALSE(d.IsBoardModified() || d.IsPackageModified() || d.IsEditing());
    EXPECT_TRUE(d.Contents().name.empty() && d.Contents().author.empty());
    EXPECT_TRUE(d.FilePath().empty());
    EXPECT_FALSE(s.programFolder.empty());
    // The program folder path ends with the platform's directory separator.
    EXPECT_EQ(s.programFolder.back(), QDir::separator().toLatin1());
    EXPECT_FALSE(Child(window, "PEdycjaBrikka")->isVisible());
    EXPECT_FALSE(Child(window, "PWyborBrikka")->isVisible());
    // -1 means no board is current.
    EXPECT_EQ(d.CurrentIndex(), -1);
    EXPECT_TRUE(IsEmptyBoard(d.EditedBoard().cells));
}

TEST(MainWindow, HotspotsLieWhereTheSkinDrawsThem)
{
    MainWindow window;
    // Each widget must lie over the part of the background picture that the skin draws for it.
    namespace L = skin_layout;
    const struct {
        const char* name;
        L::Rect drawn;
    } hotspots[] = {
        {"LListwa", L::TitleStrip},     {"LHelp", L::HelpMark},          {"LMinime", L::MinimiseMark},
        {"LClose", L::CloseMark},       {"LMenuPlik", L::MenuPlikTitle}, {"LMenuPomoc", L::MenuPomocTitle},
        {"PEdycjaBrikka", L::ViewArea}, {"PWyborBrikka", L::ViewArea},
    };
    for (const auto& h : hotspots)
        if (QWidget* w = Child(window, h.name)) {
            EXPECT_EQ(w->geometry(), ToQRect(h.drawn)) << h.name;
            // Hotspots must also be visible, except the panels whose names start with P, which
            // stay hidden while no package is open.
            EXPECT_TRUE(w->isVisibleTo(&window) || w->objectName().startsWith('P')) << h.name;
        }
    EXPECT_EQ(Child(window, "LListwa")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Child(window, "LClose")->cursor().shape(), Qt::PointingHandCursor);
}

TEST(MainWindow, DraggingTheTitleStripMovesTheWindowByTheCursorDelta)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.move(100, 80);
    QWidget* strip = Child(window, "LListwa");
    // The press comes with the cursor at (300, 200) and the window at (100, 80).
    QCursor::setPos(300, 200);
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_TRUE(window.IsDragging());

    // The moves come from the cursor's screen position, whatever the event says.
    QCursor::setPos(337, 190);
    // The cursor moved by (37, -10), so the window moves to (137, 70). The event's own position,
    // (60, 10), plays no part.
    QTest::mouseMove(strip, QPoint(60, 10));
    EXPECT_EQ(window.pos(), QPoint(137, 70));
    QCursor::setPos(330, 260);  // far outside the strip: the drag follows
    QTest::mouseMove(strip, QPoint(-500, 400));
    // The offset is measured from the press, not the previous move: (330, 260) minus (300, 200) is
    // (30, 60), which gives (130, 140).
    EXPECT_EQ(window.pos(), QPoint(130, 140));

    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(-500, 400));
    EXPECT_FALSE(window.IsDragging());
    QCursor::setPos(400, 400);
    QTest::mouseMove(strip, QPoint(20, 5));
    EXPECT_EQ(window.pos(), QPoint(130, 140)) << "no drag after release";
}

TEST(MainWindow, MinimiseMarkMinimisesAndCloseMarkQuits)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(Child(window, "LMinime"), Qt::LeftButton);
    EXPECT_TRUE(window.isMinimized());

    bool quitRequested = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitRequested = true; });
    // quit() only ends a running loop; run one so the request is observable.
    QTimer::singleShot(0, [&] { QTest::mouseClick(Child(window, "LClose"), Qt::LeftButton); });
    QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
    // exec returns 0 when the close mark quits. Otherwise the 2-second timer ends the loop with 1,
    // so the test cannot hang.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(quitRequested);
}

std::filesystem::path PathOf(const QTemporaryDir& dir)
{
    // The temporary folder's path is converted to the std::filesystem::path the window and
    // settings functions take.
    return dir.path().toStdString();
}

// A shown main window with a settings folder of its own, which may hold a language first.
BoardCells CellsOfOneRow()
{
    // A full row of the first colour, the same shape as the valid board the list tests use, so the
    // package it goes into saves and opens.
    BoardCells cells = EmptyBoardCells();
    for (int x = 1; x <= 10; ++x)
        cells[CellIndex(x, 1)] = FirstColour;
    return cells;
}

// The language entries of the Help drop-down.
void SwitchLanguage(EditorCommands& commands, const std::string& language)
{
    // Any code other than "ang" runs UsePolish.
    commands.Run(language == "ang" ? CommandId::UseEnglish : CommandId::UsePolish);
}

struct ShownWindow {
    QTemporaryDir config;
    std::unique_ptr<MainWindow> window;

    // The settings file is saved before the window is built, so the window finds the stored
    // language when it starts. RandomSource supplies the filler used in the written file.
    explicit ShownWindow(const char* storedLanguage = nullptr)
    {
        if (storedLanguage) {
            RandomSource random;
            EXPECT_TRUE(SaveSettings(PathOf(config), LanguageCode{storedLanguage}, random).ok);
        }
        window = std::make_unique<MainWindow>(PathOf(config));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

TEST(MainWindow, ReadsTheLanguageAtStartAndWritesItWhenDestroyed)
{
    ShownWindow shown("ang");
    MainWindow& window = *shown.window;
    EXPECT_EQ(window.State().language.value, "ang");
    EXPECT_TRUE(Child(window, "PMenu")->isVisible()) << "English menu titles over the Polish ones";
    EXPECT_EQ(Child(window, "LClose")->toolTip(), "Close");
    // The language is changed in the state directly. Only the window's destruction writes it out.
    window.State().language.value = "pl";
    shown.window.reset();
    RandomSource random;
    EXPECT_EQ(LoadSettings(PathOf(shown.config), random).language.value, "pl");
}

// The very first start (no settings file) speaks the language the program was given for it,
// and keeps it; a settings file, even one that is not ours, outweighs it.
TEST(MainWindow, TheFirstStartTakesTheSystemsLanguageAndKeepsIt)
{
    const struct {
        const char* firstStart;
        bool fileOfOthers;
        const char* shown;
    } cases[] = {{"ang", false, "ang"}, {"pl", false, "pl"}, {"ang", true, "pl"}};
    for (const auto& c : cases) {
        QTemporaryDir config;
        if (c.fileOfOthers) {
            QFile file(QString::fromStdString(SettingsPath(PathOf(config)).string()));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
            file.write("someone else's\r\nfile\r\n");
        }
        auto window = std::make_unique<MainWindow>(PathOf(config));
        // The first-start language is set before show, because that is when the window settles
        // which language to use.
        window->SetFirstStartLanguage(LanguageCode{c.firstStart});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_EQ(window->State().language.value, c.shown) << c.firstStart << c.fileOfOthers;
        EXPECT_EQ(Child(*window, "LClose")->toolTip(), std::string(c.shown) == "pl" ? "Zamknij" : "Close");
        window.reset();
        RandomSource random;
        EXPECT_EQ(LoadSettings(PathOf(config), random).language.value, c.shown) << "kept for the next start";
    }
}

QByteArray SettingsBytes(const QTemporaryDir& config)
{
    QFile file(QString::fromStdString(SettingsPath(PathOf(config)).string()));
    // If no file exists, the result is empty, which counts as different from any written file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each writing scrambles the file anew with random filler, so unchanged bytes mean unwritten.
TEST(MainWindow, WritesTheSettingsOnlyWhenTheyWouldChange)
{
    const struct {
        const char* stored;  // nullptr: a file that is not ours
        const char* switchedTo;  // nullptr: the run leaves the language alone
        bool rewritten;
        const char* readBack;
    } cases[] = {
        {"ang", nullptr, false, "ang"},
        {"ang", "ang", false, "ang"},  // switched to the language it already had
        {"ang", "pl", true, "pl"},
        {nullptr, nullptr, true, "pl"},
    };
    // The fourth case starts from a foreign file: the file is rewritten, and Polish is read back.
    for (const auto& c : cases) {
        ShownWindow shown;
        // The window ShownWindow built is destroyed at once, so that its write at destruction
        // lands before the case puts its own file in place for the next window.
        shown.window.reset();
        QFile file(QString::fromStdString(SettingsPath(PathOf(shown.config)).string()));
        RandomSource random;
        if (c.stored) {
            ASSERT_TRUE(SaveSettings(PathOf(shown.config), LanguageCode{c.stored}, random).ok);
        } else {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("someone else's\r\nfile\r\n");
            file.close();
        }
        const QByteArray before = SettingsBytes(shown.config);
        shown.window = std::make_unique<MainWindow>(PathOf(shown.config));
        shown.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window.get()));
        if (c.switchedTo)
            SwitchLanguage(shown.window->Commands(), c.switchedTo);
        shown.window.reset();
        // Because the filler is random on every write, identical bytes prove that no write
        // happened.
        EXPECT_EQ(SettingsBytes(shown.config) != before, c.rewritten) << (c.stored ? c.stored : "foreign");
        EXPECT_EQ(LoadSettings(PathOf(shown.config), random).language.value, c.readBack);
    }
}

// With no settings folder (HOME and XDG_CONFIG_HOME unset and no home folder known) the
// language lasts for the run: nothing is written below the folder the editor started in.
TEST(MainWindow, WithoutASettingsFolderWritesNothingIntoTheCurrentFolder)
{
    QTemporaryDir here;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    {
        // An empty path means no settings folder, so the language lives only in memory.
        MainWindow window{std::filesystem::path()};
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        SwitchLanguage(window.Commands(), "ang");
        EXPECT_EQ(window.State().language.value, "ang");
    }
    QDir::setCurrent(before);
    // The folder the editor ran in must still be empty afterwards.
    EXPECT_EQ(QDir(here.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

TEST(MainWindow, ApplyingALanguageSetsHintsOverlaysAndDialogTitles)
{
    ShownWindow shown;
    MainWindow& window = *shown.window;
    struct Expected {
        const char* language;
        bool englishOverlay;
        QString closeHint;
        QString openTitle;
        QString saveTitle;
    };
    // Each step sets the code directly and calls ApplyLanguage. "de" changes nothing, so the
    // English texts of the step before remain.
    const Expected steps[] = {
        {"pl", false, "Zamknij", QString::fromUtf8("Wskaż plik"), QString::fromUtf8("Wskaż miejsce zapisu")},
        {"ang", true, "Close", "Open file", "Save file"},
        // Any other code leaves the texts of the language before it.
        {"de", true, "Close", "Open file", "Save file"},
        {"pl", false, "Zamknij", QString::fromUtf8("Wskaż plik"), QString::fromUtf8("Wskaż miejsce zapisu")},
    };
    for (const Expected& step : steps) {
        window.State().language.value = step.language;
        window.ApplyLanguage();
        EXPECT_EQ(Child(window, "PMenu")->isVisible(), step.englishOverlay) << step.language;
        EXPECT_EQ(Child(window, "LClose")->toolTip(), step.closeHint) << step.language;
        EXPECT_EQ(window.OpenDialogSetup().Title(), step.openTitle) << step.language;
        EXPECT_EQ(window.SaveDialogSetup().Title(), step.saveTitle) << step.language;
    }
}

// Qt's own dialogs speak the interface language, and the save dialog proposes the name it is
// given: what the user sees of the file dialog, read from the real one.
TEST(MainWindow, QtsFileDialogSpeaksTheInterfaceLanguageAndProposesTheGivenName)
{
    ShownWindow shown;
    MainWindow& window = *shown.window;
    QTemporaryDir folder;
    const QString proposed = QDir(folder.path()).filePath(QString::fromUtf8("Łąka.dat"));
    struct Expected {
        const char* language;
        QString lookIn;
        QString cancel;
    };
    const Expected steps[] = {
        {"pl", "Szukaj w:", "Anuluj"},
        {"ang", "Look in:", "Cancel"},
        {"pl", "Szukaj w:", "Anuluj"},
    };
    for (const Expected& step : steps) {
        window.State().language.value = step.language;
        window.ApplyLanguage();
        QString lookIn, cancel, fileName, folderShown;
        QStringList filters;
        // The zero timer fires once the dialog's modal loop is running. It reads the real dialog's
        // widgets by Qt's object names and then rejects it, so the call below returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            lookIn = Child<QLabel>(*dialog, "lookInLabel")->text();
            cancel = Child<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->text();
            fileName = Child<QLineEdit>(*dialog, "fileNameEdit")->text();
            folderShown = dialog->directory().path();
            filters = dialog->nameFilters();
            dialog->reject();
        });
        // chooseFileToSave blocks until the dialog closes, and a rejected dialog returns an empty
        // name.
        const QString chosen = SystemDesktopServices().chooseFileToSave({&window, "Zapis", proposed, "Package file (*.dat)"});
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_EQ(lookIn, step.lookIn) << step.language;
        // The & mnemonic marker is removed before comparing, since it may sit anywhere in the
        // translated text.
        EXPECT_EQ(cancel.remove(u'&'), step.cancel) << step.language;
        EXPECT_EQ(fileName, QString::fromUtf8("Łąka.dat")) << step.language;
        EXPECT_EQ(folderShown, folder.path()) << step.language;
        EXPECT_EQ(filters, QStringList{"Package file (*.dat)"}) << "the filter it was given";
    }
    // The translation goes with the window.
    shown.window.reset();
    // Once the window is destroyed, Qt's own "Cancel" comes back untranslated.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST(MainWindow, AnUnknownStoredLanguageKeepsTheDesignTimeState)
{
    // An unknown stored code is kept as it is. The English overlay shows, the close tooltip is
    // empty, and the open dialog keeps its design-time title.
    ShownWindow shown("fr");
    MainWindow& window = *shown.window;
    EXPECT_EQ(window.State().language.value, "fr");
    EXPECT_TRUE(Child(window, "PMenu")->isVisible());
    EXPECT_EQ(Child(window, "LClose")->toolTip(), "");
    EXPECT_EQ(window.OpenDialogSetup().Title(), QString::fromUtf8("Wskaż plik zestawu"));
}

// The label widths were made for a narrow font: every caption of both languages, the runs of
// blanks before a shortcut included, must fit its label on one line as it is drawn.
TEST(MainWindow, EveryCaptionFitsItsLabelInBothLanguages)
{
    ShownWindow shown;
    MainWindow& window = *shown.window;
    int checked = 0;
    for (const char* language : {"pl", "ang"}) {
        SwitchLanguage(window.Commands(), language);
        for (const CaptionEntry& entry : CaptionTable()) {
            if (entry.property != CaptionProperty::Caption)
                continue;
            // A caption belongs either to the main window or to the drop-down menu window,
            // depending on its entry's form.
            QWidget& form = entry.form == CaptionForm::MainWindow ? static_cast<QWidget&>(window) : window.DropDownMenuWindow();
            const QString name = QString::fromLatin1(entry.control.data(), static_cast<qsizetype>(entry.control.size()));
            auto* label = form.findChild<HotspotLabel*>(name);
            ASSERT_NE(label, nullptr) << name.toStdString();
            // The text is measured as drawn, with mnemonic handling, so a & adds no width, and it
            // is measured within the label's rectangle.
            const QRect drawn =
                QFontMetrics(label->font())
                    .boundingRect(label->rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, label->Caption());
            EXPECT_LE(drawn.width(), label->width())
                << language << " " << name.toStdString() << ": " << label->Caption().toStdString();
            // One pixel of extra height is allowed. Any more counts as wrapping onto a second
            // line.
            EXPECT_LE(drawn.height(), label->height() + 1) << language << " " << name.toStdString() << " wraps";
            ++checked;
        }
    }
    // 19 caption entries checked per language.
    EXPECT_EQ(checked, 2 * 19);
}

TEST(MainWindow, TheSaveIndicatorOfTheViewShownGoesAwayHalfASecondLater)
{
    ShownWindow shown;
    MainWindow& window = *shown.window;
    QWidget* list = Child(window, "ImZapisGif");
    QWidget* editor = Child(window, "ImZapiszEdycjaGif");
    EXPECT_TRUE(list->isHidden() && editor->isHidden());
    const QString path = QDir(shown.config.path()).filePath("pak.dat");
    ASSERT_TRUE(SavePackageFile(path.toStdString(), Package{"Ann", "Pak", {Board{"Deska", CellsOfOneRow()}}}).ok);
    ASSERT_TRUE(window.Commands().OpenPackageFile(path.toStdString()));
    // The timer starts before the indicator is shown, so the elapsed time can only overstate how
    // long it stayed visible.
    QElapsedTimer sinceShown;
    sinceShown.start();
    window.ShowSaveIndicator();
    // The list view is the one shown, so only the list's indicator appears.
    EXPECT_FALSE(list->isHidden());
    EXPECT_TRUE(editor->isHidden());
    // It must be hidden within 3 seconds, but not before 500 ms.
    QTRY_VERIFY_WITH_TIMEOUT(list->isHidden(), 3000);
    EXPECT_GE(sinceShown.elapsed(), 500);
}

TEST(MainWindow, SwitchingLanguageRewritesBothCaptionsWithTheSameNames)
{
    ShownWindow shown;
    MainWindow& window = *shown.window;
    const QString path = QDir(shown.config.path()).filePath("pak.dat");
    ASSERT_TRUE(SavePackageFile(path.toStdString(), Package{"Ann", "Pak", {Board{"Deska", CellsOfOneRow()}}}).ok);
    ASSERT_TRUE(window.Commands().OpenPackageFile(path.toStdString()));
    // Entering the editor gives the board label a caption as well. Both package labels carry the
    // same text.
    window.Commands().Run(CommandId::EditBoard);
    const struct {
        const char* language;
        QString package;
        QString board;
    } steps[] = {
        {"ang", "Package name: Pak   Author: Ann", "Boards name: Deska"},
        {"pl", "Nazwa zestawu: Pak   Autor: Ann", "Plansza o nazwie: Deska"},
    };
    for (const auto& step : steps) {
        window.Commands().Run(std::string(step.language) == "ang" ? CommandId::UseEnglish : CommandId::UsePolish);
        EXPECT_EQ(Child<HotspotLabel>(window, "LNazwaZestawu")->Caption(), step.package);
        EXPECT_EQ(Child<HotspotLabel>(window, "LNazwaZestawuLista")->Caption(), step.package);
        EXPECT_EQ(Child<HotspotLabel>(window, "LNazwaPlanszy")->Caption(), step.board);
        // These panels are visible only while English is in use.
        EXPECT_EQ(!Child(window, "PPackage")->isHidden(), std::string(step.language) == "ang");
        EXPECT_EQ(!Child(window, "PKlocki")->isHidden(), std::string(step.language) == "ang");
        EXPECT_EQ(!Child(window, "PEdycjaPlanszy")->isHidden(), std::string(step.language) == "ang");
    }
    // The last step switched back to Polish, so the edit caption carries its Polish text and its
    // mnemonic.
    EXPECT_EQ(Child<HotspotLabel>(window, "LEdytujPlansze")->Caption(), QString::fromUtf8("&Edytuj planszę"));
}

// Long names in both views' captions are shortened to their labels, the author too, and the
// labels' texts still name the package and the author.
TEST(MainWindow, LongNamesInTheCaptionsAreShortenedToTheirLabels)
{
    ShownWindow shown;
    MainWindow& window = *shown.window;
    // 200 copies of a wide letter, too long for any label, so all three captions have to be
    // shortened.
    const std::string wide(200, 'M');
    const QString path = QDir(shown.config.path()).filePath("long.dat");
    ASSERT_TRUE(SavePackageFile(path.toStdString(), Package{wide, wide, {Board{wide, CellsOfOneRow()}}}).ok);
    ASSERT_TRUE(window.Commands().OpenPackageFile(path.toStdString()));
    window.Commands().Run(CommandId::UseEnglish);
    window.Commands().Run(CommandId::EditBoard);
    for (const char* name : {"LNazwaZestawuLista", "LNazwaZestawu", "LNazwaPlanszy"}) {
        auto* label = Child<HotspotLabel>(window, name);
        const QString caption = label->Caption();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(caption), label->width()) << name;
        EXPECT_TRUE(caption.contains(QChar(0x2026))) << name;
        // Only the two package labels begin with the package name. The board label names only the
        // board.
        EXPECT_EQ(caption.startsWith("Package name: M"), std::string(name) != "LNazwaPlanszy") << name;
        EXPECT_EQ(caption.contains("   Author: M"), std::string(name) != "LNazwaPlanszy") << name;
    }
}

}  // namespace
