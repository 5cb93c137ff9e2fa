/*
 * Tests the message box by hooking each modal show through WhenModalShows, then driving the box
 * with keys, clicks or a window close, and checking the answer ShowMessageBox returns. Most tests
 * reuse one MessageBox and show it several times, changing the language through the shared
 * LanguageCode between shows, so the box must read the language on each show. The cases cover
 * answers by key, click, Escape and window close per language and kind; the close mark's click
 * area measured against the drawn picture; size, placement and pictures; text breaking and growth
 * for a failure detail; dragging; and the Tab filter's scope. TabKeyFilter objects are scoped, so
 * Tab reverts to Qt's focus handling once each goes out of scope.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/TabKeyFilter.h"
#include "gui/widgets/ImageControl.h"
#include "gui/DialogTestSupport.h"
#include "skin/LayoutRect.h"
#include "skin/SkinResources.h"
#include "skin/SkinResourcesLayout.h"

// Answers print as their number in failure messages.
void PrintTo(MessageBoxAnswer answer, std::ostream* out)
{
    *out << static_cast<int>(answer);
}

namespace {

using Answer = MessageBoxAnswer;
using Kind = MessageBoxKind;

// The answer the steps gave, or nothing when the box was still open after them.
std::optional<Answer> Ask(MessageBox& box, Kind kind, const QString& steps)
{
    // WhenModalShows is armed before ShowMessageBox so the steps run while the box is shown; it
    // sets stayedOpen when they leave the box open, and the answer returned then is not reported.
    bool stayedOpen = false;
    WhenModalShows([&](QWidget& shown) { SendSteps(shown, steps); }, &stayedOpen);
    const Answer answer = box.ShowMessageBox(kind, MessageIcon::Question, "Text");
    return stayedOpen ? std::nullopt : std::optional<Answer>(answer);
}

TEST(MessageBox, KeysAndClicksAnswerByLanguageAndKind)
{
    // An empty optional, used by the cases that expect the box to still be open after their steps.
    const std::optional<Answer> open;
    // Each case gives the language set before the show, the box kind, the space-separated steps
    // passed to SendSteps, and the expected answer or open.
    const struct {
        const char* language;
        Kind kind;
        const char* steps;
        std::optional<Answer> answer;
    } cases[] = {
        // Close only: every way out answers Close; arrows, Tab and the other letters do nothing.
        {"pl", Kind::CloseOnly, "Enter", Answer::Close},
        {"ang", Kind::CloseOnly, "Esc", Answer::Close},
        {"pl", Kind::CloseOnly, "Z", Answer::Close},
        {"pl", Kind::CloseOnly, "shift+Z", Answer::Close},
        {"ang", Kind::CloseOnly, "C", Answer::Close},
        {"de", Kind::CloseOnly, "C", Answer::Close},
        {"pl", Kind::CloseOnly, "click:LClose", Answer::Close},
        {"ang", Kind::CloseOnly, "click:ImButZamknij", Answer::Close},
        {"pl", Kind::CloseOnly, "Left Right Tab Enter", Answer::Close},
        {"pl", Kind::CloseOnly, "T N A C Y", open},
        {"ang", Kind::CloseOnly, "Y N Z T A", open},
        // Yes, No, Cancel: Enter answers the highlight, which starts on Yes and cycles.
        {"ang", Kind::YesNoCancel, "Enter", Answer::Yes},
        {"ang", Kind::YesNoCancel, "Right Enter", Answer::No},
        {"ang", Kind::YesNoCancel, "Left Enter", Answer::Cancel},
        {"pl", Kind::YesNoCancel, "Right Right Right Enter", Answer::Yes},
        {"pl", Kind::YesNoCancel, "Left Left Enter", Answer::No},
        {"pl", Kind::YesNoCancel, "Right Left Enter", Answer::Yes},
        {"ang", Kind::YesNoCancel, "Tab Enter", Answer::No},
        {"pl", Kind::YesNoCancel, "Tab Tab Enter", Answer::Cancel},
        {"pl", Kind::YesNoCancel, "shift+Tab Tab Tab Enter", Answer::Yes},
        // Escape is Cancel wherever the highlight is, never the highlighted answer.
        {"pl", Kind::YesNoCancel, "Esc", Answer::Cancel},
        {"ang", Kind::YesNoCancel, "Right Esc", Answer::Cancel},
        {"pl", Kind::YesNoCancel, "Tab Tab Tab shift+Esc", Answer::Cancel},
        {"pl", Kind::YesNoCancel, "click:LClose", Answer::Cancel},
        {"ang", Kind::YesNoCancel, "Right click:LClose", Answer::Cancel},
        {"pl", Kind::YesNoCancel, "click:ImButTak", Answer::Yes},
        {"pl", Kind::YesNoCancel, "click:ImButNie", Answer::No},
        {"ang", Kind::YesNoCancel, "click:ImButAnuluj", Answer::Cancel},
        {"pl", Kind::YesNoCancel, "T", Answer::Yes},
        {"pl", Kind::YesNoCancel, "N", Answer::No},
        {"pl", Kind::YesNoCancel, "A", Answer::Cancel},
        {"pl", Kind::YesNoCancel, "C Z Y", open},
        {"pl", Kind::YesNoCancel, "C Right Enter", Answer::No},
        {"ang", Kind::YesNoCancel, "shift+Y", Answer::Yes},
        {"ang", Kind::YesNoCancel, "N", Answer::No},
        {"ang", Kind::YesNoCancel, "C", Answer::Cancel},
        {"de", Kind::YesNoCancel, "C", Answer::Cancel},
        {"ang", Kind::YesNoCancel, "T A Z", open},
    };
    // Installed on the application for the whole loop; the Tab and shift+Tab cases depend on it so
    // that Tab moves the box's highlight rather than Qt's focus.
    const TabKeyFilter tabKey(*QCoreApplication::instance());
    LanguageCode language;
    // One box serves every case, and each case only writes language.value, so any highlight must
    // be reset on each show, e.g. "Enter" must give Yes even right after a case that ended on
    // Cancel.
    MessageBox box(language);
    for (const auto& c : cases) {
        language.value = c.language;
        const auto answer = Ask(box, c.kind, c.steps);
        // Maps an answer to its number and an open box to "open", so one comparison reports both a
        // wrong answer and a box that should or should not have closed, e.g. "0" against "open".
        const auto name = [](std::optional<Answer> a) { return a ? std::to_string(static_cast<int>(*a)) : "open"; };
        EXPECT_EQ(name(answer), name(c.answer)) << c.language << " kind " << static_cast<int>(c.kind) << ": " << c.steps;
    }
}

// Keys from the window system reach the box's top-level window first, which hands them on to
// the widget that has the keyboard; Tab must move the highlight when it arrives so too, not
// only when a test sends it to the box directly.
TEST(MessageBox, TabFromTheWindowSystemMovesTheHighlight)
{
    const TabKeyFilter tabKey(*QCoreApplication::instance());
    LanguageCode language{"ang"};
    MessageBox box(language);
    const struct {
        std::vector<Qt::Key> keys;
        MessageBoxButton highlighted;
        Answer answer;
    } cases[] = {
        {{Qt::Key_Tab}, MessageBoxButton::No, Answer::No},
        {{Qt::Key_Tab, Qt::Key_Tab}, MessageBoxButton::Cancel, Answer::Cancel},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}, MessageBoxButton::Yes, Answer::Yes},
        // Shift+Tab arrives as Backtab, and moves on as Tab does.
        {{Qt::Key_Backtab}, MessageBoxButton::No, Answer::No},
    };
    for (const auto& c : cases) {
        // Close is never expected in these cases, so if the callback never ran the highlight check
        // fails rather than passing by chance.
        MessageBoxButton highlighted = MessageBoxButton::Close;
        bool stayedOpen = false;
        WhenModalShows(
            [&](QWidget& shown) {
                // Backtab is sent with Shift, as the window system delivers Shift+Tab; every key
                // goes to the window handle, not to the box widget.
                for (Qt::Key key : c.keys)
                    QTest::keyClick(shown.windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                // Read before Return, because Return answers and closes the box; one Tab from the
                // starting Yes must give No.
                highlighted = box.HighlightedButton();
                // Return answers the highlighted button, so the answer check confirms the
                // highlight that Enter acts on.
                QTest::keyClick(shown.windowHandle(), Qt::Key_Return);
            },
            &stayedOpen);
        const Answer answer = box.ShowMessageBox(Kind::YesNoCancel, MessageIcon::Question, "Text");
        EXPECT_FALSE(stayedOpen) << c.keys.size() << " keys";
        EXPECT_EQ(highlighted, c.highlighted) << c.keys.size() << " keys";
        EXPECT_EQ(answer, c.answer) << c.keys.size() << " keys";
    }
}

// The pixels of the close mark drawn on the box's picture: those of the title strip around it
// that differ from the strip's own colour in the same row, well left of the mark.
std::vector<QPoint> DrawnCloseMark()
{
    const QImage picture = ReadResourceImage(u"oknowarning");
    // The mark's layout rectangle is widened by 6 pixels on every side and clipped to the picture,
    // so pixels drawn just outside that rectangle still count.
    const QRect around = ToQRect(skin_layout::BoxCloseMark).adjusted(-6, -6, 6, 6) & picture.rect();
    std::vector<QPoint> mark;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        // The reference colour is taken per row, 10 pixels left of the widened area, so a strip
        // whose colour changes from row to row is matched row by row.
        const QColor strip = picture.pixelColor(around.left() - 10, y);
        for (int x = around.left(); x <= around.right(); ++x) {
            const QColor here = picture.pixelColor(x, y);
            // Sums the absolute channel differences, from 0 to 765; e.g. strip (40, 80, 160)
            // against (200, 200, 200) gives 160 + 120 + 40 = 320.
            const int difference = std::abs(here.red() - strip.red()) + std::abs(here.green() - strip.green())
                + std::abs(here.blue() - strip.blue());
            // Over 60 counts as part of the mark, so slight shading of the strip near the mark is
            // not taken as mark.
            if (difference > 60)
                mark.emplace_back(x, y);
        }
    }
    return mark;
}

// Clicks go through the box's window, which finds the widget under the point as for a click
// from the window system.
TEST(MessageBox, AClickAnywhereOnTheDrawnCloseMarkClosesTheBoxAndBesideItNot)
{
    LanguageCode language{"pl"};
    MessageBox box(language);
    // Shows the box afresh for every point; a click on the mark must give Cancel, and a click
    // elsewhere must leave the box open so the result is empty.
    const auto clickAt = [&](QPoint point) -> std::optional<Answer> {
        bool stayedOpen = false;
        WhenModalShows([&](QWidget& shown) { QTest::mouseClick(shown.windowHandle(), Qt::LeftButton, {}, point); }, &stayedOpen);
        const Answer answer = box.ShowMessageBox(Kind::YesNoCancel, MessageIcon::Question, "Text");
        return stayedOpen ? std::nullopt : std::optional<Answer>(answer);
    };

    const std::vector<QPoint> mark = DrawnCloseMark();
    // At least 100 detected pixels, so that a detection which found almost nothing cannot pass the
    // per-point check trivially.
    ASSERT_GE(mark.size(), 100u) << "the picture shows a close mark of some size";
    QRect drawn;
    std::string missed;
    for (QPoint point : mark) {
        // Grows to the bounding rectangle of every detected pixel, which the checks beside the
        // mark start from.
        drawn |= QRect(point, QSize(1, 1));
        // On a Yes, No, Cancel box the close mark answers Cancel, as a click on LClose does in the
        // first test.
        if (clickAt(point) != Answer::Cancel)
            missed += " " + std::to_string(point.x()) + "," + std::to_string(point.y());
    }
    EXPECT_EQ(missed, "") << "clicks on these points of the mark did not close the box";
    // Two pixels beside the drawn mark, in the middle of each side and at its corners.
    const QRect beside = drawn.adjusted(-2, -2, 2, 2);
    const QPoint centre = drawn.center();
    // The eight points lie on a rectangle 2 pixels outside the bounding box; e.g. a mark spanning
    // x 300 to 315 and y 5 to 20 gives points from (298, 3) to (317, 22), and each click there
    // must leave the box open.
    for (QPoint point :
         {QPoint(beside.left(), centre.y()), QPoint(beside.right(), centre.y()), QPoint(centre.x(), beside.top()),
          QPoint(centre.x(), beside.bottom()), beside.topLeft(), beside.topRight(), beside.bottomLeft(), beside.bottomRight()})
        EXPECT_FALSE(clickAt(point)) << "a click at " << point.x() << ", " << point.y() << " beside the mark";
}

TEST(MessageBox, ClosingByTheWindowManagerAnswersCancelNeverNo)
{
    LanguageCode language;
    MessageBox box(language);
    for (Kind kind : {Kind::YesNoCancel, Kind::CloseOnly}) {
        // Closing the window handle stands for the window manager closing the box; both kinds must
        // answer Cancel.
        WhenModalShows([](QWidget& shown) { shown.windowHandle()->close(); });
        EXPECT_EQ(box.ShowMessageBox(kind, MessageIcon::Question, "Text"), Answer::Cancel);
        // LastAnswer must record the same Cancel that ShowMessageBox returned.
        EXPECT_EQ(box.LastAnswer(), Answer::Cancel);
    }
}

// Finds the ImageControl child by its object name and compares its picture with the resource
// image; a missing child gives false.
bool Shows(const QWidget& box, const char* image, const char16_t* picture)
{
    const auto* control = box.findChild<const ImageControl*>(image);
    return control && control->Picture() == ReadResourceImage(picture);
}

TEST(MessageBox, IsABorderlessBoxCentredOnTheScreenWithPicturesOfItsLanguage)
{
    LanguageCode language{"pl"};
    MessageBox box(language);
    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(&shown, &box);
        // The box keeps a fixed 350 by 150 size, which the failure detail test grows from.
        EXPECT_EQ(shown.size(), QSize(350, 150));
        EXPECT_TRUE(shown.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(shown.windowFlags() & Qt::WindowStaysOnTopHint);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The centre may be off by 2 in Manhattan distance, which allows for rounding when the
        // difference between screen and box size is odd.
        EXPECT_LE((shown.geometry().center() - screen.center()).manhattanLength(), 2);

        for (const char* name : {"PButTak", "PButNie", "PButAnuluj"})
            EXPECT_TRUE(Child(shown, name)->isVisible()) << name;
        // In a Yes, No, Cancel box the three answer buttons show and the single close button is
        // hidden.
        EXPECT_FALSE(Child(shown, "pButZamknij")->isVisible());
        EXPECT_TRUE(Shows(shown, "ImWarning", u"oknowarning"));
        EXPECT_TRUE(Shows(shown, "ImIkona", u"ikopytanie"));
        // The highlighted button shows its "akt" picture; after Right the highlight and the
        // pictures swap between Tak and Nie.
        EXPECT_TRUE(Shows(shown, "ImButTak", u"buttakakt"));
        EXPECT_TRUE(Shows(shown, "ImButNie", u"butnie"));
        SendSteps(shown, "Right");
        EXPECT_EQ(box.HighlightedButton(), MessageBoxButton::No);
        EXPECT_TRUE(Shows(shown, "ImButTak", u"buttak"));
        EXPECT_TRUE(Shows(shown, "ImButNie", u"butnieakt"));
        EXPECT_TRUE(Shows(shown, "ImButAnuluj", u"butanuluj"));
        SendSteps(shown, "Enter");
    });
    EXPECT_EQ(box.ShowMessageBox(Kind::YesNoCancel, MessageIcon::Question, "Text"), Answer::No);

    // Only the language value changes, and the next show of the same box must use it: a close-only
    // box highlights Close and hides the answer buttons.
    language.value = "ang";
    WhenModalShows([&](QWidget& shown) {
        EXPECT_EQ(box.HighlightedButton(), MessageBoxButton::Close);
        EXPECT_TRUE(Child(shown, "pButZamknij")->isVisible());
        EXPECT_FALSE(Child(shown, "PButTak")->isVisible());
        EXPECT_TRUE(Shows(shown, "ImButZamknij", u"butcloseakt"));
        EXPECT_TRUE(Shows(shown, "ImIkona", u"ikouwaga"));
        SendSteps(shown, "Enter");
    });
    box.ShowMessageBox(Kind::CloseOnly, MessageIcon::Warning, "Text");

    // An icon outside the three keeps the one shown before.
    WhenModalShows([&](QWidget& shown) {
        EXPECT_TRUE(Shows(shown, "ImIkona", u"ikouwaga"));
        SendSteps(shown, "Enter");
    });
    box.ShowMessageBox(Kind::CloseOnly, static_cast<MessageIcon>(7), "Text");
}

// The first and last rows of the label that hold dark text.
std::pair<int, int> InkRows(QWidget& label)
{
    // grab renders the label as shown; a row counts once it holds a pixel with grey below 128, and
    // the break skips the rest of that row.
    const QImage image = label.grab().toImage();
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                // first is set only at the first inky row and last at every one, so both stay -1
                // when the label holds no dark text.
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    return {first, last};
}

TEST(MessageBox, CarriageReturnsBreakTheTextAndALeadingOneMovesItDown)
{
    LanguageCode language{"ang"};
    MessageBox box(language);
    // Shows a close-only box with the text, records the label's ink rows while it is open, then
    // answers with Enter.
    auto rowsOf = [&](const QString& text) {
        std::pair<int, int> rows;
        WhenModalShows([&](QWidget& shown) {
            rows = InkRows(*Child(shown, "LTekstWarning"));
            SendSteps(shown, "Enter");
        });
        box.ShowMessageBox(Kind::CloseOnly, MessageIcon::Information, text);
        return rows;
    };
    const auto one = rowsOf("Write required informations.");
    const auto two = rowsOf("The board is empty.\rYou cannot write an empty board.");
    const auto down = rowsOf("\rWrite required informations.");
    ASSERT_GE(one.first, 0);
    // One extra line must put the last ink row at least 10 pixels lower than with a single line.
    EXPECT_GE(two.second - one.second, 10) << "the second line lies below the first";
    EXPECT_GE(down.first - one.first, 10) << "a leading carriage return leaves an empty line";
    // Read from the box after it closed: the leading carriage return is kept as a newline in the
    // label text.
    EXPECT_EQ(Child<QLabel>(box, "LTekstWarning")->text(), "\nWrite required informations.");
}

// The detail wraps between words and the box grows for it; only a word wider than a line (a
// path) is shortened, in its middle, so the cause after it shows whole.
TEST(MessageBox, AFailureDetailWrapsBelowTheMessageAndTheBoxGrowsForIt)
{
    LanguageCode language{"ang"};
    MessageBox box(language);
    const QString message = "Problem with saving the file occured.\rGive another name or save in another folder.";
    const QString longPath = "/home/someone/a/rather/long/folder/name/that/goes/on/and/on/and/on/Zestawy/ro.dat:";
    // Cases: no detail, a short detail that fits, a detail with a path wider than a line, and a
    // long detail of ordinary words.
    const struct {
        QString detail;
        bool grows;
        QStringList wholeWords;  // each must show unshortened
        bool shortened;  // a word was shortened with an ellipsis
    } cases[] = {
        {"", false, {}, false},
        {"a.dat: the file does not exist", false, {"the file does not exist"}, false},
        {"Cannot replace " + longPath + " Permission denied", true, {"Cannot replace", "Permission denied"}, true},
        {"a.dat: the reader found that the package names eleven boards but holds only ten of them, the last one "
         "cut short in the middle of its cells, and that the author's name runs on past the end of the file without "
         "the closing tag that every name needs",
         true,
         {"the last one", "the closing tag that every name needs"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail.toStdString());
        std::pair<int, int> ink;
        std::pair<int, int> roomyInk;
        int boxHeight = 0;
        int textBottom = 0;
        int textHeight = 0;
        int closeTop = 0;
        QString shownText;
        WhenModalShows([&](QWidget& shown) {
            auto* text = Child<QLabel>(shown, "LTekstWarning");
            ink = InkRows(*text);
            boxHeight = shown.height();
            textBottom = text->geometry().bottom();
            textHeight = text->height();
            // The same text in a label with room to spare: its last line must show here too.
            QLabel roomy(text->text());
            // A label of the same text, font, wrapping, alignment and width but 400 pixels tall;
            // the same ink rows in both mean the shown label cuts no line at the bottom.
            roomy.setFont(text->font());
            roomy.setWordWrap(true);
            roomy.setAlignment(text->alignment());
            roomy.resize(text->width(), 400);
            roomyInk = InkRows(roomy);
            closeTop = Child(shown, "pButZamknij")->geometry().top();
            shownText = text->text();
            SendSteps(shown, "Enter");
        });
        box.ShowMessageBox(Kind::CloseOnly, MessageIcon::Error, message, c.detail);
        // The box grows above its 150 pixels only when the detail needs more room, which the last
        // two cases do.
        EXPECT_EQ(boxHeight > 150, c.grows) << boxHeight;
        EXPECT_EQ(ink, roomyInk) << "no line is cut off at the bottom";
        // The text label stays at least 53 pixels high even with no detail.
        EXPECT_GE(textHeight, 53);
        EXPECT_GT(closeTop, textBottom) << "the buttons move below the text";
        // In the 150-high box the close button's top is at 116, so it must stay 34 pixels above
        // the bottom however much the box grows.
        EXPECT_EQ(closeTop - boxHeight, 116 - 150) << "and keep their place at the bottom";
        QString flowed = shownText;
        // Wrapping puts newlines between words, so they are made spaces before the phrases are
        // searched for whole.
        flowed.replace('\n', ' ');
        for (const QString& words : c.wholeWords)
            EXPECT_TRUE(flowed.contains(words)) << words.toStdString() << " in " << flowed.toStdString();
        // U+2026 is the ellipsis character; it may appear only when a word wider than a line was
        // shortened.
        EXPECT_EQ(shownText.contains(QChar(0x2026)), c.shortened) << shownText.toStdString();
        // The tooltip holds the whole detail, empty when there is none.
        EXPECT_EQ(Child<QLabel>(box, "LTekstWarning")->toolTip(), c.detail) << "the whole detail is at hand";
    }
}

TEST(MessageBox, DragsByItsStripFollowingTheCursor)
{
    LanguageCode language;
    MessageBox box(language);
    QPoint start;
    QPoint dragged;
    WhenModalShows([&](QWidget& shown) {
        QWidget* strip = Child(shown, "LListwa");
        start = shown.pos();
        // The cursor is at (300, 300) at the press and (290, 340) at the move, a change of (-10,
        // 40); the event positions differ widely, so the box must follow the cursor, not the event
        // position.
        QCursor::setPos(300, 300);
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(20, 10));
        QCursor::setPos(290, 340);
        QTest::mouseMove(strip, QPoint(500, -300));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(500, -300));
        // After the release, moving the cursor again must not move the box, so only the (-10, 40)
        // change applies.
        QCursor::setPos(200, 200);
        QTest::mouseMove(strip, QPoint(5, 5));
        dragged = shown.pos();
        SendSteps(shown, "Enter");
    });
    box.ShowMessageBox(Kind::CloseOnly, MessageIcon::Information, "Text");
    EXPECT_EQ(dragged, start + QPoint(-10, 40));
}

TEST(MessageBox, TabNeverMovesTheFocusInAnyWindowWhileTheFilterIsInstalled)
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    // Confirms that Qt moves the focus on Tab without the filter, so the later checks show the
    // filter's effect.
    ASSERT_TRUE(second->hasFocus()) << "Qt moves the focus on Tab without the filter";

    {
        // The filter exists only within this block and is removed when it goes out of scope.
        const TabKeyFilter tabKey(*QCoreApplication::instance());
        // Sent to the field, and through the window as the window system delivers it.
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Each key is sent both to the field and through the window, as the window system
            // delivers it.
            QTest::keyClick(second, key);
            QTest::keyClick(window.windowHandle(), key);
            EXPECT_TRUE(second->hasFocus());
            // Tab must be neither followed by a focus change nor typed into the field as text.
            EXPECT_TRUE(second->text().isEmpty());
        }
    }
    // With the filter gone, Shift+Backtab through the window moves the focus back to the first
    // field.
    QTest::keyClick(window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasFocus()) << "a filter that is gone leaves Tab to Qt";
}

}  // namespace
