#include "core/clipboard/BoardClipboardText.h"

#include <algorithm>

namespace {

constexpr char LineFeed = '\n';

// Codes outside 1 .. 11 never reach a board; should one, it is written as empty, the way
// the package file treats letters it does not know.
char CellCodeToClipboardChar(CellCode code)
{
    if (code >= 1 && code <= 9)
        return static_cast<char>('0' + code);
    if (code == 10)
        return 'b';
    return 'a';
}

// "0" is refused like any other stray character: no cell has code 0.
std::optional<CellCode> ClipboardCharToCellCode(char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    if (c == 'b')
        return 10;
    if (c == 'a')
        return EmptyCell;
    return std::nullopt;
}

// Walks the lines of a text whose lines end in CR, LF or CR LF.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) { }

    std::optional<std::string_view> Next()
    {
        if (position_ >= text_.size())
            return std::nullopt;
        const std::size_t end = std::min(text_.find_first_of("\r\n", position_), text_.size());
        const std::string_view line = text_.substr(position_, end - position_);
        position_ = end + 1;
        if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n')
            ++position_;
        return line;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Column x of `cells` from one column line; false when the line is not a valid column.
bool ReadColumn(std::string_view line, int x, BoardCells& cells)
{
    if (line.size() < static_cast<std::size_t>(BoardSide))
        return false;
    for (int y = 1; y <= BoardSide; ++y) {
        const auto code = ClipboardCharToCellCode(line[static_cast<std::size_t>(y - 1)]);
        if (!code)
            return false;
        cells[static_cast<std::size_t>(CellIndex(x, y))] = *code;
    }
    return true;
}

}  // namespace

std::string BoardClipboardText(const Board& board)
{
    std::string text;
    text.reserve(116 + board.name.size());
    text.append(ClipboardBoardHeader).append(1, LineFeed);
    text.append(board.name).append(1, LineFeed);
    for (int x = 1; x <= BoardSide; ++x) {
        for (int y = 1; y <= BoardSide; ++y)
            text += CellCodeToClipboardChar(board.Cell(x, y));
        text += LineFeed;
    }
    return text;
}

std::optional<Board> ParseClipboardBoard(std::string_view text, ClipboardRefusal* why)
{
    ClipboardRefusal ignored{};
    ClipboardRefusal& refusal = why ? *why : ignored;
    refusal = ClipboardRefusal::NotABoard;
    if (text.substr(0, ClipboardBoardHeader.size()) != ClipboardBoardHeader)
        return std::nullopt;

    LineReader lines(text);
    lines.Next();  // the header line; what follows the four characters is ignored
    const auto name = lines.Next();
    if (!name)
        return std::nullopt;

    Board board;
    for (int x = 1; x <= BoardSide; ++x) {
        const auto line = lines.Next();
        if (!line || !ReadColumn(*line, x, board.cells))
            return std::nullopt;
    }
    // Only a board in every other respect is refused for its name, so that the message
    // says what is wrong with it.
    if (name->size() > MaxNameLength) {
        refusal = ClipboardRefusal::NameTooLong;
        return std::nullopt;
    }
    board.name = std::string(*name);
    return board;
}
