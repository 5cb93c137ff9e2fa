#pragma once
// Names drawn in a space of their own: a name too wide for it is shortened with an ellipsis
// ("…") instead of running across its neighbours or being cut at the edge.

#include <QFontMetrics>
#include <QString>
#include <vector>

#include "core/text/ViewCaptions.h"

// `name` as it fits `width` pixels in `metrics`.
QString FitName(const QString& name, const QFontMetrics& metrics, int width);

// The caption line as it fits `width` pixels: whole when it fits, otherwise with its fixed
// texts kept and its names shortened. The names share the room the fixed texts leave; a name
// narrower than its share leaves the rest to the others, so a short author stays whole beside a
// long package name.
QString FitCaption(const std::vector<CaptionPiece>& pieces, const QFontMetrics& metrics, int width);
