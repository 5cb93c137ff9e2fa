// Any text pasted as a board: no crash, no read past a buffer; a board that parses is copied
// and parsed back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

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
    return 0;
}
