#include "core/text/ViewCaptions.h"

#include "core/encoding/AnsiText.h"

namespace {

constexpr int PackageNameMessage = 15;
constexpr int AuthorMessage = 16;
constexpr int BoardNameMessage = 6;

std::u16string Message(int number, const LanguageCode& language)
{
    return MessageText(number, language, 0).value_or(std::u16string());
}

} // namespace

std::u16string PackageCaptionText(const Package& package, const LanguageCode& language)
{
    return Message(PackageNameMessage, language) + AnsiToUtf16(package.name) + Message(AuthorMessage, language) +
           AnsiToUtf16(package.author);
}

std::u16string BoardCaptionText(const std::string& boardName, const LanguageCode& language)
{
    return Message(BoardNameMessage, language) + AnsiToUtf16(boardName);
}
