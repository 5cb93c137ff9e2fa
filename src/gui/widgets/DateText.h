#pragma once
// A moment as the interface shows it: day first in Polish; year first otherwise, which no
// English reader can take the wrong way.

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "core/text/Texts.h"

inline QString DateText(std::int64_t secondsSinceEpoch, const LanguageCode& language)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
    return when.isValid() ? when.toString(UsesPolishTexts(language) ? "dd.MM.yyyy HH:mm" : "yyyy-MM-dd HH:mm") : QString();
}
