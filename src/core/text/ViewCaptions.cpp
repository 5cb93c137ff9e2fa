/*
 * Builds the caption lines of the views from the language's message texts and names cut to
 * DrawnNameLength characters. Fixed texts and names stay separate pieces, so a view short of room
 * shortens only the names, while JoinCaption gives the full line. Counts are grouped by language
 * for the board position.
 */
#include "core/text/ViewCaptions.h"

#include "core/encoding/AnsiText.h"

std::u16string DrawnName(const std::string& name)
{
    // One byte is one character in code page 1250.
    return AnsiToUtf16(std::string_view(name).substr(0, DrawnNameLength));
}

std::vector<CaptionPiece> PackageCaptionPieces(const Package& package, const LanguageCode& language)
{
    return {{MessageText(Message::PackageNamePrefix, language), false},
            {DrawnName(package.name), true},
            {MessageText(Message::AuthorPrefix, language), false},
            {DrawnName(package.author), true}};
}

std::vector<CaptionPiece> BoardCaptionPieces(const std::string& boardName, const LanguageCode& language)
{
    return {{MessageText(Message::BoardNamePrefix, language), false}, {DrawnName(boardName), true}};
}

std::u16string GroupedNumber(long long number, const LanguageCode& language)
{
    const char16_t separator = UsesPolishTexts(language) ? u'\u00A0' : u',';
    const std::string digits = std::to_string(number);
    const std::size_t first = digits.front() == '-' ? 1 : 0;
    std::u16string text(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(first));
    for (std::size_t i = first; i < digits.size(); ++i) {
        // A separator goes before each digit that leaves a multiple of three after it. For
        // example, "1234567" (size 7) gets one before i=1 and one before i=4, giving "1,234,567".
        // Starting at `first` keeps a sign from taking one: "-100" stays "-100".
        if (i > first && (digits.size() - i) % 3 == 0)
            text += separator;
        text += static_cast<char16_t>(digits[i]);
    }
    return text;
}

std::u16string BoardPositionText(int currentIndex, int boardCount, const LanguageCode& language)
{
    // A negative index, meaning no current board, shows as 0. The widening to long long comes
    // before the +1, so an index of INT_MAX cannot overflow.
    const long long number = currentIndex < 0 ? 0 : static_cast<long long>(currentIndex) + 1;
    return GroupedNumber(number, language) + u" / " + GroupedNumber(boardCount, language);
}

std::u16string JoinCaption(const std::vector<CaptionPiece>& pieces)
{
    std::u16string text;
    for (const CaptionPiece& piece : pieces)
        text += piece.text;
    return text;
}

std::u16string PackageCaptionText(const Package& package, const LanguageCode& language)
{
    return JoinCaption(PackageCaptionPieces(package, language));
}

std::u16string BoardCaptionText(const std::string& boardName, const LanguageCode& language)
{
    return JoinCaption(BoardCaptionPieces(boardName, language));
}
