/*
 * Plays the loaded frames in a loop with a single-shot timer that is restarted after each frame,
 * so each frame can keep its own delay. Showing restarts from the first frame, and hiding stops
 * the timer.
 */
#include "gui/widgets/SaveIndicator.h"

#include <QTimer>

#include "skin/SkinResources.h"
#include "skin/SkinResourcesLayout.h"

SaveIndicator::SaveIndicator(QWidget* parent, const QString& objectName, QRect geometry)
    : ImageControl(parent, objectName, geometry)
{
    AnimatedPicture animation = LoadLayoutAnimation(u"zapis");
    frames_ = std::move(animation.frames);
    delaysMs_ = std::move(animation.delaysMs);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &SaveIndicator::NextFrame);
    ShowFrame(0);
    hide();
}

bool SaveIndicator::IsPlaying() const
{
    return timer_->isActive();
}

void SaveIndicator::ShowFrame(int index)
{
    frame_ = index;
    if (index < frames_.size())
        SetPicture(frames_[index]);
}

void SaveIndicator::NextFrame()
{
    // With one frame or none, the frame stays put but the timer keeps ticking.
    if (frames_.size() > 1)
        ShowFrame((frame_ + 1) % static_cast<int>(frames_.size()));
    // A frame without a delay of its own keeps the indicator's usual pace.
    const int delay = frame_ < delaysMs_.size() ? delaysMs_[frame_] : 0;
    // Example: delays {100, 0} give frame 0 100 ms and frame 1 the layout's default pace.
    timer_->start(delay > 0 ? delay : skin_layout::SaveIndicatorFrameMs);
}

void SaveIndicator::showEvent(QShowEvent* event)
{
    ImageControl::showEvent(event);
    // Every showing plays the animation from its first frame.
    ShowFrame(0);
    const int delay = delaysMs_.isEmpty() ? 0 : delaysMs_.front();
    timer_->start(delay > 0 ? delay : skin_layout::SaveIndicatorFrameMs);
}

void SaveIndicator::hideEvent(QHideEvent* event)
{
    timer_->stop();
    ImageControl::hideEvent(event);
}
