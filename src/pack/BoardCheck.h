#pragma once
// The test the editor applies before it accepts a board — not empty, then the colour
// rules — with the reason when it refuses one.

#include <optional>
#include <string>

#include "core/model/BoardRules.h"

struct BoardVerdict {
    bool empty = false;
    std::optional<BoardDiagnosis> diagnosis;  // the first rule broken, when not empty

    bool ok() const { return !empty && !diagnosis; }
};

BoardVerdict CheckBoard(const BoardCells& cells);

// "empty", or the rule's name from BoardRuleName; "" for a board that is ok.
std::string VerdictRuleName(const BoardVerdict& verdict);

// "ok", "empty board", or e.g. "diagonal rule, colour 1 (orange), cells (2,1) (3,2)".
std::string DescribeVerdict(const BoardVerdict& verdict);
