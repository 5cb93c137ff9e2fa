// Caption lines shortened to their label: the fixed texts stay, the names give way.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "core/text/ViewCaptions.h"
#include "gui/views/FittedCaption.h"
#include "skin/SkinFont.h"

namespace {

const QChar Ellipsis(0x2026);

TEST(FittedCaption, NamesGiveWayAndTheFixedTextsStay)
{
    const QFontMetrics metrics(SkinFont());
    const LanguageCode english{"ang"};
    const std::string wide(300, 'W');
    const struct {
        const char* what;
        Package package;
        int width;
        QString expected;  // empty: checked by the rules below only
    } cases[] = {
        {"fits whole", Package{"Ann", "Pak", {}}, 489, "Package name: Pak   Author: Ann"},
        {"long name, short author", Package{"Ann", wide, {}}, 489, {}},
        {"short name, long author", Package{wide, "Pak", {}}, 489, {}},
        {"both long", Package{wide, wide, {}}, 425, {}},
        {"no room for names", Package{wide, wide, {}}, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString fitted = FitCaption(PackageCaptionPieces(c.package, english), metrics, c.width);
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(fitted, c.expected);
            continue;
        }
        EXPECT_TRUE(fitted.startsWith("Package name: "));
        if (c.width >= 200) {
            EXPECT_LE(metrics.horizontalAdvance(fitted), c.width);
            EXPECT_TRUE(fitted.contains("   Author: ")) << fitted.toStdString();
            EXPECT_TRUE(fitted.contains(Ellipsis));
        }
        // A short name beside a long one is left whole; only the long one is shortened.
        if (c.package.author == "Ann") {
            EXPECT_TRUE(fitted.endsWith("   Author: Ann")) << fitted.toStdString();
        }
        if (c.package.name == "Pak") {
            EXPECT_TRUE(fitted.startsWith("Package name: Pak   Author: W")) << fitted.toStdString();
        }
    }
    // Both long: each gets about half the room.
    const QString both = FitCaption(PackageCaptionPieces(Package{wide, wide, {}}, english), metrics, 425);
    const qsizetype author = both.indexOf("   Author: ");
    EXPECT_NEAR(both.left(author).count('W'), both.mid(author).count('W'), 2);

    const QString board = FitCaption(BoardCaptionPieces(wide, english), metrics, 473);
    EXPECT_TRUE(board.startsWith("Boards name: W") && board.endsWith(Ellipsis));
    EXPECT_LE(metrics.horizontalAdvance(board), 473);
}

}  // namespace
