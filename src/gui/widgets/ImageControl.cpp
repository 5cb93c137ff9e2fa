#include "gui/widgets/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>

#include "skin/PictureScale.h"

ImageControl::ImageControl(QWidget* parent, const QString& objectName, QRect geometry) : QWidget(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setMouseTracking(true);
}

void ImageControl::SetPicture(QImage picture)
{
    picture_ = std::move(picture);
    update();
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // A picture of another scale than the screen's (a twin on an ordinary screen beside a
    // high-density one, or on a 150 % screen) is resampled smoothly rather than by dropping pixels.
    if (picture_.devicePixelRatio() != devicePixelRatio())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = event->rect();
    painter.drawImage(area, picture_, PicturePixels(picture_, area));
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position().toPoint(), event->button());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position().toPoint(), event->buttons());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
