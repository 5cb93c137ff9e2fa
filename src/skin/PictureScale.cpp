#include "skin/PictureScale.h"

#include <QGuiApplication>

int PictureScaleFor(qreal devicePixelRatio)
{
    return devicePixelRatio > 1 ? 2 : 1;
}

int PictureScale()
{
    // Without an application (a tool that only reads the pictures) there is no screen to serve.
    return qGuiApp ? PictureScaleFor(qGuiApp->devicePixelRatio()) : 1;
}

QRect PicturePixels(const QImage& picture, const QRect& part)
{
    const int scale = qRound(picture.devicePixelRatio());
    return {part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale};
}

QImage NewPictureCanvas(QSize size, int scale)
{
    QImage canvas(size * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::white);
    return canvas;
}
