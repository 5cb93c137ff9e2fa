#pragma once
// Animated GIF pictures decoded with giflib straight from memory.

#include <QByteArrayView>
#include <QImage>
#include <QList>

struct AnimatedPicture {
    QList<QImage> frames;  // every frame composed on the full logical screen, Format_ARGB32
    QList<int> delaysMs;  // how long each frame stays, in milliseconds (the file's centiseconds x 10)
    int loopCount = -1;  // -1: plays once (no loop block); 0: loops forever; n: n repeats
};

// Decodes every frame, applying each frame's disposal and transparency as a viewer would.
// Throws ImageDecodeError for a damaged, truncated or implausibly large picture.
AnimatedPicture DecodeGif(QByteArrayView data);
