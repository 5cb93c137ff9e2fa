#pragma once
// The test a board must pass before it enters a package — not empty, then the colour
// rules — with the reason when it is refused. The editor's acceptance of a board and the
// command-line check both ask this one function, so they cannot disagree.

#include <optional>
#include <string>

#include "core/model/BoardRules.h"

struct BoardVerdict {
    bool empty = false;
    std::optional<BoardDiagnosis> diagnosis;  // the first rule broken, when not empty

    bool Ok() const { return !empty && !diagnosis; }
};

BoardVerdict CheckBoard(const BoardCells& cells);
// CheckBoard's verdict without its reason, quick enough for every board of a large package.
bool PassesCheck(const BoardCells& cells);

// "empty", or the rule's name from BoardRuleName; "" for a board that is ok.
std::string VerdictRuleName(const BoardVerdict& verdict);
