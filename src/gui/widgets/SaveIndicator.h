#pragma once
// The save indicator: an image control that plays the animated "zapis" picture in a loop while
// it is shown and stands still while hidden. It starts hidden.

#include <QList>

#include "gui/widgets/ImageControl.h"

class QTimer;

class SaveIndicator : public ImageControl {
    Q_OBJECT
public:
    SaveIndicator(QWidget* parent, const QString& objectName, QRect geometry);

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    int FrameIndex() const { return frame_; }
    bool IsPlaying() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowFrame(int index);
    void NextFrame();

    QList<QImage> frames_;
    QList<int> delaysMs_;
    int frame_ = 0;
    QTimer* timer_ = nullptr;
};
