#pragma once
// Finding a board by a piece of its name. Names are code page 1250 text, and the user types
// Polish names with or without their accents and in either case, so both sides are compared
// folded: letters in lower case, the Polish letters as their base letter ("Żółć" as "zolc").

#include <string>
#include <string_view>
#include <vector>

#include "core/model/Package.h"

// `text` with a..z and A..Z as a..z, ą ć ę ł ń ó ś ź ż in either case as a c e l n o s z z,
// every other byte as it is.
std::string FoldForSearch(std::string_view text);

enum class SearchDirection { Forward, Backward };

// The next board after `from` (Forward) or before it (Backward) whose folded name holds
// `foldedText` (already folded by FoldForSearch), going round the ends and checking `from`
// itself last; -1 when none does or `foldedText` is empty. With `from` outside the boards (no
// current board) the search starts at the first board (Forward) or the last (Backward). Time
// is linear in the names' length, and no name is copied.
int FindBoardByName(const std::vector<Board>& boards, std::string_view foldedText, int from, SearchDirection direction);
