#pragma once
// The clipboard text of one board, written by Copy board and read back by Paste board.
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

#include "core/model/Package.h"

inline constexpr std::string_view ClipboardBoardHeader = "xyz0";

// The text of `board`: 116 characters plus the length of its name.
std::string BoardClipboardText(const Board& board);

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
