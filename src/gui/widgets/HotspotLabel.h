#pragma once
// A transparent label lying over a skin picture: a clickable hotspot, or a text command that
// paints its own caption (the "&" letter underlined) in the colour its owner sets.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

class HotspotLabel : public QWidget {
    Q_OBJECT
public:
    // The colours a text command is painted in: at rest, and when its owner highlights it.
    static QColor CommandTextColour() { return QColor(0x00, 0x00, 0x00); }
    static QColor CommandHoverColour() { return QColor(0x80, 0x80, 0x80); }

    explicit HotspotLabel(QWidget* parent, const QString& objectName, QRect geometry, bool handCursor = true);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QColor TextColour() const { return textColour_; }
    void SetTextColour(const QColor& colour);
    // A band of colour behind the caption, as a highlighted menu entry shows; none when invalid.
    QColor BandColour() const { return bandColour_; }
    void SetBandColour(const QColor& colour);

signals:
    void clicked();
    // Where the mouse was, in the label's coordinates, and the button that changed or the
    // buttons held; receivers get what they act on, never the event, which dies with delivery.
    void pressed(QPoint at, Qt::MouseButton button);
    void moved(QPoint at, Qt::MouseButtons buttons);
    void released(QPoint at, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor textColour_ = CommandTextColour();
    QColor bandColour_;
    bool pressedInside_ = false;
};
