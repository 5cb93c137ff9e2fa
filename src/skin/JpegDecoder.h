#pragma once
// JPEG pictures decoded with libjpeg-turbo straight from memory.

#include <QByteArrayView>
#include <QImage>

// Decodes a whole baseline or progressive JPEG into a Format_RGB32 image.
// Throws ImageDecodeError for anything libjpeg reports, warnings included: a truncated
// or damaged picture is an error here, never a half-grey image, and never ends the process.
QImage DecodeJpeg(QByteArrayView data);
