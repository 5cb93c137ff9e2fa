#pragma once
// An image control: a widget that owns an off-screen picture and paints it at its top-left.
// Views draw on the picture and call update().

#include <QImage>
#include <QMouseEvent>
#include <QWidget>

class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, const QString& objectName, QRect geometry);

    const QImage& picture() const { return picture_; }
    QImage& canvas() { return picture_; }
    void setPicture(QImage picture);

signals:
    void clicked();
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
