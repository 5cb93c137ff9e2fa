#pragma once
// Pieces both views are built from.

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "gui/widgets/CommandLabelGroup.h"
#include "gui/widgets/HotspotLabel.h"
#include "gui/widgets/ImageControl.h"

// A panel at `place` holding an image control at its top-left, `imageSize` large (the panel's
// size when empty); a larger image is cut at the panel's edges.
inline ImageControl* AddPanelImage(QWidget* parent, const char* panelName, const char* imageName, QRect place,
                                   QSize imageSize = {})
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(panelName);
    panel->setGeometry(place);
    return new ImageControl(panel, imageName, QRect(QPoint(0, 0), imageSize.isEmpty() ? place.size() : imageSize));
}

// A text command of `group`: it highlights under the mouse, and a click sets it back to the
// resting colour before `signal` of `view` runs the command, so it is not left grey behind a
// dialog the command opens.
template <typename View> void AddCommand(CommandLabelGroup* group, HotspotLabel* label, View* view, void (View::*signal)())
{
    group->AddLabel(label);
    QObject::connect(label, &HotspotLabel::clicked, view, [group, view, signal] {
        group->Reset();
        (view->*signal)();
    });
}

// A caption shown as it is written: an "&" in a package or board name is a letter, not an
// accelerator mark.
inline QString LiteralCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
