#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "ViewTestSupport.h"
#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/SaveIndicator.h"

namespace {

int GreyLabels(QWidget& view, const std::vector<const char*>& labels)
{
    int grey = 0;
    for (const char* name : labels)
        grey += Child<HotspotLabel>(view, name)->TextColour() == HotspotLabel::CommandHoverColour() ? 1 : 0;
    return grey;
}

// Moving across a group's labels leaves exactly the one under the mouse grey, in any order;
// moving onto the page's picture leaves none.
void CheckHighlighting(QWidget& view, const std::vector<const char*>& labels, const char* skin)
{
    // The pointer enters the window over its skin first, as a user's does.
    QTest::mouseMove(Child(view, skin), QPoint(400, 480));
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t k = 0; k < labels.size(); ++k) {
            const char* name = labels[pass == 0 ? k : labels.size() - 1 - k];
            auto* label = Child<HotspotLabel>(view, name);
            QTest::mouseMove(label, QPoint(3, 3));
            EXPECT_EQ(label->TextColour(), HotspotLabel::CommandHoverColour()) << name;
            EXPECT_EQ(GreyLabels(view, labels), 1) << "after moving onto " << name;
        }
    QTest::mouseMove(Child(view, skin), QPoint(400, 480));
    EXPECT_EQ(GreyLabels(view, labels), 0);
}

TEST(CommandLabelGroup, OneGreyLabelAtMostPerView)
{
    // One window at a time: a move goes to the window under the pointer, and two hosts would
    // lie on top of each other.
    {
        ViewHost<BoardEditorView> editor;
        CheckHighlighting(*editor.view, {"LDodajDoZestawu", "LZakonczEdycje"}, "ImEdycjaBrikka");
    }
    ViewHost<BoardListView> list;
    CheckHighlighting(*list.view,
                      {"LEdytujPlansze", "LNowaPlansza", "LUsunPlansze", "LZmienNazwePlanszy", "LzapiszZmiany",
                       "LEdytujNazweZestawu", "LKopiujPlansze", "LWklejPlansze"},
                      "ImListaPlansz");
    // The arrows are not highlighted.
    auto* arrow = Child<HotspotLabel>(*list.view, "LPrzesunDoGory");
    QTest::mouseMove(arrow, QPoint(3, 3));
    EXPECT_EQ(arrow->TextColour(), HotspotLabel::CommandTextColour());
}

TEST(SaveIndicator, PlaysItsFramesInALoopOnlyWhileShown)
{
    ViewHost<BoardListView> host;
    SaveIndicator* indicator = host.view->SaveIndicatorWidget();
    EXPECT_FALSE(indicator->isVisible());
    EXPECT_FALSE(indicator->IsPlaying());
    ASSERT_EQ(indicator->FrameCount(), 25);
    EXPECT_EQ(indicator->geometry(), ToQRect(skin_layout::ListSaveIndicator));

    indicator->show();
    EXPECT_TRUE(indicator->IsPlaying());
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator->FrameIndex() == 24; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator->FrameIndex() == 0; }, 500)) << "loops";
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator->FrameIndex() == 1; }, 500));

    indicator->hide();
    EXPECT_FALSE(indicator->IsPlaying());
    const int stoppedAt = indicator->FrameIndex();
    QTest::qWait(150);
    EXPECT_EQ(indicator->FrameIndex(), stoppedAt);
    // Hiding the whole view stops it too; showing it again starts from the first frame.
    indicator->show();
    host.view->hide();
    EXPECT_FALSE(indicator->IsPlaying());
    host.view->show();
    EXPECT_TRUE(indicator->IsPlaying());
    EXPECT_EQ(indicator->FrameIndex(), 0);
}

}  // namespace
