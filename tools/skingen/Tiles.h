#pragma once
// The board tiles: the tile strips "but18" and "but12", the empty grid "kratka", and the
// tile look that every other picture (palette, logo, help pictures) borrows.

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "core/model/CellCode.h"

// The exact tile look of cell code `code` (1 .. 12) in a square: one-pixel grey frame, a
// diagonal gradient from the tile colour at the top-left to nearly white at the bottom-right.
void DrawTile(QPainter& painter, const QRect& box, int code);

// The same look with rounded corners and no frame, for decoration (logo, icon, animation).
void DrawRoundTile(QPainter& painter, const QRectF& box, int code);

// Canvases at `scale` device pixels per pixel (see style::NewCanvas).
QImage MakeTileStrip(int tileSide, int scale);  // 12 tiles side by side
QImage MakeGrid(int scale);  // "kratka", 200 x 200

// A board drawn as the editor shows it: `side` pixels per cell, one pixel of grid line.
QImage MakeBoardPicture(const BoardCells& cells, int columns, int rows, int side, int scale);
