#pragma once
// The board list's layout: three boards to a row, each a 120 x 120 picture of 12-pixel tiles
// with its name beneath, and a line under every row. The commands that move by a row use the
// same numbers as the list that draws them.

#include "core/model/CellCode.h"

namespace list_geometry {
inline constexpr int RowHeight = 160;  // one row of three boards
inline constexpr int ColumnPitch = 140;
inline constexpr int BoardsPerRow = 3;
inline constexpr int PictureLeft = 2;  // the picture's left within its column
inline constexpr int TileSide = 12;
inline constexpr int SlotWidth = 140;  // the white slot cleared under a picture and its name
inline constexpr int SlotHeight = 150;
inline constexpr int NameTop = 130;  // the name's top within its row
inline constexpr int NameLeft = 5;  // plus half of what the name leaves of the column pitch
inline constexpr int NameBandHeight = 18;  // the strip a rename clears
// The widest name that, centred as names are, stays inside its own slot; wider ones are
// shortened with an ellipsis.
inline constexpr int NameWidth = SlotWidth - 2 * (NameLeft - PictureLeft);
inline constexpr int SeparatorY = 150;  // the line under a row, from x 20 up to 389
inline constexpr int SeparatorLeft = 20;
inline constexpr int SeparatorRight = 390;
// Moves the border between two rows down onto the line under the upper row.
inline constexpr int RowBorderShift = 10;
inline constexpr int Width = 433;  // the list's width inside the viewport
inline constexpr int Left = 11;  // its left inside the viewport

constexpr int Row(int index)
{
    return index / BoardsPerRow;
}
constexpr int Column(int index)
{
    return index % BoardsPerRow;
}
// Rows needed for n boards.
constexpr int RowCount(int boards)
{
    return boards / BoardsPerRow + (boards % BoardsPerRow != 0 ? 1 : 0);
}

// Where boards dropped at (X, Y) of the list go: in front of the board under the point when
// the point is in the left half of that board's picture, after it in the right half; after the
// last board past it. Rows part on the line under a row, as presses do.
struct DropPlace {
    int board = 0;
    bool after = false;
    // The index in front of which the boards go, 0 .. the board count.
    constexpr int Before() const { return board + (after ? 1 : 0); }
    bool operator==(const DropPlace&) const = default;
};
constexpr DropPlace DropPlaceAt(int x, int y, int boards)
{
    if (boards <= 0)
        return {};
    const int column = x < 0 ? 0 : (x / ColumnPitch < BoardsPerRow ? x / ColumnPitch : BoardsPerRow - 1);
    const int row = y < 0 ? 0 : (y + RowBorderShift) / RowHeight;
    const int board = row * BoardsPerRow + column;
    if (board >= boards)
        return {boards - 1, true};
    return {board, x - column * ColumnPitch >= PictureLeft + BoardSide * TileSide / 2};
}
}  // namespace list_geometry
