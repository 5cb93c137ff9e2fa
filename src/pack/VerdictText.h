#pragma once
// A board's verdict in words, for the tool's reports.

#include <string>

#include "core/model/BoardVerdict.h"

// "ok", "empty board", or e.g. "diagonal rule, colour 1 (orange), cells (2,1) (3,2)".
std::string DescribeVerdict(const BoardVerdict& verdict);
