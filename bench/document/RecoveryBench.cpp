// A copy of unsaved work for a package of 100,000 boards: what the window's thread pays (a
// copy of the package in memory) against what the writer's thread does with it (the package
// file's text and the two safe saves), measured in the same run.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/packagefile/PackageFile.h"
#include "core/recovery/RecoveryStore.h"
#include "support/GeneratedPackage.h"

namespace {

constexpr int Boards = 100000;

const Package& Original()
{
    static const Package package = GeneratedPackage(Boards);
    return package;
}

// The window's thread: the copy handed to the writer.
void BM_RecoverySnapshot(benchmark::State& state)
{
    for (auto _ : state) {
        Package copy = Original();
        benchmark::DoNotOptimize(copy.boards.data());
    }
}

// The writer's thread: the text, then both files written safely.
void BM_RecoveryWrite(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brikko_recovery_bench";
    RecoveryCopy copy(folder, NewRecoveryId());
    const RecoveryRecord record{"bench.dat", std::nullopt, 0, 0, std::nullopt};
    for (auto _ : state)
        benchmark::DoNotOptimize(copy.Write(PackageFileText(Original()), record).ok);
    copy.Remove();
}

BENCHMARK(BM_RecoverySnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond);

}  // namespace
