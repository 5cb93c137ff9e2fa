#include "core/model/BoardRules.h"

#include <array>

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

// What a check is asked for: the first failure with its cells, or every failure. The rule
// checks report each failure here and stop as soon as Done() says that nothing more is wanted.
class Findings {
public:
    enum class Want { FirstFailure, AllFailures };
    explicit Findings(Want want) : want_(want) { }

    bool Failed() const { return failed_; }
    bool Done() const { return failed_ && want_ != Want::AllFailures; }

    void Report(BoardRule rule, CellCode k, std::vector<CellPos> cells)
    {
        if (want_ == Want::AllFailures)
            for (const CellPos& cell : cells)
                offending_[static_cast<std::size_t>(CellIndex(cell.x, cell.y))] = true;
        else if (want_ == Want::FirstFailure && !failed_)
            first_ = BoardDiagnosis{rule, k, std::move(cells)};
        failed_ = true;
    }

    const BoardDiagnosis& First() const { return first_; }
    // In reading order: row by row, each from the left.
    std::vector<CellPos> Offending() const
    {
        std::vector<CellPos> cells;
        for (int y = 1; y <= BoardSide; ++y)
            for (int x = 1; x <= BoardSide; ++x)
                if (offending_[static_cast<std::size_t>(CellIndex(x, y))])
                    cells.push_back({x, y});
        return cells;
    }

private:
    Want want_;
    bool failed_ = false;
    BoardDiagnosis first_;
    std::array<bool, CellCount> offending_{};
};

void NeighbourRule(const ColourStats& s, CellCode k, Findings& out)
{
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y) {
            if (!s.Has(k, x, y))
                continue;
            if (!s.Has(k, x - 1, y) && !s.Has(k, x + 1, y) && !s.Has(k, x, y - 1) && !s.Has(k, x, y + 1)) {
                out.Report(BoardRule::Neighbour, k, {{x, y}});
                if (out.Done())
                    return;
            }
        }
}

void DiagonalRule(const ColourStats& s, CellCode k, Findings& out)
{
    static constexpr int steps[] = {-1, 1};
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y) {
            if (!s.Has(k, x, y))
                continue;
            for (int dx : steps)
                for (int dy : steps)
                    if (s.Has(k, x + dx, y + dy) && !s.Has(k, x + dx, y) && !s.Has(k, x, y + dy)) {
                        out.Report(BoardRule::Diagonal, k, {{x, y}, {x + dx, y + dy}});
                        if (out.Done())
                            return;
                    }
        }
}

// Walks the lines (columns when `columns`, else rows); each line holding the colour after a
// line without it that followed an occupied one is a failure, shown by the cells of the
// colour in the lines on either side of the gap.
void SpanRule(const ColourStats& s, CellCode k, bool columns, Findings& out)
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
                std::vector<CellPos> cells;
                for (int edge : {lastOccupied, line})
                    for (int along = 1; along <= BoardSide; ++along)
                        if (lineHas(edge, along))
                            cells.push_back(columns ? CellPos{edge, along} : CellPos{along, edge});
                out.Report(columns ? BoardRule::SpanColumns : BoardRule::SpanRows, k, std::move(cells));
                if (out.Done())
                    return;
                gapAfterOccupied = false;
            }
            occupiedSeen = true;
            lastOccupied = line;
        } else if (occupiedSeen) {
            gapAfterOccupied = true;
        }
    }
}

// Neighbour rule over all colours, then the diagonal rule, then the span rule (columns
// before rows for each colour). The order decides which failure DiagnoseBoard names.
void CheckRules(const BoardCells& cells, Findings& out)
{
    const ColourStats stats(cells);
    const auto overColours = [&](auto rule) {
        for (CellCode k = FirstColour; k <= LastColour && !out.Done(); ++k)
            if (stats.IsRuled(k))
                rule(k);
    };
    overColours([&](CellCode k) { NeighbourRule(stats, k, out); });
    overColours([&](CellCode k) { DiagonalRule(stats, k, out); });
    overColours([&](CellCode k) {
        SpanRule(stats, k, true, out);
        if (!out.Done())
            SpanRule(stats, k, false, out);
    });
}

}  // namespace

namespace {

// A board's lines of one colour form one unbroken run: the mask's set bits are adjacent.
bool Unbroken(unsigned mask)
{
    if (mask == 0)
        return true;
    while ((mask & 1U) == 0)
        mask >>= 1;
    return (mask & (mask + 1)) == 0;
}

}  // namespace

// The verdict alone, from the cells of each colour as ten row masks (bit x - 1 for column x), so
// each rule is a few operations on whole rows: a package of 100,000 boards is checked as it
// opens. Which failure comes first does not matter here, so the order of DiagnoseBoard need not
// be kept; the random boards of the tests hold the two to the same verdict.
bool ValidateBoard(const BoardCells& cells)
{
    // Rows 0 and 11 stay empty, so the rows above the first and below the last hold nothing.
    std::array<std::array<unsigned, BoardSide + 2>, LastColour + 1> rows{};
    std::array<int, LastColour + 1> count{};
    for (int x = 1; x <= BoardSide; ++x)
        for (int y = 1; y <= BoardSide; ++y) {
            const CellCode k = cells[static_cast<std::size_t>(CellIndex(x, y))];
            if (k >= FirstColour && k <= LastColour) {
                rows[k][static_cast<std::size_t>(y)] |= 1U << (x - 1);
                ++count[k];
            }
        }
    constexpr unsigned Row = (1U << BoardSide) - 1;
    for (CellCode k = FirstColour; k <= LastColour; ++k) {
        if (count[k] < 2)
            continue;
        const auto& m = rows[k];
        unsigned columns = 0;
        unsigned occupiedRows = 0;
        for (std::size_t y = 1; y <= BoardSide; ++y) {
            // A cell with no side neighbour of its colour.
            if (m[y] & ~((m[y] << 1) | (m[y] >> 1) | m[y - 1] | m[y + 1]) & Row)
                return false;
            // Two cells touching at a corner, one row down, with neither cell of the angle: each
            // such pair is seen once, from its upper cell.
            const unsigned below = m[y + 1];
            if (m[y] & (below >> 1) & ~(m[y] >> 1) & ~below)
                return false;
            if (m[y] & (below << 1) & ~(m[y] << 1) & ~below & Row)
                return false;
            columns |= m[y];
            if (m[y] != 0)
                occupiedRows |= 1U << y;
        }
        if (!Unbroken(columns) || !Unbroken(occupiedRows))
            return false;
    }
    return true;
}

std::optional<BoardDiagnosis> DiagnoseBoard(const BoardCells& cells)
{
    Findings findings(Findings::Want::FirstFailure);
    CheckRules(cells, findings);
    if (!findings.Failed())
        return std::nullopt;
    return findings.First();
}

std::vector<CellPos> OffendingCells(const BoardCells& cells)
{
    Findings findings(Findings::Want::AllFailures);
    CheckRules(cells, findings);
    return findings.Offending();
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
