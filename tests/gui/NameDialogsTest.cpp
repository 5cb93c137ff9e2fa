/*
 * Tests the package, board-name and about dialogs by opening each one modally and driving it from
 * a WhenModalShows callback. The callback finds fields and spots by object name, types, presses
 * keys or clicks, and closes the dialog. Because the callback runs while the dialog is shown, the
 * checks inside it come before the Show call's result is checked. The fixture's parent window,
 * language code and message box are shared by every dialog a test builds. The cases cover refusals
 * of empty or unsupported text, Tab order, field layout, the length limit, and keeping long names
 * that were not edited.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "gui/DialogTestSupport.h"
#include "core/model/Package.h"
#include "gui/dialogs/AboutBox.h"
#include "gui/widgets/AnsiText.h"
#include "gui/dialogs/BoardNameDialog.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/TabKeyFilter.h"
#include "gui/dialogs/PackageDialog.h"
#include "gui/widgets/ImageControl.h"
#include "skin/SkinResources.h"

namespace {

// These are the warning texts under the "ang" language the fixture sets; the Polish test below
// expects a different text, so these hold only for that code.
const QString RequiredWarning = "\nWrite required informations.";
const QString UnsupportedWarning = "\nThe text contains unsupported characters.\nRemove them and try again.";
const QString Omega = QString(QChar(0x03A9));  // Greek: code page 1250 has no such letter

// Types text as key presses carrying it, so letters outside Latin-1 arrive as typed.
void Type(QLineEdit* field, const QString& text)
{
    // Each character goes out with Qt::Key_unknown and the character as the event's text, so the
    // field inserts the text instead of acting on a key code; an empty string sends nothing.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Each test gets a fresh fixture, so a language switched to "pl" in one test does not reach the
// next.
class NameDialogs : public ::testing::Test {
protected:
    NameDialogs()
    {
        // Tests that check Polish pictures or texts set "pl" on this same object, before or after
        // a dialog is built.
        language.value = "ang";
        // The dialog positions the tests expect are measured with the parent at this spot.
        mainWindow.move(100, 80);
    }

    // Returns the warning the message box showed, or "none" when Enter raised no warning, which is
    // how the cases below compare an accepted input.
    QString EnterShowsWarning(QLineEdit* field) { return ::EnterShowsWarning(field, messageBox); }

    // As in the program: Tab moves between the fields of a dialog, and nowhere else.
    const TabKeyFilter tabKey{*QCoreApplication::instance()};
    // This is the parent of every dialog; only the about-box test shows it, because it holds the
    // panel there.
    QWidget mainWindow;
    LanguageCode language;
    // Members are initialized in declaration order, so the message box is built after the language
    // it is given.
    MessageBox messageBox{language};
};

TEST_F(NameDialogs, PackageDialogRefusesEmptyFieldsFirstThenUnsupportedCharactersKeepingTheInput)
{
    // The first four cases each have an empty field and expect the required warning. This holds
    // even in case four, where the author is Omega, so empty fields are checked before unsupported
    // characters.
    const struct {
        QString name, author, board;
        QString warning;  // empty: accepted
    } cases[] = {
        {"Pack", "", "First", RequiredWarning},
        {"", "Me", "First", RequiredWarning},
        {"Pack", "Me", "", RequiredWarning},
        {"", Omega, "", RequiredWarning},
        {"Pack", "Me" + Omega, "First", UnsupportedWarning},
        {"Pack", "Me", Omega, UnsupportedWarning},
        {" ", " ", " ", {}},
        {QString::fromUtf8("Zażółć"), QString::fromUtf8("Łukasz"), "Plansza 1", {}},
    };
    // One dialog serves all the cases, and each show is checked to start with empty fields, so
    // nothing typed in a refused case carries into the next case.
    PackageDialog dialog(&mainWindow, language, messageBox);
    std::string lastAuthor;
    for (const auto& c : cases) {
        const std::string label = (c.name + "|" + c.author + "|" + c.board).toStdString();
        // WhenModalShows sets this when the dialog is still open after the callback; every case
        // expects it to stay false.
        bool stayedOpen = false;
        WhenModalShows(
            [&](QWidget& shown) {
                EXPECT_EQ(shown.pos(), QPoint(335, 229)) << label;
                auto* name = Child<QLineEdit>(shown, "ENazwaZestawu");
                auto* author = Child<QLineEdit>(shown, "EAutor");
                auto* board = Child<QLineEdit>(shown, "ENazwaPlanszy");
                EXPECT_TRUE(name->text().isEmpty() && author->text().isEmpty() && board->text().isEmpty());
                EXPECT_TRUE(board->isEnabled());
                Type(name, c.name);
                Type(author, c.author);
                Type(board, c.board);
                EXPECT_EQ(EnterShowsWarning(author), c.warning.isEmpty() ? "none" : c.warning) << label;
                // An accepted case closes the dialog on Enter, so the checks below run only for
                // refused cases: the typed text must survive the warning unchanged, and Escape
                // then closes the dialog so ShowPackageDialog returns nothing.
                if (!shown.isVisible())
                    return;
                EXPECT_EQ(name->text(), c.name) << label;
                EXPECT_EQ(author->text(), c.author) << label;
                EXPECT_EQ(board->text(), c.board) << label;
                SendSteps(shown, "Esc");
            },
            &stayedOpen);
        const std::optional<PackageInfo> entered = dialog.ShowPackageDialog(PackageDialogMode::NewPackage);
        EXPECT_FALSE(stayedOpen) << label;
        // Accepted cases are exactly those with an empty warning; the ASSERT stops the test before
        // it reads an empty optional.
        ASSERT_EQ(entered.has_value(), c.warning.isEmpty()) << label;
        if (entered) {
            EXPECT_EQ(AnsiToQString(entered->name), c.name);
            EXPECT_EQ(AnsiToQString(entered->author), c.author);
            EXPECT_EQ(AnsiToQString(entered->boardName), c.board);
            lastAuthor = entered->author;
        }
    }
    // Only the last accepted case sets this. The author typed as "Łukasz" is compared as raw
    // bytes, so the check covers the stored encoding and not the converted text.
    EXPECT_EQ(lastAuthor, "\xA3ukasz") << "names are kept in code page 1250";
}

TEST_F(NameDialogs, PackageDialogEditsNameAndAuthorWithoutABoardNameField)
{
    // The language is set before the dialog is built; the Polish face shows its own picture and
    // its own required warning, both checked below.
    language.value = "pl";
    PackageInfo shown{"Pack", "Me", ""};  // a package without boards
    PackageDialog dialog(&mainWindow, language, messageBox);
    // Inside these callbacks the parameter named shown is the dialog widget, and it hides the
    // PackageInfo of the same name.
    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(Child<ImageControl>(shown, "ImNowyZestaw")->Picture(), ReadResourceImage(u"infozestawpol"));
        auto* name = Child<QLineEdit>(shown, "ENazwaZestawu");
        EXPECT_EQ(name->text(), "Pack");
        // The focus checks need the dialog to be the active window, so the test waits for that
        // first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_FALSE(Child(shown, "ENazwaPlanszy")->isVisible()) << "the package info has no board name";
        EXPECT_TRUE(name->hasFocus());
        auto* author = Child<QLineEdit>(shown, "EAutor");
        // Tab and Shift+Tab go round the two fields shown, Shift+Tab as Backtab or as Tab with Shift.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QLineEdit* focused;
        } steps[] = {{Qt::Key_Tab, {}, author},
                     {Qt::Key_Tab, {}, name},
                     {Qt::Key_Backtab, Qt::ShiftModifier, author},
                     {Qt::Key_Tab, Qt::ShiftModifier, name},
                     {Qt::Key_Backtab, Qt::ShiftModifier, author},
                     {Qt::Key_Backtab, Qt::ShiftModifier, name}};
        for (const auto& step : steps) {
            // Each key goes to whatever has the focus at that moment, so one wrong move makes
            // every later step start from the wrong field.
            QTest::keyClick(shown.focusWidget(), step.key, step.modifiers);
            EXPECT_EQ(shown.focusWidget(), step.focused) << step.focused->objectName().toStdString();
        }
        EXPECT_EQ(author->text(), "Me") << "Tab types nothing";
        // End clears any selection and puts the cursor after "Pack", so the typed text is appended
        // and the result is "Pack 2".
        QTest::keyClick(name, Qt::Key_End);
        Type(name, " 2");
        SendSteps(shown, "click:LOk");
    });
    const std::optional<PackageInfo> entered = dialog.ShowPackageDialog(PackageDialogMode::EditInfo, shown);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->name, "Pack 2");
    EXPECT_EQ(entered->author, "Me");
    EXPECT_EQ(entered->boardName, "");

    // Even with a board name in the info, EditInfo mode keeps the board field hidden; only
    // NewPackage mode shows it, as the last call checks.
    shown.boardName = "First";
    WhenModalShows([&](QWidget& shown) {
        EXPECT_FALSE(Child(shown, "ENazwaPlanszy")->isVisible());
        // Clearing the author leaves a required field empty, so Enter from the name field must
        // bring up the Polish required warning.
        Child<QLineEdit>(shown, "EAutor")->clear();
        EXPECT_EQ(EnterShowsWarning(Child<QLineEdit>(shown, "ENazwaZestawu")), QString::fromUtf8("\nWprowadź konieczne dane."));
        SendSteps(shown, "click:LCancel");
    });
    EXPECT_FALSE(dialog.ShowPackageDialog(PackageDialogMode::EditInfo, shown));

    // A new package asks for its first board again, on the face that has the field.
    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(Child<ImageControl>(shown, "ImNowyZestaw")->Picture(), ReadResourceImage(u"nowyzestawpol"));
        EXPECT_TRUE(Child(shown, "ENazwaPlanszy")->isVisible());
        SendSteps(shown, "Esc");
    });
    EXPECT_FALSE(dialog.ShowPackageDialog(PackageDialogMode::NewPackage));
}

// Keys go to the field that has the focus, as they reach a widget (the real window system's
// delivery is tested under Xvfb); a dialog left open is closed, so no step can hang the test.
TEST_F(NameDialogs, TabMovesBetweenTheFieldsOfANewPackageAndEnterIsOk)
{
    // The cast assumes a QLineEdit has the focus; the test types only while one of the three
    // fields holds it.
    const auto focused = [](QWidget& dialog) { return static_cast<QLineEdit*>(dialog.focusWidget()); };
    PackageDialog dialog(&mainWindow, language, messageBox);
    bool stayedOpen = false;
    WhenModalShows(
        [&](QWidget& shown) {
            QWidget* first = Child(shown, "ENazwaZestawu");
            ASSERT_EQ(shown.focusWidget(), first);
            // Each text goes into the focused field and Tab moves on, which fills name, author and
            // board in turn. After the third Tab the focus has gone round to the name.
            for (const QString& text : {QString("Test pack"), QString("Ann"), QString("First")}) {
                Type(focused(shown), text);
                QTest::keyClick(focused(shown), Qt::Key_Tab);
            }
            EXPECT_EQ(shown.focusWidget(), first) << "Tab from the last field goes back to the first";
            EXPECT_EQ(focused(shown)->selectedText(), "Test pack") << "Tab selects the field's text";
            QTest::keyClick(focused(shown), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(shown.focusWidget(), Child(shown, "ENazwaPlanszy")) << "Shift+Tab goes back, from the first to the last";
            // Return in the board field accepts the dialog with all three fields filled.
            QTest::keyClick(focused(shown), Qt::Key_Return);
        },
        &stayedOpen);
    const std::optional<PackageInfo> entered = dialog.ShowPackageDialog(PackageDialogMode::NewPackage);
    EXPECT_FALSE(stayedOpen);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->name, "Test pack");
    EXPECT_EQ(entered->author, "Ann");
    EXPECT_EQ(entered->boardName, "First");

    BoardNameDialog board(&mainWindow, language, messageBox);
    WhenModalShows(
        [&](QWidget& shown) {
            auto* field = Child<QLineEdit>(shown, "ENazwaPlanszy");
            // With a single field, Tab has nowhere to go, so the focus stays on it.
            QTest::keyClick(field, Qt::Key_Tab);
            EXPECT_EQ(shown.focusWidget(), field) << "one field keeps the focus";
            EXPECT_EQ(field->text(), "Board nr 3");
            QTest::keyClick(field, Qt::Key_Escape);
        },
        &stayedOpen);
    EXPECT_FALSE(board.ShowBoardNameDialog("Board nr 3")) << "Escape is Cancel";
    EXPECT_FALSE(stayedOpen);
}

// The fields of a dialog line up in one column of one width, and its OK and Cancel are one
// pair of buttons: the spots the clicks land on, as the faces draw them.
TEST_F(NameDialogs, FieldsShareOneColumnAndOkAndCancelOneSize)
{
    PackageDialog package(&mainWindow, language, messageBox);
    BoardNameDialog board(&mainWindow, language, messageBox);
    const struct {
        QWidget* dialog;
        std::vector<const char*> fields;
    } dialogs[] = {{&package, {"ENazwaZestawu", "EAutor", "ENazwaPlanszy"}}, {&board, {"ENazwaPlanszy"}}};
    for (const auto& d : dialogs) {
        // Every field is compared with the first one, so the board dialog, which has one field,
        // compares that field with itself.
        const QRect first = Child(*d.dialog, d.fields.front())->geometry();
        for (const char* name : d.fields) {
            const QRect field = Child(*d.dialog, name)->geometry();
            EXPECT_EQ(field.left(), first.left()) << name;
            EXPECT_EQ(field.width(), first.width()) << name;
        }
        const QRect ok = Child(*d.dialog, "LOk")->geometry();
        const QRect cancel = Child(*d.dialog, "LCancel")->geometry();
        EXPECT_EQ(ok.size(), cancel.size()) << d.dialog->objectName().toStdString();
        EXPECT_EQ(ok.top(), cancel.top());
        EXPECT_LT(cancel.right(), ok.left()) << "Cancel lies left of OK, apart from it";
    }
}

TEST_F(NameDialogs, BoardNameDialogShowsTheProposedNameSelectedAndRefusesEmptyOrUnsupportedNames)
{
    BoardNameDialog dialog(&mainWindow, language, messageBox);
    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(shown.pos(), QPoint(335, 230));
        EXPECT_EQ(Child<ImageControl>(shown, "ImNowaPlansza")->Picture(), ReadResourceImage(u"nowaplanszaang"));
        auto* field = Child<QLineEdit>(shown, "ENazwaPlanszy");
        EXPECT_EQ(field->text(), "Board nr 3");
        EXPECT_EQ(field->selectedText(), "Board nr 3");
        // The proposed name is fully selected, so one Backspace empties the field.
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(EnterShowsWarning(field), RequiredWarning);
        Type(field, "A" + Omega);
        EXPECT_EQ(EnterShowsWarning(field), UnsupportedWarning);
        EXPECT_EQ(field->text(), "A" + Omega);
        // Two Backspaces remove Omega and then A, leaving the field empty before a single space is
        // typed. A space alone is accepted, as the returned value shows.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Backspace);
        Type(field, " ");
        EXPECT_EQ(EnterShowsWarning(field), "none");
    });
    EXPECT_EQ(dialog.ShowBoardNameDialog("Board nr 3"), std::optional<std::string>(" "));

    // Renaming starts from the current name; Escape gives nothing back.
    WhenModalShows([&](QWidget& shown) {
        auto* field = Child<QLineEdit>(shown, "ENazwaPlanszy");
        // Renaming proposes the current name, selected, so typing replaces it.
        EXPECT_EQ(field->selectedText(), "Old");
        Type(field, "New");
        QTest::keyClick(field, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.ShowBoardNameDialog("Old"));
}

// Every field holds a name, so none takes more than MaxNameLength characters: a longer text,
// typed or pasted, is cut there, and what is accepted can be saved and read back.
TEST_F(NameDialogs, NoFieldTakesANameLongerThanTheLimit)
{
    PackageDialog packageDialog(&mainWindow, language, messageBox);
    BoardNameDialog boardDialog(&mainWindow, language, messageBox);
    int fields = 0;
    // findChildren collects every QLineEdit under each dialog, so the count below also catches a
    // field added to or removed from either dialog.
    for (QWidget* dialog : {static_cast<QWidget*>(&packageDialog), static_cast<QWidget*>(&boardDialog)})
        for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
            ++fields;
            EXPECT_EQ(field->maxLength(), static_cast<int>(MaxNameLength)) << field->objectName().toStdString();
            // setText with MaxNameLength + 100 characters stands in for a paste; QLineEdit cuts
            // text set beyond maxLength, so the length comes back as MaxNameLength.
            field->setText(QString(int(MaxNameLength) + 100, 'n'));
            EXPECT_EQ(field->text().size(), static_cast<qsizetype>(MaxNameLength)) << field->objectName().toStdString();
        }
    EXPECT_EQ(fields, 4) << "name, author and board name; board name";
}

// A name read from a file may be longer than a field takes: confirming without editing it keeps
// it whole; editing it takes what the field holds (typing over the selected name replaces it).
TEST_F(NameDialogs, AnUneditedFieldKeepsALongNameWhole)
{
    // The name is far longer than any field takes.
    const std::string longName(MaxNameLength + 904, 'n');
    BoardNameDialog board(&mainWindow, language, messageBox);
    const struct {
        const char* steps;
        std::size_t length;
    } renames[] = {{"Enter", longName.size()}, {"type:x Enter", 1}};
    for (const auto& r : renames) {
        WhenModalShows([&](QWidget& shown) { SendSteps(shown, r.steps); });
        const std::optional<std::string> entered = board.ShowBoardNameDialog(AnsiToQString(longName));
        ASSERT_TRUE(entered) << r.steps;
        EXPECT_EQ(entered->size(), r.length) << r.steps;
    }

    PackageDialog package(&mainWindow, language, messageBox);
    WhenModalShows([&](QWidget& shown) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        SendSteps(shown, "Tab type:Ann Enter");  // Tab selects the author, typing replaces it
    });
    // Name and board name are both longName and only the author is edited; the board name comes
    // back whole although its field is hidden in EditInfo mode.
    const std::optional<PackageInfo> entered = package.ShowPackageDialog(PackageDialogMode::EditInfo, {longName, "Me", longName});
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->name, longName) << "the untouched name stays whole";
    EXPECT_EQ(entered->author, "Ann");
    EXPECT_EQ(entered->boardName, longName);
}

TEST_F(NameDialogs, AboutBoxClosesOnEscapeOrItsSpotAndGivesBackTheHiddenPanel)
{
    QWidget panel(&mainWindow);
    mainWindow.show();
    AboutBox about(&mainWindow, language);
    // Both ways of closing run on the same AboutBox. The panel is hidden before each, so the test
    // sees ShowAbout show it again.
    for (const char* close : {"Esc", "click:LClose"}) {
        panel.hide();
        bool stayedOpen = true;
        WhenModalShows(
            [&](QWidget& shown) {
                EXPECT_EQ(shown.pos(), QPoint(387, 193));
                EXPECT_EQ(Child<ImageControl>(shown, "ImAbout")->Picture(), ReadResourceImage(u"aboutang"));
                EXPECT_TRUE(Child<QLabel>(shown, "LLicencja")->text().startsWith("Free software under the MIT licence."));
                // Enter, T and Left are sent to show that only Escape or the close spot ends the
                // box.
                SendSteps(shown, "Enter T Left");
                EXPECT_TRUE(shown.isVisible()) << "other keys do nothing";
                EXPECT_FALSE(panel.isVisible());
                SendSteps(shown, close);
            },
            &stayedOpen);
        about.ShowAbout(&panel);
        EXPECT_FALSE(stayedOpen) << close;
        EXPECT_TRUE(panel.isVisible()) << close;
    }
    // With no view shown there is no panel to give back. The licence follows the language.
    language.value = "pl";
    WhenModalShows([](QWidget& shown) {
        EXPECT_EQ(Child<QLabel>(shown, "LLicencja")->text(),
                  QString::fromUtf8("Wolne oprogramowanie na licencji MIT.\n© The Brikko editor authors"));
        SendSteps(shown, "Esc");
    });
    about.ShowAbout(nullptr);
}

}  // namespace
