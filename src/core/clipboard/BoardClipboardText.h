#pragma once
// The clipboard text of boards, written by Copy and read back by Paste: one board's text, or
// several one after another.
//
//   xyz0            header (only these four characters are checked when reading)
//   <name>          the board's name as stored, possibly empty
//   <column 1>      ten characters, rows 1 .. 10 from the top
//   ...
//   <column 10>
//
// Every line ends with LF. Cells are "1" .. "9" for colours 1 .. 9, "b" for colour 10 and "a"
// for an empty cell. The columns run the other way from the package file's rows, and a paste
// reads them back the same way, so cell (x, y) arrives at (x, y).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Package.h"

inline constexpr std::string_view ClipboardBoardHeader = "xyz0";

// The text of `board`: 116 characters plus the length of its name.
std::string BoardClipboardText(const Board& board);
// The texts of `boards` one after another; for one board, BoardClipboardText.
std::string BoardsClipboardText(const std::vector<Board>& boards);

// Why a text is not taken as a board.
enum class ClipboardRefusal {
    NotABoard,  // not the format above
    NameTooLong,  // a board, but its name is longer than MaxNameLength
};

// The name and cells of a board text, or nothing when the text is not one: it must start
// with "xyz0" (case counts) and hold a name line of at most MaxNameLength characters and ten
// column lines of at least ten cell characters each. Lines may end in LF, CR or CR LF;
// characters after the tenth of a column line and lines after the twelfth are ignored. When
// nothing is returned, `why` (if given) tells why.
std::optional<Board> ParseClipboardBoard(std::string_view text, ClipboardRefusal* why = nullptr);

// Every board of a text holding one or more board texts one after another, each read as
// ParseClipboardBoard reads one. After a board's twelfth line, a line that starts with "xyz0"
// begins the next board; anything else ends the list and is ignored. A board that is cut
// short or malformed, or whose name is too long, refuses the whole text, with `why` as for one
// board: a paste takes all of it or nothing. Time is linear in the text's length.
std::optional<std::vector<Board>> ParseClipboardBoards(std::string_view text, ClipboardRefusal* why = nullptr);
