/*
 * Tests the go-to-board and find-board dialogs, alone and as the window's questions. Each test
 * sets a handler with WhenModalShows that works the open dialog: it types into its field, presses
 * keys or clicks, and checks what it shows. The Show call or question that follows returns once
 * that handler has closed the dialog. All dialogs share the fixture's main window, language code
 * and message box. Setting language.value between showings switches the dialog's picture, range
 * text and warnings.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "gui/DialogTestSupport.h"
#include "gui/dialogs/FindBoardDialog.h"
#include "gui/dialogs/GoToBoardDialog.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/TabKeyFilter.h"
#include "gui/widgets/ImageControl.h"
#include "gui/window/WindowInteraction.h"
#include "skin/SkinResources.h"

namespace {

const QString RequiredWarning = "\nWrite required informations.";
// The en dash is not ASCII, so the text is built with fromUtf8. The range 1 – 12 matches the board
// count of 12 passed to ShowGoToBoardDialog.
const QString NoSuchNumberWarning =
    QString::fromUtf8("\nThere is no board with this number.\nType a number of the list:\n1 – 12");

class BoardListDialogs : public ::testing::Test {
protected:
    BoardListDialogs()
    {
        // "ang" picks the English resources, for example the picture checked as "przejdzang".
        language.value = "ang";
        // The dialog positions checked as (335, 230) are measured with the main window placed
        // here.
        mainWindow.move(100, 80);
    }

    // As in the program: Tab moves between the fields of a dialog, and nowhere else.
    const TabKeyFilter tabKey{*QCoreApplication::instance()};
    QWidget mainWindow;
    LanguageCode language;
    // Members are built in declaration order, so language already exists when messageBox is built
    // from it.
    MessageBox messageBox{language};
};

TEST_F(BoardListDialogs, GoToGivesTheNumberTypedWithinTheList)
{
    const struct {
        const char* typed;
        int number;
    } cases[] = {{"12", 12}, {"1", 1}, {" 7 ", 7}, {"007", 7}};
    GoToBoardDialog dialog(&mainWindow, language, messageBox);
    for (const auto& c : cases) {
        // The handler runs while the dialog below is open modally, so its keys reach the live
        // field.
        WhenModalShows([&](QWidget& shown) {
            EXPECT_EQ(shown.pos(), QPoint(335, 230));
            EXPECT_EQ(Child<ImageControl>(shown, "ImPrzejdzDoPlanszy")->Picture(), ReadResourceImage(u"przejdzang"));
            EXPECT_EQ(Child<QLabel>(shown, "LZakres")->text(), QString::fromUtf8("1 – 12"));
            auto* field = Child<QLineEdit>(shown, "ENumerPlanszy");
            EXPECT_TRUE(field->text().isEmpty()) << "each showing starts empty";
            QTest::keyClicks(field, c.typed);
            QTest::keyClick(field, Qt::Key_Tab);
            EXPECT_EQ(shown.focusWidget(), field) << "the one field keeps the focus";
            EXPECT_EQ(field->text(), c.typed) << "Tab types nothing";
            QTest::keyClick(field, Qt::Key_Return);
        });
        // With 12 boards, each typed number between 1 and 12 comes back unchanged.
        EXPECT_EQ(dialog.ShowGoToBoardDialog(12), std::optional<int>(c.number)) << c.typed;
    }
}

// Whatever is not a number of the list is refused with the range to choose from, and the
// dialog stays open with the field as it was; letters and signs never get into the field.
TEST_F(BoardListDialogs, GoToRefusesWhatIsNoNumberOfTheList)
{
    const struct {
        const char* typed;
        const char* field;
    } cases[] = {{"0", "0"}, {"13", "13"}, {"", ""}, {"abc", ""}, {"  ", "  "}, {"1234567890", "123456789"}};
    GoToBoardDialog dialog(&mainWindow, language, messageBox);
    for (const auto& c : cases) {
        WhenModalShows([&](QWidget& shown) {
            auto* field = Child<QLineEdit>(shown, "ENumerPlanszy");
            QTest::keyClicks(field, c.typed);
            // The warning names the range the user may choose from.
            EXPECT_EQ(EnterShowsWarning(field, messageBox), NoSuchNumberWarning) << c.typed;
            EXPECT_TRUE(shown.isVisible()) << c.typed;
            EXPECT_EQ(field->text(), c.field) << c.typed;
            QTest::keyClick(field, Qt::Key_Escape);
        });
        // Escape closes the dialog with an empty optional, the same as Cancel.
        EXPECT_FALSE(dialog.ShowGoToBoardDialog(12)) << "Escape is Cancel";
    }

    // A refused number can be corrected: the dialog goes on as before.
    language.value = "pl";
    // With "pl" the Polish picture shows, and the range 1 – 3 comes from the board count of 3
    // passed below.
    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(Child<ImageControl>(shown, "ImPrzejdzDoPlanszy")->Picture(), ReadResourceImage(u"przejdzpol"));
        EXPECT_EQ(Child<QLabel>(shown, "LZakres")->text(), QString::fromUtf8("1 – 3"));
        auto* field = Child<QLineEdit>(shown, "ENumerPlanszy");
        QTest::keyClicks(field, "4");
        // Only checks that some warning came for 4, which is outside 1 – 3. After the warning
        // closes, the field can still be edited.
        EXPECT_NE(EnterShowsWarning(field, messageBox), "none");
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, "3");
        SendSteps(shown, "click:LOk");
    });
    EXPECT_EQ(dialog.ShowGoToBoardDialog(3), std::optional<int>(3));
}

TEST_F(BoardListDialogs, FindStartsFromTheLastTextSelectedAndGivesWhatIsTyped)
{
    FindBoardDialog dialog(&mainWindow, language, messageBox);
    // The field opens holding the text passed in, "Old", with all of it selected.
    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(shown.pos(), QPoint(335, 230));
        EXPECT_EQ(Child<ImageControl>(shown, "ImZnajdzPlansze")->Picture(), ReadResourceImage(u"znajdzang"));
        auto* field = Child<QLineEdit>(shown, "ESzukanyTekst");
        EXPECT_EQ(field->text(), "Old");
        EXPECT_EQ(field->selectedText(), "Old");
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(shown.focusWidget(), field) << "the one field keeps the focus";
        EXPECT_EQ(field->selectedText(), "Old") << "Tab selects the text";
        // Typing replaces the selected text; the text comes back as typed, blanks and letters
        // of any script included.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(QChar(0x03A9)), Qt::NoModifier);
        QTest::keyClicks(field, " Ab ");
        QTest::keyClick(field, Qt::Key_Return);
    });
    // The result keeps the typed blanks exactly, with no trimming.
    EXPECT_EQ(dialog.ShowFindBoardDialog("Old"), std::optional<QString>(QString(QChar(0x03A9)) + " Ab "));

    // An empty field is refused and the dialog stays open; Escape gives nothing.
    language.value = "pl";
    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(Child<ImageControl>(shown, "ImZnajdzPlansze")->Picture(), ReadResourceImage(u"znajdzpol"));
        auto* field = Child<QLineEdit>(shown, "ESzukanyTekst");
        // Backspace clears the selected "Old", leaving the field empty.
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(EnterShowsWarning(field, messageBox), QString::fromUtf8("\nWprowadź konieczne dane."));
        EXPECT_TRUE(shown.isVisible());
        SendSteps(shown, "Esc");
    });
    EXPECT_FALSE(dialog.ShowFindBoardDialog("Old"));

    WhenModalShows([&](QWidget& shown) {
        auto* field = Child<QLineEdit>(shown, "ESzukanyTekst");
        EXPECT_TRUE(field->text().isEmpty());
        QTest::keyClicks(field, "x");
        SendSteps(shown, "click:LOk");
    });
    // Passing an empty text opens the dialog with an empty field.
    EXPECT_EQ(dialog.ShowFindBoardDialog(""), std::optional<QString>("x"));
}

// The real window's questions hide the views for as long as the dialog covers them.
TEST_F(BoardListDialogs, TheWindowsQuestionsCoverTheViewsWhileTheyAreOpen)
{
    GoToBoardDialog goTo(&mainWindow, language, messageBox);
    FindBoardDialog find(&mainWindow, language, messageBox);
    // Records each coverViews call in order: true when the views are covered, false when
    // uncovered.
    std::vector<bool> covers;
    InteractionWindows windows;
    windows.mainWindow = &mainWindow;
    windows.messageBox = &messageBox;
    windows.goToBoardDialog = &goTo;
    windows.findBoardDialog = &find;
    windows.coverViews = [&](bool covered) { covers.push_back(covered); };
    WindowInteraction interaction(windows, language);

    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(&shown, &goTo);
        // The views are covered before the dialog shows.
        EXPECT_EQ(covers, std::vector<bool>{true});
        auto* field = Child<QLineEdit>(shown, "ENumerPlanszy");
        QTest::keyClicks(field, "2");
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(interaction.AskBoardNumber(5), std::optional<int>(2));
    // Once the answer is returned, the views are uncovered.
    EXPECT_EQ(covers, (std::vector<bool>{true, false}));

    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(&shown, &find);
        EXPECT_EQ(covers, (std::vector<bool>{true, false, true}));
        EXPECT_EQ(Child<QLineEdit>(shown, "ESzukanyTekst")->text(), "Old");
        SendSteps(shown, "Esc");
    });
    EXPECT_FALSE(interaction.AskSearchText("Old"));
    // Cancelling with Escape still uncovers the views.
    EXPECT_EQ(covers, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
