#pragma once
// An image control: a widget that owns an off-screen picture and paints it at its top-left.
// Views draw on the picture and call update(). The picture may be of any scale (device pixel
// ratio): it covers its size in the layout's pixels, and what views draw on it goes through
// a QPainter, which knows the scale.

#include <QImage>
#include <QPoint>
#include <QWidget>

class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, const QString& objectName, QRect geometry);

    const QImage& Picture() const { return picture_; }
    QImage& Canvas() { return picture_; }
    void SetPicture(QImage picture);

signals:
    void clicked();
    // Where the mouse was, in the control's coordinates, and the button pressed or the buttons
    // held.
    void pressed(QPoint at, Qt::MouseButton button);
    void moved(QPoint at, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
