// Any text pasted as a board or as several: no crash, no read past a buffer; what parses is
// copied and parsed back unchanged, and the list's first board is the one a paste of one board
// reads.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "core/clipboard/BoardClipboardText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<Board> board = ParseClipboardBoard(input);
    if (board) {
        const std::optional<Board> again = ParseClipboardBoard(BoardClipboardText(*board));
        if (!again || !(*again == *board))
            std::abort();
    }

    const std::optional<std::vector<Board>> boards = ParseClipboardBoards(input);
    if (boards) {
        if (boards->empty() || !board || !(boards->front() == *board))
            std::abort();
        const std::optional<std::vector<Board>> again = ParseClipboardBoards(BoardsClipboardText(*boards));
        if (!again || !(*again == *boards))
            std::abort();
    }
    return 0;
}
