// The undo history on a package of 10,000 boards: a thousand rounds of delete, move and rename
// (3,000 steps), then all of them undone, then all redone. Each phase reports its time per step
// and the doing phase the memory the history keeps per step. The baseline, measured in the
// same run, is what a history of whole-package copies would pay for each step: one copy of the
// package, in time and in bytes.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

#include "core/document/PackageDocument.h"
#include "support/GeneratedPackage.h"

namespace {

constexpr int Boards = 10000;
constexpr int Rounds = 1000;
constexpr int StepsPerRound = 3;

// Bytes the process has allocated and not freed.
double BytesInUse()
{
    return static_cast<double>(mallinfo2().uordblks);
}

// Round `r` of the changes: boards taken from spread-out places, so no step is at an end.
void DoRound(PackageDocument& document, int r)
{
    const int count = document.BoardCount();
    document.DeleteBoard((r * 7919) % count);
    document.MoveBoard((r * 104729) % (count - 1), (r * 1299709) % (count - 1));
    document.RenameBoard((r * 15485863) % (count - 1), "Zmieniona " + std::to_string(r));
}

// The package after all the rounds, every step of them ready to be undone.
PackageDocument ChangedDocument()
{
    PackageDocument document;
    document.Open(GeneratedPackage(Boards), "bench.dat");
    for (int r = 0; r < Rounds; ++r)
        DoRound(document, r);
    return document;
}

void PerStep(benchmark::State& state)
{
    state.counters["time_per_step"] =
        benchmark::Counter(Rounds * StepsPerRound, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DoSteps(benchmark::State& state)
{
    double bytesPerStep = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PackageDocument document;
        document.Open(GeneratedPackage(Boards), "bench.dat");
        const double before = BytesInUse();
        state.ResumeTiming();
        for (int r = 0; r < Rounds; ++r)
            DoRound(document, r);
        state.PauseTiming();
        // The package's vector keeps its capacity as boards are deleted, so what grew is the history.
        bytesPerStep = (BytesInUse() - before) / (Rounds * StepsPerRound);
        state.ResumeTiming();
    }
    PerStep(state);
    state.counters["bytes_per_step"] = bytesPerStep;
}
BENCHMARK(BM_DoSteps)->Unit(benchmark::kMillisecond);

void BM_UndoSteps(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PackageDocument document = ChangedDocument();
        state.ResumeTiming();
        while (document.Undo()) { }
    }
    PerStep(state);
}
BENCHMARK(BM_UndoSteps)->Unit(benchmark::kMillisecond);

void BM_RedoSteps(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PackageDocument document = ChangedDocument();
        while (document.Undo()) { }
        state.ResumeTiming();
        while (document.Redo()) { }
    }
    PerStep(state);
}
BENCHMARK(BM_RedoSteps)->Unit(benchmark::kMillisecond);

// The baseline: one copy of the package, what a snapshot history would pay per step.
void BM_CopyWholePackage(benchmark::State& state)
{
    const Package package = GeneratedPackage(Boards);
    double bytes = 0;
    for (auto _ : state) {
        const double before = BytesInUse();
        Package copy = package;
        benchmark::DoNotOptimize(copy);
        bytes = BytesInUse() - before;
    }
    state.counters["bytes_per_copy"] = bytes;
}
BENCHMARK(BM_CopyWholePackage)->Unit(benchmark::kMillisecond);

}  // namespace
