// Loading and saving generated packages of 100, 1,000 and 10,000 boards.
//
// Compare, at each size:
//   BM_LoadPackage          our whole load: the bytes taken over, parsed in place, every value
//                           deciphered, the model filled
//   BM_PugixmlParse         pugixml parsing the same bytes, nothing else (the peer)
//   BM_ParseOnly            our XML reader alone
//   BM_DecipherOnly         DecipherField over the same file's 3 + 11 n values alone
//   BM_WritePackage         the file text in memory; BM_SavePackageFile adds the safe save
// The "per_board" counter is the time per board, so equal values across sizes mean linear.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <malloc.h>
#include <pugixml.hpp>
#include <unistd.h>

#include "core/xml/XmlDocument.h"
#include "core/packagefile/PackageFile.h"
#include "core/cipher/FieldCipher.h"
#include "support/GeneratedPackage.h"

namespace {

// Every benchmark here allocates megabytes per iteration. Left to itself, the C library hands
// such blocks back to the system on every free and faults fresh pages in on the next
// allocation, or stops doing so once an earlier benchmark has freed a large enough block, so
// a benchmark's figure would depend on which ones ran before it (pugixml alone runs three
// times slower than after our load). Keeping freed memory in the process puts every
// benchmark, ours and the peer, in the same steady state whatever the order or filter.
const bool SteadyAllocator = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest the C library accepts
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    return true;
}();

const std::string& FileBytes(int boards)
{
    static std::map<int, std::string> files;
    auto found = files.find(boards);
    if (found == files.end())
        found = files.emplace(boards, PackageFileText(GeneratedPackage(boards))).first;
    return found->second;
}

void PerBoard(benchmark::State& state)
{
    const auto boards = static_cast<double>(state.range(0));
    state.counters["per_board"] =
        benchmark::Counter(boards, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(FileBytes(static_cast<int>(state.range(0))).size()));
}

void BM_LoadPackage(benchmark::State& state)
{
    const std::string& bytes = FileBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The copy stands for reading the file: the reader keeps the bytes and parses them in place.
        const PackageLoad load = LoadPackageFromBytes(std::string(bytes));
        if (!load.package)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(load.package->boards.size());
    }
    PerBoard(state);
}

void BM_PugixmlParse(benchmark::State& state)
{
    const std::string& bytes = FileBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_buffer(bytes.data(), bytes.size()))
            state.SkipWithError("pugixml failed");
        benchmark::DoNotOptimize(document.first_child());
    }
    PerBoard(state);
}

void BM_ParseOnly(benchmark::State& state)
{
    const std::string& bytes = FileBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const XmlDocument document{std::string(bytes)};
        benchmark::DoNotOptimize(document.Root().ChildCount());
    }
    PerBoard(state);
}

// The stored values of a file, in document order.
std::vector<std::string> StoredValues(const std::string& file)
{
    std::vector<std::string> values;
    for (std::size_t open = file.find("=<"); open != std::string::npos; open = file.find("=<", open + 1)) {
        const std::size_t start = file.rfind('>', open) + 1;
        values.push_back(file.substr(start, open + 1 - start));
    }
    return values;
}

void BM_DecipherOnly(benchmark::State& state)
{
    const std::vector<std::string> values = StoredValues(FileBytes(static_cast<int>(state.range(0))));
    if (values.size() != static_cast<std::size_t>(3 + 11 * state.range(0)))
        state.SkipWithError("unexpected number of values");
    for (auto _ : state)
        for (const std::string& value : values)
            benchmark::DoNotOptimize(DecipherField(value));
    PerBoard(state);
}

void BM_WritePackage(benchmark::State& state)
{
    const Package package = GeneratedPackage(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PackageFileText(package));
    PerBoard(state);
}

void BM_SavePackageFile(benchmark::State& state)
{
    const Package package = GeneratedPackage(static_cast<int>(state.range(0)));
    const auto path = std::filesystem::temp_directory_path() / ("bench_package_" + std::to_string(::getpid()) + ".dat");
    for (auto _ : state)
        if (!SavePackageFile(path, package))
            state.SkipWithError("save failed");
    std::filesystem::remove(path);
    PerBoard(state);
}

#define PACKAGE_SIZES ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_LoadPackage) PACKAGE_SIZES;
BENCHMARK(BM_PugixmlParse) PACKAGE_SIZES;
BENCHMARK(BM_ParseOnly) PACKAGE_SIZES;
BENCHMARK(BM_DecipherOnly) PACKAGE_SIZES;
BENCHMARK(BM_WritePackage) PACKAGE_SIZES;
BENCHMARK(BM_SavePackageFile) PACKAGE_SIZES;

}  // namespace
