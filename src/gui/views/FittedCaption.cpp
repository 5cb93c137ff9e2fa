#include "gui/views/FittedCaption.h"

#include <algorithm>

namespace {

QString ToQString(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

}  // namespace

QString FitName(const QString& name, const QFontMetrics& metrics, int width)
{
    // Measured as it will be measured elsewhere: elidedText() compares unrounded widths and
    // could shorten a name that horizontalAdvance() says fits exactly.
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    return metrics.elidedText(name, Qt::ElideRight, std::max(0, width));
}

QString FitCaption(const std::vector<CaptionPiece>& pieces, const QFontMetrics& metrics, int width)
{
    const QString whole = ToQString(JoinCaption(pieces));
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;

    int fixedWidth = 0;
    std::vector<size_t> names;
    std::vector<int> budget(pieces.size(), 0);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int advance = metrics.horizontalAdvance(ToQString(pieces[i].text));
        if (pieces[i].isName) {
            names.push_back(i);
            budget[i] = advance;
        } else {
            fixedWidth += advance;
        }
    }
    // Narrowest first: each takes at most an equal share of what is left.
    std::sort(names.begin(), names.end(), [&](size_t a, size_t b) { return budget[a] < budget[b]; });
    int room = std::max(0, width - fixedWidth);
    for (size_t k = 0; k < names.size(); ++k) {
        const int share = room / static_cast<int>(names.size() - k);
        budget[names[k]] = std::min(budget[names[k]], share);
        room -= budget[names[k]];
    }

    // Text joined across pieces can measure a pixel or two more than its pieces did apart
    // (kerning, rounding); the widest name gives that back.
    for (;;) {
        QString fitted;
        for (size_t i = 0; i < pieces.size(); ++i)
            fitted += pieces[i].isName ? FitName(ToQString(pieces[i].text), metrics, budget[i]) : ToQString(pieces[i].text);
        const int excess = metrics.horizontalAdvance(fitted) - width;
        const auto widest =
            std::max_element(names.begin(), names.end(), [&](size_t a, size_t b) { return budget[a] < budget[b]; });
        if (excess <= 0 || widest == names.end() || budget[*widest] == 0)
            return fitted;
        budget[*widest] = std::max(0, budget[*widest] - excess);
    }
}
