#include "core/clipboard/BoardClipboardText.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char LineFeed = '\n';
// The header, the ten columns and the twelve line ends.
constexpr std::size_t BoardTextSizeWithoutName = 116;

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

// Walks the lines of a text whose lines end in CR, LF or CR LF, from `position` on.
class LineReader {
public:
    LineReader(std::string_view text, std::size_t position) : text_(text), position_(position) { }

    std::optional<std::string_view> Next()
    {
        if (position_ >= text_.size())
            return std::nullopt;
        const std::size_t end = std::min(text_.find_first_of("\r\n", position_), text_.size());
        const std::string_view line = text_.substr(position_, end - position_);
        position_ = std::min(end + 1, text_.size());
        if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n')
            ++position_;
        return line;
    }

    // Where the next line begins: past the line end of the last line read, or the text's end.
    std::size_t Position() const { return position_; }

private:
    std::string_view text_;
    std::size_t position_;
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

bool StartsWithHeader(std::string_view text, std::size_t position)
{
    return text.substr(position, ClipboardBoardHeader.size()) == ClipboardBoardHeader;
}

// The board whose text begins at `position` (<= text.size()), which is moved past its twelfth
// line; nothing, with `refusal` set, when no board text begins there.
std::optional<Board> ParseBoardAt(std::string_view text, std::size_t& position, ClipboardRefusal& refusal)
{
    refusal = ClipboardRefusal::NotABoard;
    if (!StartsWithHeader(text, position))
        return std::nullopt;

    LineReader lines(text, position);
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
    position = lines.Position();
    return board;
}

void AppendBoardText(std::string& text, const Board& board)
{
    text.append(ClipboardBoardHeader).append(1, LineFeed);
    text.append(board.name).append(1, LineFeed);
    for (int x = 1; x <= BoardSide; ++x) {
        for (int y = 1; y <= BoardSide; ++y)
            text += CellCodeToClipboardChar(board.Cell(x, y));
        text += LineFeed;
    }
}

}  // namespace

std::string BoardClipboardText(const Board& board)
{
    std::string text;
    text.reserve(BoardTextSizeWithoutName + board.name.size());
    AppendBoardText(text, board);
    return text;
}

std::string BoardsClipboardText(const std::vector<Board>& boards)
{
    std::size_t size = 0;
    for (const Board& board : boards)
        size += BoardTextSizeWithoutName + board.name.size();
    std::string text;
    text.reserve(size);
    for (const Board& board : boards)
        AppendBoardText(text, board);
    return text;
}

std::optional<Board> ParseClipboardBoard(std::string_view text, ClipboardRefusal* why)
{
    ClipboardRefusal ignored{};
    std::size_t position = 0;
    return ParseBoardAt(text, position, why ? *why : ignored);
}

std::optional<std::vector<Board>> ParseClipboardBoards(std::string_view text, ClipboardRefusal* why)
{
    ClipboardRefusal ignored{};
    ClipboardRefusal& refusal = why ? *why : ignored;
    std::vector<Board> boards;
    std::size_t position = 0;
    do {
        std::optional<Board> board = ParseBoardAt(text, position, refusal);
        if (!board)
            return std::nullopt;
        boards.push_back(std::move(*board));
    } while (StartsWithHeader(text, position));
    return boards;
}
