#pragma once
// Small measurements on pictures for the artwork tests.

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

#include "skin/LayoutRect.h"

inline int ColourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// "Ink": pixels of `area` that differ clearly from the background of their own row, read at
// column `backgroundColumn` (a column known to hold no drawing in those rows).
struct Ink {
    int count = 0;
    QRect bounds;  // of all ink pixels
};

inline Ink FindInk(const QImage& image, const QRect& area, int backgroundColumn, int threshold = 40)
{
    Ink ink;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QRgb background = image.pixel(backgroundColumn, y);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (ColourDistance(image.pixel(x, y), background) > threshold) {
                ++ink.count;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Largest colour difference along the border of `part` against `whole` at `offset`.
inline int EdgeMismatch(const QImage& whole, const QImage& part, QPoint offset)
{
    int worst = 0;
    for (int x = 0; x < part.width(); ++x)
        for (int y : {0, part.height() - 1})
            worst = std::max(worst, ColourDistance(part.pixel(x, y), whole.pixel(offset.x() + x, offset.y() + y)));
    for (int y = 0; y < part.height(); ++y)
        for (int x : {0, part.width() - 1})
            worst = std::max(worst, ColourDistance(part.pixel(x, y), whole.pixel(offset.x() + x, offset.y() + y)));
    return worst;
}
