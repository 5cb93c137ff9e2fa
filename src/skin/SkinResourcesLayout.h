#pragma once
// Where the skin pictures put the things that the windows lay hotspots, labels and views over,
// and the tile colours they are drawn in. The skin generator draws to these places and the
// tests check the pictures against them; positions are left, top within the picture named in
// each group, sizes are width x height.

#include <array>

namespace skin_layout {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr int Right() const { return x + w - 1; }  // last column inside
    constexpr int Bottom() const { return y + h - 1; }  // last row inside
    constexpr bool Contains(int px, int py) const { return px >= x && px <= Right() && py >= y && py <= Bottom(); }
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// ---- main window background "tlo" (850 x 600)
inline constexpr Rect WindowArea{0, 0, 850, 600};  // the whole window, which the picture fills
inline constexpr Rect TitleStrip{8, 2, 745, 19};
inline constexpr Rect HelpMark{764, 3, 18, 17};
inline constexpr Rect MinimiseMark{796, 2, 18, 17};
inline constexpr Rect CloseMark{818, 2, 18, 17};
inline constexpr Rect MenuPlikTitle{41, 32, 49, 16};
inline constexpr Rect MenuPomocTitle{103, 34, 49, 16};
inline constexpr Rect MenuOverlay{48, 31, 112, 18};  // where the English "menu" picture lies
inline constexpr Rect ViewArea{23, 62, 800, 513};  // where the two pages lie

// ---- start screens "startpol" / "startang" (800 x 513), laid over the view area while no
// package is open: the buttons that run New package, Open package and Help
inline constexpr std::array<Rect, 3> StartButtons{{{175, 248, 172, 22}, {175, 292, 172, 22}, {175, 336, 172, 22}}};

// ---- English menu-title overlay "menu" (112 x 18), positions inside it
inline constexpr Rect MenuFileTitle{5, 2, 45, 16};
inline constexpr Rect MenuHelpTitle{62, 2, 49, 16};

// ---- editor page "edycjabrikka" (800 x 513)
inline constexpr Rect EditorTitle{32, 11, 162, 20};  // English overlay "edycjaplanszy"
inline constexpr Rect EditorPackageCaption{232, 88, 425, 13};
inline constexpr Rect EditorBoardCaption{232, 104, 473, 13};
inline constexpr Rect SaveBoardLabel{44, 99, 121, 13};
inline constexpr Rect EndEditLabel{44, 116, 121, 13};
inline constexpr Rect ShiftUp{91, 158, 17, 13};
inline constexpr Rect ShiftLeft{72, 177, 17, 16};
inline constexpr Rect ShiftRight{111, 177, 17, 19};
inline constexpr Rect ShiftDown{91, 199, 17, 13};
inline constexpr Rect EditorSaveIndicator{69, 249, 60, 45};
inline constexpr Rect ColourCaption{101, 323, 58, 19};  // English overlay "klocki"
inline constexpr Rect CurrentColour{98, 356, 18, 18};
inline constexpr Rect Grid{385, 155, 200, 200};

// The press areas of the palette: the pixels for which a press picks colour `code`
// (1 .. 10, 11 for the eraser). Row 0 holds 1 .. 4, row 1 holds 5 .. 8, row 2 holds 9 and 10.
constexpr Rect PaletteArea(int code)
{
    if (code == 11)
        return {147, 444, 13, 12};
    const int column = (code - 1) % 4;
    const int row = (code - 1) / 4;
    const int left = column == 0 ? 99 : 98 + 18 * column;
    const int lastColumn = row == 2 ? 131 : 168;
    const int right = column == 3 || (row == 2 && column == 1) ? lastColumn : 115 + 18 * column;
    const int top = row == 0 ? 398 : row == 1 ? 415 : 433;
    const int bottom = row == 0 ? 414 : row == 1 ? 431 : 448;
    return {left, top, right - left + 1, bottom - top + 1};
}

// ---- list page "listaplansz" (800 x 513)
inline constexpr Rect ListTitle{28, 11, 105, 19};  // English overlay "package" (panel shows 100)
inline constexpr Rect ListPackageCaption{232, 78, 489, 13};
inline constexpr std::array<Rect, 6> ListCommandLabels{
    {{45, 85, 117, 13}, {45, 100, 118, 13}, {45, 115, 117, 13}, {45, 130, 117, 13}, {45, 145, 116, 13}, {45, 167, 116, 13}}};
inline constexpr Rect MoveUp{91, 205, 18, 17};
inline constexpr Rect MoveLeft{70, 226, 18, 17};
inline constexpr Rect MoveRight{112, 227, 18, 17};
inline constexpr Rect MoveDown{91, 249, 18, 17};
inline constexpr Rect CopyLabel{45, 290, 116, 14};
inline constexpr Rect PasteLabel{45, 305, 116, 14};
inline constexpr Rect ListSaveIndicator{74, 369, 60, 45};
inline constexpr Rect ListViewport{246, 95, 457, 345};
inline constexpr Rect ListScrollBar{246 + 440, 95, 16, 345};

// ---- message box "oknowarning" (350 x 150)
inline constexpr Rect BoxText{17, 51, 313, 53};
inline constexpr Rect BoxCloseMark{323, 8, 17, 17};
inline constexpr Rect BoxDragStrip{56, 5, 281, 23};
inline constexpr Rect BoxIcon{12, 4, 42, 43};
inline constexpr Rect BoxYes{63, 116, 88, 26};
inline constexpr Rect BoxNo{156, 116, 88, 26};
inline constexpr Rect BoxCancel{248, 116, 88, 26};
inline constexpr Rect BoxClose{190, 116, 88, 26};

// ---- package dialog "nowyzestawpol" / "nowyzestawang" (385 x 250); for the package info, without
// the board-name field, "infozestawpol" / "infozestawang"
inline constexpr Rect PackageNameField{64, 56, 256, 14};
inline constexpr Rect PackageAuthorField{64, 112, 256, 14};
inline constexpr Rect PackageBoardField{64, 168, 256, 14};
inline constexpr Rect PackageOk{247, 212, 89, 17};
inline constexpr Rect PackageCancel{151, 212, 89, 17};

// ---- board-name dialog "nowaplanszapol" / "nowaplanszaang" (385 x 145)
inline constexpr Rect BoardNameField{63, 58, 256, 14};
inline constexpr Rect BoardNameOk{247, 106, 89, 17};
inline constexpr Rect BoardNameCancel{151, 106, 89, 17};

// ---- go-to-board dialog "przejdzpol" / "przejdzang" (385 x 145): the board-name face with a
// field wide enough for a number, and the list's range of numbers written after it
inline constexpr Rect GoToBoardField{63, 58, 80, 14};
inline constexpr Rect GoToBoardRange{153, 58, 166, 14};
inline constexpr Rect GoToBoardOk = BoardNameOk;
inline constexpr Rect GoToBoardCancel = BoardNameCancel;

// ---- find-board dialog "znajdzpol" / "znajdzang" (385 x 145): the board-name face but for its words
inline constexpr Rect FindBoardField = BoardNameField;
inline constexpr Rect FindBoardOk = BoardNameOk;
inline constexpr Rect FindBoardCancel = BoardNameCancel;

// ---- about box "aboutpol" / "aboutang" (304 x 263)
inline constexpr Rect AboutClose{202, 220, 65, 17};
// The licence lines the about box writes over its picture, below the description and above the
// maker's name: the picture leaves it blank.
inline constexpr Rect AboutLicence{24, 184, 258, 30};

// ---- drop-down backgrounds "menuplik" / "menupomoc" (152 x 121)
inline constexpr Rect MenuPanel{0, 0, 152, 121};
inline constexpr int MenuEntryLeft = 16;
inline constexpr int MenuEntryWidth = 121;
inline constexpr int MenuEntryHeight = 13;
inline constexpr int MenuSeparatorHeight = 16;  // a separator is a caption of underscores
inline constexpr std::array<int, 5> MenuPlikEntryTops{15, 30, 45, 60, 97};
inline constexpr int MenuPlikSeparatorTop = 75;
inline constexpr std::array<int, 3> MenuPomocEntryTops{12, 39, 53};
inline constexpr std::array<int, 2> MenuPomocSeparatorTops{20, 60};
inline constexpr int MenuPomocHeadingTop = 76;
inline constexpr std::array<int, 2> MenuLanguageTops{88, 99};
inline constexpr int MenuLanguageLeft = 32;
inline constexpr int MenuLanguageWidth = 94;

// ---- tiles: strips "but18" (12 tiles of 18 x 18) and "but12" (12 tiles of 12 x 12), grid "kratka"
inline constexpr int TileCount = 12;
// Colour at the top-left corner of tile k (index k - 1) inside its one-pixel frame;
// tiles 1 .. 10 are the ten colours, 11 the empty cell, 12 a neutral grey.
inline constexpr std::array<Rgb, TileCount> TileTopLeft{{{246, 154, 43},
                                                         {88, 115, 82},
                                                         {138, 41, 60},
                                                         {189, 181, 48},
                                                         {40, 40, 152},
                                                         {255, 33, 30},
                                                         {51, 170, 166},
                                                         {151, 84, 252},
                                                         {137, 245, 126},
                                                         {32, 32, 32},
                                                         {254, 254, 254},
                                                         {176, 180, 188}}};

// Cell (x, y) of the board, x and y 1 .. 10: the 18 x 18 square in "kratka", one pixel of grid
// line between neighbours.
inline constexpr int GridCellSide = 18;
inline constexpr int GridCellPitch = GridCellSide + 1;
constexpr Rect GridCell(int x, int y)
{
    return {GridCellPitch * x - 17, GridCellPitch * y - 17, GridCellSide, GridCellSide};
}

// The column (or row) 1 .. 10 whose square, or the grid line right of (below) it, holds pixel
// `pixel` of "kratka"; 0 on the outer frame.
constexpr int GridCellAtPixel(int pixel)
{
    const int first = GridCell(1, 1).x;
    const int last = GridCell(10, 10).x + GridCellSide - 1;
    return pixel < first || pixel > last ? 0 : (pixel - first) / GridCellPitch + 1;
}

// The animated save indicator "zapis".
inline constexpr int SaveIndicatorFrames = 25;
inline constexpr int SaveIndicatorFrameMs = 60;

}  // namespace skin_layout
