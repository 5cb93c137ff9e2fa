// The pictures agree with the hotspots and views laid over them: palette swatches pick the
// colours they show, marks and arrows lie inside their hotspots, tiles and grid have their
// stated colours and places, and the English overlays cover the Polish words seamlessly.

#include <gtest/gtest.h>

#include "PictureProbe.h"
#include "skin/SkinResources.h"

namespace L = skin_layout;

namespace {

// Tiles sit side by side in one row of squares of `side` pixels, code 1 at the left, so the centre
// of code 3 in the 18-pixel strip is (2 x 18 + 9, 9) = (45, 9).
QRgb TileCentre(const QImage& strip, int code, int side)
{
    return strip.pixel((code - 1) * side + side / 2, side / 2);
}

// Pairs a label for the failure trace with the layout rectangle being checked; `name` points at a
// string literal and is not owned.
struct Hotspot {
    const char* name;
    L::Rect rect;
};

// Everything drawn near the hotspot lies inside it, and something is drawn there.
void ExpectInkInside(const QImage& picture, const Hotspot& spot, int minimumInk = 12)
{
    // Ink is looked for in the hotspot widened by 3 pixels on each side, so drawing that spills
    // just past the hotspot is caught instead of missed. Each row's background is read at the
    // widened area's own left column, which must hold no drawing. For a hotspot at x 100 and 20
    // wide, the search covers 97 .. 122 and compares against column 97.
    SCOPED_TRACE(spot.name);
    const QRect hotspot = ToQRect(spot.rect);
    const Ink ink = FindInk(picture, hotspot.adjusted(-3, -3, 3, 3), hotspot.left() - 3);
    EXPECT_GE(ink.count, minimumInk);
    // With no ink at all the bounds are an empty rectangle, which `contains` rejects, so an empty
    // hotspot fails both checks.
    EXPECT_TRUE(hotspot.contains(ink.bounds))
        << "ink at " << ink.bounds.x() << "," << ink.bounds.y() << " " << ink.bounds.width() << "x" << ink.bounds.height();
}

}  // namespace

TEST(SkinArtwork, PaletteSwatchesShowTheColourTheirPressPicks)
{
    const QImage page = LoadLayoutImage(u"edycjabrikka");
    const QImage strip = ReadResourceImage(u"but18");
    for (int code = 1; code <= 11; ++code) {
        SCOPED_TRACE(code);
        const L::Rect area = L::PaletteArea(code);
        // The swatch is sampled at the centre of its press area, the point a click most surely
        // hits.
        const QRgb sample = page.pixel(area.x + area.w / 2, area.y + area.h / 2);
        EXPECT_LE(ColourDistance(sample, TileCentre(strip, code, 18)), 24);
        // ... and it is nearer to that tile than to any other.
        for (int other = 1; other <= 11; ++other) {
            if (other != code) {
                // Besides being close to its own tile, the sample must be strictly nearer to it
                // than to each of the other ten tiles.
                EXPECT_LT(ColourDistance(sample, TileCentre(strip, code, 18)),
                          ColourDistance(sample, TileCentre(strip, other, 18)))
                    << "other " << other;
            }
        }
    }
}

// Only codes 1 .. 10 are checked against the rule, though the swatch test above covers 11.
TEST(SkinArtwork, PressAreasOfThePaletteFollowThePickRule)
{
    // The press rule: (X - 98) div 18 + 4 x ((Y - 397) div 18) + 1 inside the two blocks.
    for (int code = 1; code <= 10; ++code) {
        const L::Rect area = L::PaletteArea(code);
        // Every pixel of each press area is checked. For example, (116, 415) gives 18 / 18 + 4 x
        // (18 / 18) + 1 = 6.
        for (int y = area.y; y <= area.Bottom(); ++y)
            for (int x = area.x; x <= area.Right(); ++x)
                ASSERT_EQ((x - 98) / 18 + 4 * ((y - 397) / 18) + 1, code) << x << "," << y;
    }
}

TEST(SkinArtwork, TilesStartFromTheirListedColours)
{
    // Both strips are checked against the one list of colours, so the list holds for the 18- and
    // the 12-pixel tiles alike.
    for (const auto& [name, side] : {std::pair{u"but18", 18}, std::pair{u"but12", 12}}) {
        const QImage strip = ReadResourceImage(name);
        for (int code = 1; code <= L::TileCount; ++code) {
            SCOPED_TRACE(code);
            const L::Rgb listed = L::TileTopLeft[static_cast<size_t>(code - 1)];
            const int left = (code - 1) * side;
            // Pixel (1, 1) lies just inside the frame, where the tile's shading starts from its
            // listed colour.
            EXPECT_LE(ColourDistance(strip.pixel(left + 1, 1), qRgb(listed.r, listed.g, listed.b)), 12);
            const QRgb frame = strip.pixel(left, side / 2);
            EXPECT_LE(ColourDistance(frame, qRgb(152, 161, 174)), 16) << "grey frame";
            EXPECT_GT(qGray(strip.pixel(left + side - 2, side - 2)), 200) << "nearly white at the bottom right";
        }
    }
}

TEST(SkinArtwork, GridFramesLieWhereTheCellsAre)
{
    const QImage grid = ReadResourceImage(u"Kratka");
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const L::Rect cell = L::GridCell(x, y);
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Offset 9 falls inside each cell and on its frame lines, so cells must be at least 10
            // pixels wide and high. The top edge is not checked.
            EXPECT_GT(qGray(grid.pixel(cell.x + 9, cell.y + 9)), 240) << "white inside";
            EXPECT_LT(qGray(grid.pixel(cell.x, cell.y + 9)), 200) << "frame on the left edge";
            EXPECT_LT(qGray(grid.pixel(cell.Right(), cell.y + 9)), 200) << "frame on the right edge";
            EXPECT_LT(qGray(grid.pixel(cell.x + 9, cell.Bottom())), 200) << "frame on the bottom edge";
        }
}

TEST(SkinArtwork, WindowMarksLieInsideTheirHotspots)
{
    const QImage window = LoadLayoutImage(u"tlo");
    for (const Hotspot& spot :
         {Hotspot{"help", L::HelpMark}, Hotspot{"minimise", L::MinimiseMark}, Hotspot{"close", L::CloseMark}})
        ExpectInkInside(window, spot);
    // The message box's close mark is checked on its own picture, not on the main window.
    ExpectInkInside(ReadResourceImage(u"oknowarning"), {"message box close", L::BoxCloseMark});
}

TEST(SkinArtwork, ArrowsLieInsideTheirHotspots)
{
    const QImage editor = LoadLayoutImage(u"edycjabrikka");
    for (const Hotspot& spot : {Hotspot{"shift up", L::ShiftUp}, Hotspot{"shift left", L::ShiftLeft},
                                Hotspot{"shift right", L::ShiftRight}, Hotspot{"shift down", L::ShiftDown}})
        ExpectInkInside(editor, spot);
    const QImage list = LoadLayoutImage(u"listaplansz");
    for (const Hotspot& spot : {Hotspot{"move up", L::MoveUp}, Hotspot{"move left", L::MoveLeft},
                                Hotspot{"move right", L::MoveRight}, Hotspot{"move down", L::MoveDown}})
        ExpectInkInside(list, spot);
}

TEST(SkinArtwork, DialogButtonsLieUnderTheirHotspotsAndOkAndCancelLookAlike)
{
    // The face of a button at its left end, clear of its word.
    const auto buttonFace = [](const QImage& face, L::Rect button) { return face.pixel(button.x + 5, button.y + button.h / 2); };
    for (const char* language : {"pol", "ang"}) {
        SCOPED_TRACE(language);
        for (const char* name : {"nowyzestaw", "infozestaw"}) {
            SCOPED_TRACE(name);
            // Picture names are the dialog's name followed by the language, for example
            // "nowyzestawpol".
            const QImage package = ReadResourceImage(QLatin1StringView(name) + QLatin1StringView(language));
            ExpectInkInside(package, {"package OK", L::PackageOk}, 200);
            ExpectInkInside(package, {"package Cancel", L::PackageCancel}, 200);
            // Within 8 levels per channel: OK and Cancel must share one button face. The dialog
            // faces' generator draws both with the same button call.
            EXPECT_LE(ColourDistance(buttonFace(package, L::PackageOk), buttonFace(package, L::PackageCancel)), 8);
        }
        // Each one-field dialog paired with the layout rectangles of its two buttons.
        const struct {
            const char* name;
            L::Rect ok, cancel;
        } oneFieldDialogs[] = {{"nowaplansza", L::BoardNameOk, L::BoardNameCancel},
                               {"przejdz", L::GoToBoardOk, L::GoToBoardCancel},
                               {"znajdz", L::FindBoardOk, L::FindBoardCancel}};
        for (const auto& d : oneFieldDialogs) {
            SCOPED_TRACE(d.name);
            const QImage face = ReadResourceImage(QLatin1StringView(d.name) + QLatin1StringView(language));
            // At least 200 ink pixels, so a button's word and frame must both be there, not just a
            // stray mark.
            ExpectInkInside(face, {"OK", d.ok}, 200);
            ExpectInkInside(face, {"Cancel", d.cancel}, 200);
            EXPECT_LE(ColourDistance(buttonFace(face, d.ok), buttonFace(face, d.cancel)), 8);
        }
        const QImage about = ReadResourceImage(QStringLiteral("about") + QLatin1StringView(language));
        ExpectInkInside(about, {"about close", L::AboutClose}, 200);
    }
}

// The about box writes its licence over the picture: the picture leaves that place blank, in
// both languages and at both scales, so no text runs under it.
TEST(SkinArtwork, TheAboutPictureLeavesTheLicencePlaceBlank)
{
    for (const char* language : {"pol", "ang"})
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << language << " at " << scale << "x");
            // Both scales are loaded, so the high-density twin must also leave the place blank.
            const QImage about = ReadResourceImage(QStringLiteral("about") + QLatin1StringView(language), scale);
            const QRect place = ToQRect(L::AboutLicence);
            // The layout place is in scale-1 pixels, so it is scaled up to the picture's. At scale
            // 2, a place at (24, 230) becomes (48, 460).
            const QRect scaled(place.topLeft() * scale, place.size() * scale);
            // The area reaches 2 scaled rows above the place, to catch text ending just over it.
            // The background is read two pixels left of the scaled place.
            EXPECT_EQ(FindInk(about, scaled.adjusted(0, -2 * scale, 0, 0), scaled.left() - 2).count, 0);
        }
}

// The go-to face leaves the place after its field blank: the dialog writes the list's range there.
TEST(SkinArtwork, TheGoToPictureLeavesTheRangePlaceBlank)
{
    for (const char* language : {"pol", "ang"})
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << language << " at " << scale << "x");
            const QImage face = ReadResourceImage(QStringLiteral("przejdz") + QLatin1StringView(language), scale);
            const QRect place = ToQRect(L::GoToBoardRange);
            const QRect scaled(place.topLeft() * scale, place.size() * scale);
            // Unlike the licence check, the area is not widened: only the range's own place must
            // be blank.
            EXPECT_EQ(FindInk(face, scaled, scaled.left() - 2).count, 0);
        }
}

// The package-info face has no board-name field nor its label: that dialog hides the field.
TEST(SkinArtwork, ThePackageInfoFaceHasNoBoardNameField)
{
    for (const char* language : {"pol", "ang"}) {
        SCOPED_TRACE(language);
        const QImage full = ReadResourceImage(QStringLiteral("nowyzestaw") + QLatin1StringView(language));
        const QImage info = ReadResourceImage(QStringLiteral("infozestaw") + QLatin1StringView(language));
        // The field is widened by 24 pixels upward to take in its label, which the generator draws
        // from 21 to 7 pixels above the field, and by 4 pixels on the other sides.
        const QRect board = ToQRect(L::PackageBoardField).adjusted(-4, -24, 4, 4);
        // The background is read at fixed column 8, near the face's left edge.
        EXPECT_EQ(FindInk(info, board, 8).count, 0) << "no field nor label where the board name was";
        // The full face must show ink in the same area, so the blank check on the info face is
        // known to look at the right place.
        EXPECT_GT(FindInk(full, board, 8).count, 100);
    }
}

// The start screens draw a button under each hotspot the main window lays over them.
TEST(SkinArtwork, StartScreenButtonsLieUnderTheirHotspots)
{
    for (const auto* name : {u"startpol", u"startang"}) {
        const QImage start = LoadLayoutImage(name);
        for (const L::Rect button : L::StartButtons)
            ExpectInkInside(start, {"start button", button}, 100);
    }
}

TEST(SkinArtwork, MenuTitlesLieUnderTheirHotspotsAndUnderTheEnglishOverlay)
{
    const QImage window = LoadLayoutImage(u"tlo");
    ExpectInkInside(window, {"Plik", L::MenuPlikTitle});
    ExpectInkInside(window, {"Pomoc", L::MenuPomocTitle});
    const QRect overlay = ToQRect(L::MenuOverlay);
    // A fixed strip across both Polish titles, with its background read at its own left column 30.
    // All Polish ink found there must fall inside the English overlay.
    const Ink polish = FindInk(window, QRect(30, 28, 140, 24), 30);
    EXPECT_TRUE(overlay.contains(polish.bounds)) << "the English overlay hides every Polish letter";
    const QImage english = LoadLayoutImage(u"menu");
    ExpectInkInside(english, {"File", L::MenuFileTitle});
    // This search is widened only 3 left and 2 up, with the background read at column 58.
    const Ink help = FindInk(english, ToQRect(L::MenuHelpTitle).adjusted(-3, -2, 0, 0), 58);
    EXPECT_GE(help.count, 12);
    EXPECT_TRUE(ToQRect(L::MenuHelpTitle).contains(help.bounds));
}

TEST(SkinArtwork, EnglishOverlaysSitSeamlesslyOnThePolishPictures)
{
    const struct {
        const char* overlay;
        const char* under;
        L::Rect place;
    } overlays[] = {
        {"menu", "tlo", L::MenuOverlay},
        {"package", "listaplansz", L::ListTitle},
        {"edycjaplanszy", "edycjabrikka", L::EditorTitle},
        {"klocki", "edycjabrikka", L::ColourCaption},
    };
    for (const auto& o : overlays) {
        SCOPED_TRACE(o.overlay);
        const QImage overlay = LoadLayoutImage(QString::fromLatin1(o.overlay));
        const QImage under = LoadLayoutImage(QString::fromLatin1(o.under));
        // Only the overlay's border pixels are compared with the picture under it, at the
        // overlay's place. The largest difference per channel must be at most 12.
        EXPECT_LE(EdgeMismatch(under, overlay, {o.place.x, o.place.y}), 12);
        // The Polish words under it lie wholly inside it.
        const QRect place = ToQRect(o.place);
        const QRect around = place.adjusted(-4, -4, 4, 4);
        // Here the background is read at the right edge of the widened area.
        const Ink words = FindInk(under, around, around.right());
        EXPECT_TRUE(place.contains(words.bounds));
    }
    // The list heading's panel shows only the first 100 pixels of its 105.
    const QImage package = LoadLayoutImage(u"package");
    // The whole heading picture is searched, with each row's background read at its last column.
    const Ink word = FindInk(package, package.rect(), package.width() - 1);
    EXPECT_GT(word.count, 20);
    // The last ink column must lie before 100, the width that shows.
    EXPECT_LT(word.bounds.right(), 100);
}

TEST(SkinArtwork, IconsAndButtonsSitSeamlesslyOnTheMessageBox)
{
    const QImage box = ReadResourceImage(u"oknowarning");
    for (const char* icon : {"ikoinfo", "ikopytanie", "ikouwaga"}) {
        SCOPED_TRACE(icon);
        EXPECT_LE(EdgeMismatch(box, ReadResourceImage(QString::fromLatin1(icon)), {L::BoxIcon.x, L::BoxIcon.y}), 14);
    }
    // Each of the six button pictures is tried at each of the four places, 24 checks in all. So
    // the box's ground must match every button's border at every button place.
    for (const L::Rect place : {L::BoxYes, L::BoxNo, L::BoxCancel, L::BoxClose})
        for (const char* button : {"buttak", "butnieakt", "butanuluj", "butzamknijakt", "butyes", "butcloseakt"}) {
            SCOPED_TRACE(button);
            EXPECT_LE(EdgeMismatch(box, ReadResourceImage(QString::fromLatin1(button)), {place.x, place.y}), 14);
        }
}

TEST(SkinArtwork, ListViewportIsWhite)
{
    const QImage list = LoadLayoutImage(u"listaplansz");
    // Inset by 2 pixels to stay clear of the viewport's border.
    const QRect viewport = ToQRect(L::ListViewport).adjusted(2, 2, -2, -2);
    // Only every seventh pixel is sampled, stopping before the scroll bar's left edge. ASSERT ends
    // the test at the first dark sample.
    for (int y = viewport.top(); y <= viewport.bottom(); y += 7)
        for (int x = viewport.left(); x < L::ListScrollBar.x; x += 7)
            ASSERT_GT(qGray(list.pixel(x, y)), 247) << x << "," << y;
}
