/*
 * Tests the drop-down window that the main window opens under its File and Help titles: where it
 * appears, which panel it shows, how each entry is drawn, which clicks and keys run which
 * commands, and when it closes. Each test gets a fresh fixture: an active, frameless main window
 * at a fixed place, an AppState, a RecordingCommands runner and the DropDownMenu built over them,
 * with the design-time captions applied. The menu reaches the runner through Run, which writes
 * each command into `calls` and marks those that ran while the drop-down still showed. IsAvailable
 * reads the runner's `shown` field, so a test sets it before opening the menu when the save
 * entries should be enabled.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <algorithm>
#include <string>

#include "gui/DialogTestSupport.h"
#include "gui/dialogs/DropDownMenu.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/commands/AppState.h"
#include "gui/commands/ShownView.h"
#include "gui/window/ApplyLanguage.h"

namespace {

// Records each command with whether the drop-down was still showing when it ran; the save
// commands are available while a package is shown, and switching the language does what the
// main window does, so the captions can be checked.
class RecordingCommands : public CommandRunner {
public:
    RecordingCommands(AppState& state) : state_(state) { }
    // Only the two save commands depend on the view: they are unavailable while `shown` is
    // NoPackage, and every other id is reported available.
    bool IsAvailable(CommandId id) const override
    {
        const bool save = id == CommandId::SavePackage || id == CommandId::SavePackageAs;
        return !save || shown != ViewMode::NoPackage;
    }
    // ShowAbout is logged as "ShowAboutBox", the two language ids go through SwitchLanguage, and
    // any other id logs "unexpected", so an entry wired to a wrong command shows up in `calls`;
    // true is returned for every id.
    bool Run(CommandId id) override
    {
        switch (id) {
        case CommandId::NewPackage: Record("NewPackage"); break;
        case CommandId::OpenPackage: Record("OpenPackage"); break;
        case CommandId::SavePackage: Record("SavePackage"); break;
        case CommandId::SavePackageAs: Record("SavePackageAs"); break;
        case CommandId::QuitProgram: Record("QuitProgram"); break;
        case CommandId::OpenHelp: Record("OpenHelp"); break;
        case CommandId::OpenHomePage: Record("OpenHomePage"); break;
        case CommandId::ShowAbout: Record("ShowAboutBox"); break;
        case CommandId::UsePolish: SwitchLanguage(LanguageCode{"pl"}); break;
        case CommandId::UseEnglish: SwitchLanguage(LanguageCode{"ang"}); break;
        default: Record("unexpected"); break;
        }
        return true;
    }

    // Set by the fixture to the drop-down, so Record can tell whether it is open and
    // SwitchLanguage can relabel it; while it is null, calls are logged without the marker.
    QWidget* menu = nullptr;
    QStringList calls;
    // The view the window would show: the save entries are dimmed without a package.
    ViewMode shown = ViewMode::NoPackage;

private:
    // Logs, for example, "SwitchLanguage ang", stores the code in the AppState the fixture also
    // handed to the menu, and reapplies the captions to the drop-down only, since the first slot
    // of CaptionForms is null.
    void SwitchLanguage(const LanguageCode& language)
    {
        Record("SwitchLanguage " + QString::fromStdString(language.value));
        state_.language = language;
        ApplyLanguage(language, CaptionForms{nullptr, menu});
    }
    // A command run before the drop-down hides is logged as, say, "SavePackageAs (menu open)",
    // which no expected list in these tests contains, so running too early fails the comparison.
    void Record(const QString& call) { calls << (menu && menu->isVisible() ? call + " (menu open)" : call); }
    AppState& state_;
};

class DropDown : public ::testing::Test {
protected:
    // The fixed frameless geometry makes the drop-down's screen positions exact numbers. The
    // window must be active at the start because tests check that opening keeps it active and that
    // losing the focus closes the menu.
    DropDown()
    {
        mainWindow.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        mainWindow.setGeometry(120, 90, 850, 600);
        mainWindow.show();
        mainWindow.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
        commands.menu = &menu;
    }

    // Child has already recorded a failure when the name is missing, so the pointer may be null
    // here.
    HotspotLabel* Entry(const char* name) { return Child<HotspotLabel>(menu, name); }
    // How an entry is drawn: "rest", "dimmed", "highlighted" (its own colour on the band).
    std::string LookOf(const char* name)
    {
        // Text colour and band decide the look: command text with no band is "rest", command text
        // on the highlight band is "highlighted", and dimmed text with no band is "dimmed". Any
        // other mix gives "other band" or "other colour", so EXPECT_EQ prints what was actually
        // drawn.
        const HotspotLabel* entry = Entry(name);
        const bool band = entry->BandColour().isValid();
        if (entry->TextColour() == HotspotLabel::CommandTextColour())
            return !band ? "rest" : entry->BandColour() == DropDownMenu::HighlightBandColour() ? "highlighted" : "other band";
        return entry->TextColour() == DropDownMenu::MenuDimmedColour() && !band ? "dimmed" : "other colour";
    }
    // The entries of the shown panel drawn highlighted, by name.
    QStringList Highlighted()
    {
        QStringList names;
        // findChildren also returns the entries of the hidden panel; the visibility test keeps
        // only the shown panel's entries.
        for (const HotspotLabel* entry : menu.findChildren<const HotspotLabel*>())
            if (entry->isVisible() && LookOf(entry->objectName().toLatin1().constData()) == "highlighted")
                names << entry->objectName();
        return names;
    }
    // Sent to the entry itself: the test platform hands a cursor move to the first window
    // under it, which is the main window beneath the drop-down.
    void Hover(const char* name)
    {
        QWidget* target = Child(menu, name);
        const QPointF local = target->rect().center();
        QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move at once, so the highlight can be checked on the very next
        // line.
        QApplication::sendEvent(target, &move);
    }
    void Click(const char* name)
    {
        QWidget* target = Child(menu, name);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        // The command runs from the event loop, once the drop-down has closed.
        QCoreApplication::processEvents();
    }

    // Named std::string values, so EXPECT_EQ compares like with like and prints the look on a
    // mismatch.
    const std::string rest = "rest";
    const std::string highlighted = "highlighted";
    const std::string dimmed = "dimmed";

    // Members are built in declaration order: commands needs state, and the menu needs mainWindow,
    // state.language and commands, so this order must stay.
    QWidget mainWindow;
    AppState state;
    RecordingCommands commands{state};
    DropDownMenu menu{&mainWindow, state.language, commands};
    // The comma expression applies the design-time captions to the finished menu during member
    // construction, before the constructor body runs; the bool itself is never read.
    bool captionsApplied = (ApplyCaptionColumn(CaptionColumn::DesignTime, CaptionForms{nullptr, &menu}), true);
};

// The main window sits at (120, 90), so the File drop-down at (162, 144) is 42 to the right of and
// 54 below its corner, and the Help drop-down at (226, 144) is 106 to the right; both panels are
// 152 by 121.
TEST_F(DropDown, OpensUnderItsTitleWithoutTakingTheFocusAndSwitchesPanels)
{
    EXPECT_TRUE(menu.windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                             | Qt::WindowDoesNotAcceptFocus));
    menu.ShowDropDownMenu(DropDownMenu::FileMenu);
    // The wait lets the show and any activation events settle before checking that the main window
    // kept the focus.
    QTest::qWait(20);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.geometry(), QRect(162, 144, 152, 121));
    EXPECT_TRUE(Child(menu, "PMenuPlik")->isVisible());
    EXPECT_FALSE(Child(menu, "PMenuPomoc")->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &mainWindow);

    // Moving along the menu bar switches the open drop-down to the other title.
    menu.ShowDropDownMenu(DropDownMenu::HelpMenu);
    EXPECT_EQ(menu.geometry(), QRect(226, 144, 152, 121));
    EXPECT_TRUE(Child(menu, "PMenuPomoc")->isVisible());
    EXPECT_EQ(Child(menu, "PMenuPomoc")->pos(), QPoint(0, 0));
    EXPECT_FALSE(Child(menu, "PMenuPlik")->isVisible());
    menu.ShowDropDownMenu(3);
    EXPECT_TRUE(Child(menu, "PMenuPomoc")->isVisible());
    EXPECT_EQ(menu.pos(), QPoint(226, 144));

    menu.HideDropDownMenu();
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(DropDown, HoldsATextLabelForEveryCaptionOfItsForm)
{
    for (const CaptionEntry& entry : CaptionTable()) {
        if (entry.form != CaptionForm::DropDownMenu)
            continue;
        // The name is built from the data and size of `control`, so no terminating null is needed.
        const QString name = QString::fromLatin1(entry.control.data(), static_cast<qsizetype>(entry.control.size()));
        const auto* label = menu.findChild<const HotspotLabel*>(name);
        ASSERT_NE(label, nullptr) << entry.control;
        EXPECT_EQ(label->Caption().toStdU16String(), entry.designTime.text) << entry.control;
    }
}

TEST_F(DropDown, SaveEntriesAreDimmedInertAndIgnoreClicksWhileNoPackageIsShown)
{
    menu.ShowDropDownMenu(DropDownMenu::FileMenu);
    EXPECT_EQ(LookOf("LZapiszZestaw"), dimmed);
    EXPECT_EQ(LookOf("LZapiszJako"), dimmed);
    EXPECT_EQ(LookOf("LOpenZestaw"), rest);
    Hover("LNowyZestaw");
    EXPECT_EQ(LookOf("LNowyZestaw"), highlighted);
    Hover("LZapiszZestaw");
    EXPECT_EQ(LookOf("LZapiszZestaw"), dimmed);
    EXPECT_EQ(LookOf("LNowyZestaw"), rest) << "the hover moved away";
    Click("LZapiszZestaw");
    Click("LZapiszJako");
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(commands.calls.isEmpty());

    // With a package shown they behave like every other entry, from the next opening.
    commands.shown = ViewMode::BoardList;
    EXPECT_EQ(LookOf("LZapiszJako"), dimmed);
    menu.ShowDropDownMenu(DropDownMenu::FileMenu);
    EXPECT_EQ(LookOf("LZapiszJako"), rest);
    Hover("LZapiszJako");
    EXPECT_EQ(LookOf("LZapiszJako"), highlighted);
    // Moving onto the panel's picture takes the highlight off the entry.
    Hover("ImmenuPlik");
    EXPECT_EQ(LookOf("LZapiszJako"), rest);
    Click("LZapiszJako");
    // There is no "(menu open)" suffix: the command ran after the click closed the drop-down.
    EXPECT_EQ(commands.calls, QStringList{"SavePackageAs"});
}

TEST_F(DropDown, TheLanguageInUseIsDimmedAndTheEntriesSwapRolesAfterSwitching)
{
    menu.ShowDropDownMenu(DropDownMenu::HelpMenu);
    // The fixture's state starts with Polish, so LPolski is the dimmed entry.
    EXPECT_EQ(LookOf("LPolski"), dimmed);
    Hover("LPolski");
    EXPECT_EQ(LookOf("LPolski"), dimmed);
    Hover("Langielski");
    EXPECT_EQ(LookOf("Langielski"), highlighted);
    Click("Langielski");
    EXPECT_EQ(commands.calls, QStringList{"SwitchLanguage ang"});
    EXPECT_EQ(Entry("LAbout")->Caption(), "About");
    EXPECT_EQ(Entry("LLangNapis")->Caption(), "Language: ");
    EXPECT_EQ(Entry("LPolski")->Caption(), "polski");
    EXPECT_EQ(Entry("Langielski")->Caption(), "english");

    // The language click closed the drop-down; reopening redraws with "ang" in use, so the two
    // entries swap looks.
    menu.ShowDropDownMenu(DropDownMenu::HelpMenu);
    EXPECT_EQ(LookOf("Langielski"), dimmed);
    EXPECT_EQ(LookOf("LPolski"), rest);
    Hover("Langielski");
    EXPECT_EQ(LookOf("Langielski"), dimmed);
    Hover("LPolski");
    EXPECT_EQ(LookOf("LPolski"), highlighted);
    // The dimmed entry still applies its language again when clicked.
    Click("Langielski");
    menu.ShowDropDownMenu(DropDownMenu::HelpMenu);
    Click("LPolski");
    // One log line per click, the click on the dimmed entry included; each click closes the menu,
    // hence the reopening in between.
    EXPECT_EQ(commands.calls, (QStringList{"SwitchLanguage ang", "SwitchLanguage ang", "SwitchLanguage pl"}));
    EXPECT_EQ(Entry("LAbout")->Caption(), "O programie");
}

TEST_F(DropDown, AClickRunsExactlyOneCommandAfterTheDropDownHasClosed)
{
    // In BoardEditor both save entries are available, so every File entry runs its command.
    commands.shown = ViewMode::BoardEditor;
    const struct {
        int menu;
        const char* entry;
        const char* command;  // none: the click only closes the drop-down
    } cases[] = {
        {DropDownMenu::FileMenu, "LNowyZestaw", "NewPackage"},
        {DropDownMenu::FileMenu, "LOpenZestaw", "OpenPackage"},
        {DropDownMenu::FileMenu, "LZapiszZestaw", "SavePackage"},
        {DropDownMenu::FileMenu, "LZapiszJako", "SavePackageAs"},
        {DropDownMenu::FileMenu, "LZamknij", "QuitProgram"},
        {DropDownMenu::FileMenu, "LKreska", nullptr},
        {DropDownMenu::FileMenu, "ImmenuPlik", nullptr},
        {DropDownMenu::HelpMenu, "LPomoc", "OpenHelp"},
        {DropDownMenu::HelpMenu, "LStrona", "OpenHomePage"},
        {DropDownMenu::HelpMenu, "LAbout", "ShowAboutBox"},
        {DropDownMenu::HelpMenu, "Langielski", "SwitchLanguage ang"},
        {DropDownMenu::HelpMenu, "LPolski", "SwitchLanguage pl"},
        {DropDownMenu::HelpMenu, "Label1", nullptr},
        {DropDownMenu::HelpMenu, "Label2", nullptr},
        {DropDownMenu::HelpMenu, "ImMenuPomoc", nullptr},
    };
    // Each case opens its panel afresh and clicks once; separators, labels and panel pictures must
    // close the drop-down while running nothing.
    for (const auto& c : cases) {
        commands.calls.clear();
        menu.ShowDropDownMenu(c.menu);
        Click(c.entry);
        EXPECT_FALSE(menu.isVisible()) << c.entry;
        EXPECT_EQ(commands.calls, c.command ? QStringList{c.command} : QStringList{}) << c.entry;
    }
    // The heading does nothing at all.
    commands.calls.clear();
    menu.ShowDropDownMenu(DropDownMenu::HelpMenu);
    Click("LLangNapis");
    // LLangNapis, unlike the other entries without a command, leaves the drop-down open.
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(commands.calls.isEmpty());
}

// The main window hands the drop-down its keys; "hover:NAME" moves the mouse onto an entry.
TEST_F(DropDown, KeysMoveTheHighlightOverAvailableEntriesRunTheHighlightedOneAndClose)
{
    using enum ViewMode;
    const struct {
        int menu;
        ViewMode mode;
        const char* steps;
        const char* highlighted;  // after the steps; "" for none
        const char* command;  // the command run; none: nothing ran
        bool open;
    } cases[] = {
        {DropDownMenu::FileMenu, NoPackage, "", "", nullptr, true},
        {DropDownMenu::FileMenu, NoPackage, "Down", "LNowyZestaw", nullptr, true},
        {DropDownMenu::FileMenu, NoPackage, "Up", "LZamknij", nullptr, true},
        // The save entries are dimmed without a package: the highlight passes over them.
        {DropDownMenu::FileMenu, NoPackage, "Down Down Down", "LZamknij", nullptr, true},
        {DropDownMenu::FileMenu, NoPackage, "Down Down Down Down", "LNowyZestaw", nullptr, true},
        {DropDownMenu::FileMenu, NoPackage, "Down Up", "LZamknij", nullptr, true},
        {DropDownMenu::FileMenu, BoardList, "Down Down Down", "LZapiszZestaw", nullptr, true},
        {DropDownMenu::FileMenu, BoardList, "hover:LOpenZestaw Down", "LZapiszZestaw", nullptr, true},
        {DropDownMenu::FileMenu, BoardList, "Up Up Enter", "", "SavePackageAs", false},
        {DropDownMenu::FileMenu, NoPackage, "Down Down Enter", "", "OpenPackage", false},
        {DropDownMenu::FileMenu, NoPackage, "hover:LNowyZestaw Enter", "", "NewPackage", false},
        {DropDownMenu::FileMenu, NoPackage, "Enter", "", nullptr, true},
        {DropDownMenu::FileMenu, NoPackage, "Down Esc", "", nullptr, false},
        // Polish is in use and dimmed.
        {DropDownMenu::HelpMenu, NoPackage, "Up", "Langielski", nullptr, true},
        {DropDownMenu::HelpMenu, NoPackage, "Up Up", "LAbout", nullptr, true},
        {DropDownMenu::HelpMenu, NoPackage, "Down Down Enter", "", "OpenHomePage", false},
        {DropDownMenu::HelpMenu, NoPackage, "Up Enter", "", "SwitchLanguage ang", false},
    };
    // Each case starts alike: its mode, Polish in use (an earlier case may have switched to
    // "ang"), an empty log and a fresh opening.
    for (const auto& c : cases) {
        commands.shown = c.mode;
        state.language = LanguageCode{"pl"};
        commands.calls.clear();
        menu.ShowDropDownMenu(c.menu);
        // In FileMenu with NoPackage, the first Down highlights LNowyZestaw, the second
        // LOpenZestaw, and the third skips both dimmed save entries to LZamknij; a fourth wraps
        // round to LNowyZestaw, and Up from no highlight starts at LZamknij.
        for (const QString& step : QString(c.steps).split(' ', Qt::SkipEmptyParts)) {
            if (step.startsWith("hover:"))
                Hover(step.mid(6).toLatin1().constData());
            else
                EXPECT_TRUE(menu.HandleKey(step == "Up"          ? Qt::Key_Up
                                               : step == "Down"  ? Qt::Key_Down
                                               : step == "Enter" ? Qt::Key_Return
                                                                 : Qt::Key_Escape,
                                           Qt::NoModifier))
                    << c.steps;
        }
        // Lets a command queued by Enter run, after the drop-down has closed.
        QCoreApplication::processEvents();
        EXPECT_EQ(menu.isVisible(), c.open) << c.steps;
        if (c.open) {
            // An empty `highlighted` splits to an empty list, meaning no entry is highlighted.
            EXPECT_EQ(Highlighted(), QString(c.highlighted).split(' ', Qt::SkipEmptyParts)) << c.steps;
        }
        EXPECT_EQ(commands.calls, c.command ? QStringList{c.command} : QStringList{}) << c.steps;
        // Closing between cases makes the next opening start with no highlight.
        menu.HideDropDownMenu();
    }
}

TEST_F(DropDown, KeysWithModifiersAndKeysWhileClosedAreLeftToTheMainWindow)
{
    EXPECT_FALSE(menu.HandleKey(Qt::Key_Escape, Qt::NoModifier)) << "closed";
    EXPECT_FALSE(menu.HandleKey(Qt::Key_Down, Qt::NoModifier)) << "closed";
    menu.ShowDropDownMenu(DropDownMenu::FileMenu);
    EXPECT_FALSE(menu.HandleKey(Qt::Key_Down, Qt::ControlModifier));
    EXPECT_FALSE(menu.HandleKey(Qt::Key_Return, Qt::ShiftModifier));
    EXPECT_FALSE(menu.HandleKey(Qt::Key_S, Qt::ControlModifier));
    EXPECT_FALSE(menu.HandleKey(Qt::Key_Left, Qt::NoModifier));
    // None of the refused keys moved the highlight.
    EXPECT_TRUE(Highlighted().isEmpty());
    // Keypad Enter is claimed, but with nothing highlighted it runs nothing and the drop-down
    // stays open, as plain Enter does in the table above.
    EXPECT_TRUE(menu.HandleKey(Qt::Key_Enter, Qt::KeypadModifier)) << "Enter on the keypad";
    EXPECT_TRUE(menu.isVisible());
}

// The picture, not only the colours chosen: the highlighted entry is dark text on the band,
// the dimmed one light text on the menu's own picture.
TEST_F(DropDown, AHighlightedEntryLooksNothingLikeADimmedOne)
{
    menu.ShowDropDownMenu(DropDownMenu::FileMenu);
    // One Down highlights LNowyZestaw, while LZapiszZestaw is dimmed because no package is shown.
    EXPECT_TRUE(menu.HandleKey(Qt::Key_Down, Qt::NoModifier));
    // The lowest grey level from 0 to 255 over all pixels; an empty image would give 255.
    const auto darkest = [](const QImage& image) {
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    };
    const QImage shown = menu.grab().toImage();
    const QImage highlightedEntry = shown.copy(Entry("LNowyZestaw")->geometry());
    const QImage dimmedEntry = shown.copy(Entry("LZapiszZestaw")->geometry());
    // Pixel (1, 1) sits just inside the entry's corner, on the band when the entry is highlighted.
    EXPECT_EQ(highlightedEntry.pixelColor(1, 1), DropDownMenu::HighlightBandColour());
    EXPECT_LT(darkest(highlightedEntry), 80) << "the caption keeps its dark colour";
    EXPECT_NE(dimmedEntry.pixelColor(1, 1), DropDownMenu::HighlightBandColour());
    EXPECT_GT(darkest(dimmedEntry), 180) << "a dimmed caption is light";
}

TEST_F(DropDown, ClosesWhenTheMainWindowMovesIsMinimisedOrLosesTheFocus)
{
    menu.ShowDropDownMenu(DropDownMenu::FileMenu);
    QTest::qWait(20);
    // The wait gives any activation change time to arrive; opening without taking the focus must
    // not close the menu.
    ASSERT_TRUE(menu.isVisible()) << "opening must not count as the main window losing the focus";
    mainWindow.move(200, 100);
    EXPECT_FALSE(menu.isVisible());

    menu.ShowDropDownMenu(DropDownMenu::FileMenu);
    // After the move to (200, 100), the File drop-down keeps its offset of 42 and 54: (242, 154).
    EXPECT_EQ(menu.pos(), QPoint(242, 154));
    mainWindow.showMinimized();
    QTest::qWait(20);
    EXPECT_FALSE(menu.isVisible());
    // Restored and reactivated, so the last part starts again from an active main window.
    mainWindow.showNormal();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));

    menu.ShowDropDownMenu(DropDownMenu::HelpMenu);
    QTest::qWait(20);
    ASSERT_TRUE(menu.isVisible());
    // Another top-level window taking activation must close the drop-down.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(menu.isVisible());
}

}  // namespace
