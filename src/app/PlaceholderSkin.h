#pragma once
// A plain picture of the main window's chrome, used until a skin picture is available.

#include <QImage>

QImage PlaceholderMainSkin();
