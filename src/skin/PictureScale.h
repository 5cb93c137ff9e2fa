#pragma once
// The scale of the skin pictures: each has a twin of twice the size (named "name@2x") for
// screens of more than one device pixel to a pixel. A picture carries its scale as its device
// pixel ratio, so QPainter draws it at its size in the layout's pixels whatever the scale; only
// code that addresses the picture's own pixels (a part of it, a canvas of its size) asks here.

#include <QImage>
#include <QRect>
#include <QSize>

// The picture scale for a device pixel ratio: 1 up to 1, else the twins' 2 (a 150 % screen
// shows the twins reduced, sharper than the ordinary pictures enlarged).
int PictureScaleFor(qreal devicePixelRatio);

// The scale of the pictures the program loads: that of the highest device pixel ratio of the
// screens, so that a window moved to its densest screen still shows its twins.
int PictureScale();

// `part` of a picture, given in the layout's pixels, in the picture's own pixels.
QRect PicturePixels(const QImage& picture, const QRect& part);

// A blank RGB32 canvas of `size` layout pixels at `scale`, for views that draw their pictures.
QImage NewPictureCanvas(QSize size, int scale);
