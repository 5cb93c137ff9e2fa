#pragma once
// The one look of every skin picture: palette, type and the drawing helpers the picture groups
// share (panels, title strips, buttons, marks, arrows, text).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "skin/LayoutRect.h"

enum class Lang { Polish, English };

// Picks the word for the language: the two variants of a picture differ only in these.
inline QString Word(Lang lang, const char* polish, const char* english)
{
    return QString::fromUtf8(lang == Lang::Polish ? polish : english);
}

namespace style {

// Palette.
inline const QColor Ink{0x26, 0x30, 0x3d};  // text on light surfaces
inline const QColor MutedInk{0x6a, 0x75, 0x86};  // secondary text
inline const QColor ChromeTop{0x3d, 0x4e, 0x68};  // title strips
inline const QColor ChromeBottom{0x2b, 0x37, 0x4b};
inline const QColor ChromeInk{0xf1, 0xf4, 0xf8};
inline const QColor ChromeMutedInk{0xa9, 0xb6, 0xc8};
inline const QColor Body{0xe1, 0xe6, 0xec};  // window body behind the cards; flat, so pages
    // laid over it have no visible edge
inline const QColor Card{0xfa, 0xfb, 0xfc};  // panels that carry commands and views
inline const QColor CardBorder{0xc4, 0xcd, 0xd8};
inline const QColor Tray{0xee, 0xf1, 0xf5};  // well around the board grid
inline const QColor Line{0xd5, 0xdc, 0xe4};  // separators inside cards
inline const QColor Accent{0xef, 0x93, 0x2c};  // the orange of tile 1, a little deeper
inline const QColor AccentDark{0xc9, 0x72, 0x14};
inline const QColor AccentSoft{0xfc, 0xe9, 0xd2};
inline const QColor ArrowFill{0x4a, 0x5c, 0x77};
inline const QColor FieldBorder{0xa9, 0xb4, 0xc2};

QColor ToQColor(skin_layout::Rgb rgb);

// Type: DejaVu Sans throughout, sizes in pixels.
QFont Font(int pixelSize, bool bold = false);

// Text inside a rectangle with the given alignment. `accelerator` is the index of a letter to
// underline (-1 for none), as the program's captions mark their keys.
void DrawText(QPainter& painter, const QRect& box, const QString& text, const QFont& font, const QColor& colour,
              int flags = Qt::AlignLeft | Qt::AlignVCenter, int accelerator = -1);

// A vertical gradient over the rectangle.
void FillVertical(QPainter& painter, const QRectF& box, const QColor& top, const QColor& bottom);

// A raised card: soft shadow, rounded corners, one-pixel border, flat fill.
void DrawCard(QPainter& painter, const QRect& box, const QColor& fill = Card, int radius = 7);

// The dark strip across the top of every window, with an optional title at `titleLeft`.
void DrawTitleStrip(QPainter& painter, const QRect& box, const QString& title = {}, int titleLeft = 12);

// The small brand mark: four tiles in a square, the program's logo.
void DrawLogo(QPainter& painter, const QRectF& box);

// Buttons: `highlighted` is the default or focused button (filled with the accent), otherwise
// a light button with a border.
void DrawButton(QPainter& painter, const QRect& box, const QString& label, bool highlighted, int accelerator = -1,
                int pixelSize = 12);

// Window marks on the title strip, drawn inside `box`.
enum class Mark { Help, Minimise, Close };
void DrawMark(QPainter& painter, const QRect& box, Mark mark);

// A round arrow button centred in `box`: `dx`, `dy` give the direction (one of them 0).
void DrawArrowButton(QPainter& painter, const QRectF& box, int dx, int dy, qreal diameter);

// A white edit-field well around a field rectangle (the field itself draws over the middle).
void DrawFieldWell(QPainter& painter, const QRect& field);

// A horizontal separator line inside a card.
void DrawSeparator(QPainter& painter, int left, int right, int y);

// Canvases. Every picture is drawn in the program's own pixels, the ones its layout counts, on a
// canvas of `scale` device pixels to each of them: 1 for ordinary screens, 2 for the twins that
// high-density screens show. A QPainter on such a canvas scales the drawing itself, so drawing
// code never sees the scale; only what works on the canvas's pixels (cutting, copying parts,
// outlines one device pixel thin) has to go through the helpers below.
QImage NewCanvas(int width, int height, int scale, const QColor& fill = Body);
QImage NewTransparentCanvas(int width, int height, int scale);

// The canvas's rectangle in the program's pixels.
QRect Bounds(const QImage& canvas);

// A part of a canvas, given in the program's pixels, as a canvas of the same scale.
QImage Cut(const QImage& canvas, const QRect& part);

// Draws `part` of `source` (in the program's pixels) with its top-left at `at`.
void DrawPart(QPainter& painter, const QPointF& at, const QImage& source, const QRect& part);
void DrawPart(QPainter& painter, const QRectF& target, const QImage& source, const QRect& part);

// A frame one pixel wide along the inside of `box`, as thick as a pixel at any scale.
void DrawOutline(QPainter& painter, const QRect& box, const QColor& colour);

}  // namespace style
