#include "core/text/ViewCaptions.h"

#include "core/encoding/AnsiText.h"

std::u16string PackageCaptionText(const Package& package, const LanguageCode& language)
{
    return MessageText(Message::PackageNamePrefix, language) + AnsiToUtf16(package.name)
        + MessageText(Message::AuthorPrefix, language) + AnsiToUtf16(package.author);
}

std::u16string BoardCaptionText(const std::string& boardName, const LanguageCode& language)
{
    return MessageText(Message::BoardNamePrefix, language) + AnsiToUtf16(boardName);
}
