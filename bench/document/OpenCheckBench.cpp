// Opening a package of 100,000 boards: reading its file, then handing it to the document, which
// checks every board against the colour rules once. The check alone is measured in the same run,
// so its share of the whole open can be read off.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/document/PackageDocument.h"
#include "core/model/BoardVerdict.h"
#include "core/packagefile/PackageFile.h"
#include "support/GeneratedPackage.h"

namespace {

constexpr int Boards = 100000;

const std::string& FileBytes()
{
    static const std::string bytes = PackageFileText(GeneratedPackage(Boards));
    return bytes;
}

// The file read from memory: deciphering and parsing.
void BM_OpenRead(benchmark::State& state)
{
    for (auto _ : state) {
        PackageLoad load = LoadPackageFromBytes(FileBytes());
        benchmark::DoNotOptimize(load.package->boards.data());
    }
}

// The package handed to the document, which checks every board.
void BM_OpenDocument(benchmark::State& state)
{
    const Package package = *LoadPackageFromBytes(FileBytes()).package;
    // The last document goes while the clock is stopped: only the open is timed.
    std::unique_ptr<PackageDocument> document;
    for (auto _ : state) {
        state.PauseTiming();
        Package copy = package;
        document = std::make_unique<PackageDocument>();
        state.ResumeTiming();
        document->Open(std::move(copy), "bench.dat");
        benchmark::DoNotOptimize(document->RuleBreakingCount());
    }
}

// The check alone: every board through CheckBoard.
void BM_OpenCheckOnly(benchmark::State& state)
{
    const Package package = *LoadPackageFromBytes(FileBytes()).package;
    for (auto _ : state) {
        int breaking = 0;
        for (const Board& board : package.boards)
            breaking += CheckBoard(board.cells).Ok() ? 0 : 1;
        benchmark::DoNotOptimize(breaking);
    }
}

BENCHMARK(BM_OpenRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCheckOnly)->Unit(benchmark::kMillisecond);

}  // namespace
