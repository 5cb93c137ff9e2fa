#pragma once
// The mark of a board that breaks the colour rules (or is empty): a red triangle with a white
// "!", drawn by the painter rather than taken from a font, so it looks the same on every system
// and in both languages, on a board's picture and before the count in the list's caption line.

#include <QPointF>

class QPainter;

// The mark's side on a board's picture, in pixels.
inline constexpr int RuleMarkSide = 14;

// The mark in the square of `side` pixels whose top-left corner is `topLeft`.
void PaintRuleMark(QPainter& painter, QPointF topLeft, qreal side);
