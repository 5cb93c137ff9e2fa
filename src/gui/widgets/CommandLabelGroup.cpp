/*
 * Keeps a list of labels and recolours them together: a label's own move signal highlights that
 * label, and the skin picture's move signal resets every label.
 */
#include "gui/widgets/CommandLabelGroup.h"

#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"

void CommandLabelGroup::AddLabel(HotspotLabel* label)
{
    labels_.append(label);
    // The lambda captures the label, so the slot knows which one moved; the signal's position and
    // buttons are ignored.
    connect(label, &HotspotLabel::moved, this, [this, label] { Highlight(label); });
}

void CommandLabelGroup::ResetOn(ImageControl* skin)
{
    connect(skin, &ImageControl::moved, this, &CommandLabelGroup::Reset);
}

void CommandLabelGroup::Highlight(HotspotLabel* label)
{
    for (HotspotLabel* each : labels_)
        each->SetTextColour(each == label ? HotspotLabel::CommandHoverColour() : HotspotLabel::CommandTextColour());
}

void CommandLabelGroup::Reset()
{
    for (HotspotLabel* each : labels_)
        each->SetTextColour(HotspotLabel::CommandTextColour());
}
