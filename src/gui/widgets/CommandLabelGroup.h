#pragma once
// The highlighting of a view's text commands: the command under the mouse turns grey and the
// others of its group black, and a move over the view's skin picture turns them all black, so
// at most one label of the group is grey at any time.

#include <QList>
#include <QObject>

class HotspotLabel;
class ImageControl;

class CommandLabelGroup : public QObject {
    Q_OBJECT
public:
    explicit CommandLabelGroup(QObject* parent) : QObject(parent) { }

    // The label highlights itself when the mouse moves over it.
    void AddLabel(HotspotLabel* label);
    // A move over this picture turns the whole group back to the resting colour.
    void ResetOn(ImageControl* skin);

    void Highlight(HotspotLabel* label);
    // Every label to the resting colour: also before a command started from its label opens a
    // dialog, so the label is not left grey behind it.
    void Reset();

    const QList<HotspotLabel*>& labels() const { return labels_; }

private:
    QList<HotspotLabel*> labels_;
};
