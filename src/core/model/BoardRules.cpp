#include "core/model/BoardRules.h"

namespace {

// Rebuilt from the cells on every check; nothing is kept between calls.
struct ColourStats {
    std::array<int, LastColour + 1> count{};
    std::array<std::array<bool, CellCount>, LastColour + 1> occupied{};

    explicit ColourStats(const BoardCells& cells)
    {
        for (int i = 0; i < CellCount; ++i) {
            const CellCode k = cells[static_cast<std::size_t>(i)];
            if (k >= FirstColour && k <= LastColour) {
                occupied[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = true;
                ++count[static_cast<std::size_t>(k)];
            }
        }
    }

    // A position off the board is never of any colour.
    bool Has(CellCode k, int x, int y) const
    {
        return IsOnBoard(x, y) && occupied[static_cast<std::size_t>(k)][static_cast<std::size_t>(CellIndex(x, y))];
    }
    bool IsRuled(CellCode k) const { return count[static_cast<std::size_t>(k)] >= 2; }
};

// Each rule check returns whether colour k passes. On a failure it fills `out` when the
// caller wants the details; ValidateBoard passes nullptr and pays for nothing more.
void Report(BoardDiagnosis* out, BoardRule rule, CellCode k, std::vector<CellPos> cells)
{
    if (out)
        *out = BoardDiagnosis{rule, k, std::move(cells)};
}

bool NeighbourRuleHolds(const ColourStats& s, CellCode k, BoardDiagnosis* out)
{
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y) {
            if (!s.Has(k, x, y))
                continue;
            if (!s.Has(k, x - 1, y) && !s.Has(k, x + 1, y) && !s.Has(k, x, y - 1) && !s.Has(k, x, y + 1)) {
                Report(out, BoardRule::Neighbour, k, {{x, y}});
                return false;
            }
        }
    return true;
}

bool DiagonalRuleHolds(const ColourStats& s, CellCode k, BoardDiagnosis* out)
{
    static constexpr int steps[] = {-1, 1};
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y) {
            if (!s.Has(k, x, y))
                continue;
            for (int dx : steps)
                for (int dy : steps)
                    if (s.Has(k, x + dx, y + dy) && !s.Has(k, x + dx, y) && !s.Has(k, x, y + dy)) {
                        Report(out, BoardRule::Diagonal, k, {{x, y}, {x + dx, y + dy}});
                        return false;
                    }
        }
    return true;
}

// Walks the lines (columns when `columns`, else rows) and fails at the first line holding
// the colour after a line without it that followed an occupied one.
bool SpanHolds(const ColourStats& s, CellCode k, bool columns, BoardDiagnosis* out)
{
    auto lineHas = [&](int line, int along) { return columns ? s.Has(k, line, along) : s.Has(k, along, line); };
    auto lineOccupied = [&](int line) {
        for (int along = 1; along <= BoardSide; ++along)
            if (lineHas(line, along))
                return true;
        return false;
    };
    bool occupiedSeen = false;
    bool gapAfterOccupied = false;
    int lastOccupied = 0;
    for (int line = 1; line <= BoardSide; ++line) {
        if (lineOccupied(line)) {
            if (gapAfterOccupied) {
                if (out) {
                    std::vector<CellPos> cells;
                    for (int edge : {lastOccupied, line})
                        for (int along = 1; along <= BoardSide; ++along)
                            if (lineHas(edge, along))
                                cells.push_back(columns ? CellPos{edge, along} : CellPos{along, edge});
                    Report(out, columns ? BoardRule::SpanColumns : BoardRule::SpanRows, k, std::move(cells));
                }
                return false;
            }
            occupiedSeen = true;
            lastOccupied = line;
        } else if (occupiedSeen) {
            gapAfterOccupied = true;
        }
    }
    return true;
}

// Neighbour rule over all colours, then the diagonal rule, then the span rule.
bool BoardHolds(const BoardCells& cells, BoardDiagnosis* out)
{
    const ColourStats stats(cells);
    for (CellCode k = FirstColour; k <= LastColour; ++k)
        if (stats.IsRuled(k) && !NeighbourRuleHolds(stats, k, out))
            return false;
    for (CellCode k = FirstColour; k <= LastColour; ++k)
        if (stats.IsRuled(k) && !DiagonalRuleHolds(stats, k, out))
            return false;
    for (CellCode k = FirstColour; k <= LastColour; ++k)
        if (stats.IsRuled(k) && (!SpanHolds(stats, k, true, out) || !SpanHolds(stats, k, false, out)))
            return false;
    return true;
}

}  // namespace

bool ValidateBoard(const BoardCells& cells)
{
    return BoardHolds(cells, nullptr);
}

std::optional<BoardDiagnosis> DiagnoseBoard(const BoardCells& cells)
{
    BoardDiagnosis diagnosis;
    if (BoardHolds(cells, &diagnosis))
        return std::nullopt;
    return diagnosis;
}

const char* BoardRuleName(BoardRule rule)
{
    switch (rule) {
    case BoardRule::Neighbour: return "neighbour";
    case BoardRule::Diagonal: return "diagonal";
    case BoardRule::SpanColumns: return "span-columns";
    case BoardRule::SpanRows: return "span-rows";
    }
    return "unknown";
}
