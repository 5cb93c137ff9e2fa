#pragma once
// Helpers of the view tests: a shown host window holding a view over its own document,
// generated packages, and colour comparisons against the tile colours.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/document/PackageDocument.h"
#include "core/text/Texts.h"
#include "gui/views/DocumentSignals.h"
#include "skin/LayoutRect.h"

template <typename T = QWidget> T* Child(QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Board i: its name "B<i>", colour (i mod 10) + 1 in the top-left cell, colour ((i + 3) mod 10)
// + 1 in the bottom-right one, everything else empty; so each board shows which it is.
inline Package NumberedBoards(int count)
{
    Package package{"Autor", "Zestaw", {}};
    package.boards.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Board& board = package.boards[static_cast<std::size_t>(i)];
        board.name = "B" + std::to_string(i);
        board.cells[CellIndex(1, 1)] = i % 10 + 1;
        board.cells[CellIndex(10, 10)] = (i + 3) % 10 + 1;
    }
    return package;
}

inline int ColourDistance(QRgb a, skin_layout::Rgb b)
{
    return std::max({std::abs(qRed(a) - b.r), std::abs(qGreen(a) - b.g), std::abs(qBlue(a) - b.b)});
}

// The pixel is the top-left colour of tile `code`, within what JPEG storage of the tiles allows.
inline bool IsTileColour(QRgb pixel, CellCode code)
{
    return ColourDistance(pixel, skin_layout::TileTopLeft[static_cast<std::size_t>(code - 1)]) <= 12;
}

inline bool IsWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// Pixels of `area` in `image` that are clearly red / clearly dark: text drawn in red or black.
inline int CountPixels(const QImage& image, QRect area, bool red)
{
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (red ? qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90 : qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90)
                ++count;
        }
    return count;
}

// A shown top-level window the size of the main window, with a view of type V in it over a
// document the test changes directly.
template <typename V> struct ViewHost {
    PackageDocument document;
    DocumentSignals notices{document};
    LanguageCode language;
    QWidget window;
    V* view;

    ViewHost() : view(new V(&window, notices, language))
    {
        window.resize(850, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};
