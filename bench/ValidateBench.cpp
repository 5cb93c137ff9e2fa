// Board checking speed: ValidateBoard (yes/no) and DiagnoseBoard (the first failure with
// its cells) over the same mixed set of boards, so the two can be compared as a ratio.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/model/BoardRules.h"

namespace {

// A fixed mix: rectangles of colour (which pass) with stray cells (which break one rule
// or another), about half of them passing.
const std::vector<BoardCells>& MixedBoards()
{
    static const std::vector<BoardCells> boards = [] {
        std::mt19937 rng(42);
        std::uniform_int_distribution<int> pos(1, 10), colour(1, 10), small(0, 3);
        std::vector<BoardCells> out;
        for (int i = 0; i < 1024; ++i) {
            BoardCells b = EmptyBoardCells();
            for (int r = 0, n = 2 + small(rng); r < n; ++r) {
                const int x0 = pos(rng), y0 = pos(rng), w = 1 + small(rng), h = 1 + small(rng);
                const CellCode k = colour(rng);
                for (int x = x0; x < std::min(11, x0 + w); ++x)
                    for (int y = y0; y < std::min(11, y0 + h); ++y)
                        b[static_cast<std::size_t>(CellIndex(x, y))] = k;
            }
            if (i % 2)
                b[static_cast<std::size_t>(CellIndex(pos(rng), pos(rng)))] = colour(rng);
            out.push_back(b);
        }
        return out;
    }();
    return boards;
}

void BM_ValidateBoard(benchmark::State& state)
{
    const auto& boards = MixedBoards();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateBoard(boards[i++ % boards.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ValidateBoard);

void BM_DiagnoseBoard(benchmark::State& state)
{
    const auto& boards = MixedBoards();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DiagnoseBoard(boards[i++ % boards.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DiagnoseBoard);

}  // namespace
