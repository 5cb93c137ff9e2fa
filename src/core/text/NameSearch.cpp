#include "core/text/NameSearch.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<char, 256> MakeFoldTable()
{
    std::array<char, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[static_cast<std::size_t>(byte)] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
    // Code page 1250 bytes of the Polish letters, small and capital.
    constexpr struct {
        unsigned char small;
        unsigned char capital;
        char base;
    } polish[] = {
        {0xB9, 0xA5, 'a'}, {0xE6, 0xC6, 'c'}, {0xEA, 0xCA, 'e'}, {0xB3, 0xA3, 'l'}, {0xF1, 0xD1, 'n'},
        {0xF3, 0xD3, 'o'}, {0x9C, 0x8C, 's'}, {0x9F, 0x8F, 'z'}, {0xBF, 0xAF, 'z'},
    };
    for (const auto& letter : polish) {
        table[letter.small] = letter.base;
        table[letter.capital] = letter.base;
    }
    return table;
}

constexpr std::array<char, 256> FoldTable = MakeFoldTable();

char Fold(char c)
{
    return FoldTable[static_cast<unsigned char>(c)];
}

// A search for one pattern through many texts, each folded as it is read, that never steps
// back in a text (Knuth, Morris and Pratt): a name of millions of characters costs as many
// steps whatever the pattern, where a plain search could cost that many per character.
class FoldedMatcher {
public:
    explicit FoldedMatcher(std::string_view pattern) : pattern_(pattern), fallback_(pattern.size(), 0)
    {
        // fallback_[i]: the length of the longest proper prefix of pattern[0 .. i] that is
        // also its suffix, where a mismatch after i + 1 matched characters goes on from.
        std::size_t matched = 0;
        for (std::size_t i = 1; i < pattern_.size(); ++i) {
            while (matched > 0 && pattern_[i] != pattern_[matched])
                matched = fallback_[matched - 1];
            if (pattern_[i] == pattern_[matched])
                ++matched;
            fallback_[i] = matched;
        }
    }

    bool FoundIn(std::string_view text) const
    {
        if (text.size() < pattern_.size())
            return false;
        std::size_t matched = 0;
        for (const char raw : text) {
            const char c = Fold(raw);
            while (matched > 0 && c != pattern_[matched])
                matched = fallback_[matched - 1];
            if (c == pattern_[matched] && ++matched == pattern_.size())
                return true;
        }
        return false;
    }

private:
    std::string_view pattern_;
    std::vector<std::size_t> fallback_;
};

}  // namespace

std::string FoldForSearch(std::string_view text)
{
    std::string folded(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        folded[i] = Fold(text[i]);
    return folded;
}

int FindBoardByName(const std::vector<Board>& boards, std::string_view foldedText, int from, SearchDirection direction)
{
    const int count = static_cast<int>(boards.size());
    if (foldedText.empty() || count == 0)
        return -1;
    const bool forward = direction == SearchDirection::Forward;
    // Without a current board, the place just before the first (forward) or after the last.
    const int start = from >= 0 && from < count ? from : forward ? -1 : count;
    const FoldedMatcher matcher(foldedText);
    for (int step = 1; step <= count; ++step) {
        const int index = ((start + (forward ? step : -step)) % count + count) % count;
        if (matcher.FoundIn(boards[static_cast<std::size_t>(index)].name))
            return index;
    }
    return -1;
}
