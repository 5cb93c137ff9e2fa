#pragma once
// A rectangle of the skin layout as Qt's rectangle, for the windows that lay widgets over the
// pictures and for the code that draws or measures them.

#include <QRect>

#include "skin/SkinResourcesLayout.h"

inline QRect ToQRect(skin_layout::Rect r)
{
    return {r.x, r.y, r.w, r.h};
}
