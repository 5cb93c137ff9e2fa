#pragma once
// The board list's layout: three boards to a row, each a 120 x 120 picture of 12-pixel tiles
// with its name beneath, and a line under every row. The commands that move by a row use the
// same numbers as the list that draws them.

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
}  // namespace list_geometry
