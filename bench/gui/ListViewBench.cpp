// The board list view with packages of 10, 1,000 and 10,000 boards.
//
//   BM_ResidentMemory   runs first, in a fresh process: the resident memory (VmRSS) of the
//                       process once it holds a package of 10,000 boards and both views, with
//                       the list drawn at its last board ("rss_mb")
//   BM_FullRedraw       DrawBoardList, then painting what the list window shows
//   BM_ScrolledFrame    the scroll bar moved to another row, then painting the window
//   BM_SelectBoard      a press selecting another board, then painting the two names
//   BM_LongNamesFrame   the caption fitted and the list painted with names of 20 and 20 million
//                       characters
//   BM_OpenFileToDrawnList  the editor's open: a package file of 10,000 or 100,000 boards read,
//                       opened in the document and the list drawn and painted at its first board
//   BM_RuleMarksFrame   100,000 boards that keep to the rules, every tenth broken (10) or none (0),
//                       the window scrolled to the middle painted: the marks' share of a frame
//   BM_ReadPackageFile / BM_OpenDocument  100,000 such boards read from their file, and opened
//                       in the document, which checks every board once
//   BM_CheckEveryBoard  that check alone: its share of the open
// Equal times across the sizes mean the view's cost does not grow with the package.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "core/document/PackageDocument.h"
#include "core/model/BoardVerdict.h"
#include "core/packagefile/PackageFile.h"
#include "gui/views/BoardEditorView.h"
#include "gui/views/BoardListView.h"
#include "gui/widgets/ListScrollBar.h"
#include "gui/views/DocumentSignals.h"
#include "support/GeneratedPackage.h"

namespace {

// A package of `boards` boards shown in a list view inside a main-window-sized host.
struct ListFixture {
    PackageDocument document;
    DocumentSignals notices{document};
    LanguageCode language;
    QWidget window;
    BoardListView* view;
    QWidget* list;
    QImage frame;

    explicit ListFixture(int boards) : ListFixture(GeneratedPackage(boards)) { }
    explicit ListFixture(Package package) : view(new BoardListView(&window, notices, language))
    {
        const int boards = static_cast<int>(package.boards.size());
        document.Open(std::move(package), {});
        document.Select(boards - 1);
        window.resize(850, 600);
        view->UpdateListScroll();
        list = view->findChild<QWidget*>("ImLista");
        frame = QImage(list->size(), QImage::Format_RGB32);
    }
    void Paint(const QRegion& region = {})
    {
        list->render(&frame, QPoint(), region);
        benchmark::DoNotOptimize(frame.constBits());
    }
};

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

void BM_ResidentMemory(benchmark::State& state)
{
    auto fixture = std::make_unique<ListFixture>(10000);
    BoardEditorView editor(&fixture->window, fixture->notices, fixture->language);
    fixture->document.BeginEditingBoard(9999);
    fixture->Paint();
    for (auto _ : state)
        fixture->Paint();
    state.counters["rss_mb"] = static_cast<double>(ResidentKilobytes()) / 1024.0;
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FullRedraw(benchmark::State& state)
{
    ListFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        fixture.view->UpdateListScroll();
        fixture.Paint();
    }
}
BENCHMARK(BM_FullRedraw)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ScrolledFrame(benchmark::State& state)
{
    ListFixture fixture(static_cast<int>(state.range(0)));
    ListScrollBar* bar = fixture.view->ScrollBar();
    int position = 0;
    for (auto _ : state) {
        position = position >= bar->maximum() ? 0 : position + 1;
        bar->SetPosition(position);
        fixture.Paint();
    }
}
BENCHMARK(BM_ScrolledFrame)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SelectBoard(benchmark::State& state)
{
    ListFixture fixture(static_cast<int>(state.range(0)));
    const int top = -fixture.view->ListTop();
    // Two boards of the rows in view, chosen in turn by a press on each.
    const QPoint boards[] = {QPoint(30, 20), QPoint(300, 180)};
    int turn = 0;
    for (auto _ : state) {
        const QPoint at = boards[turn ^= 1];
        fixture.document.Select(fixture.view->BoardAtPoint(at.x(), at.y() + top));
        fixture.Paint(QRegion(0, 130, 433, 18) + QRegion(0, 290, 433, 18));
    }
}
BENCHMARK(BM_SelectBoard)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Six boards whose names, the package's name and its author are `range(0)` characters long:
// the caption line fitted again and the list painted, as a view switch and a selection do.
// Equal times for 1,000 and 20,000,000 characters mean drawing does not grow with a name past
// what can show; 20 characters, which need no shortening, are the floor.
void BM_LongNamesFrame(benchmark::State& state)
{
    ListFixture fixture(6);
    Package package = fixture.document.Contents();
    const std::string name(static_cast<std::size_t>(state.range(0)), 'W');
    package.name = package.author = name;
    for (Board& board : package.boards)
        board.name = name;
    fixture.document.Open(std::move(package), {});
    for (auto _ : state) {
        fixture.view->RefreshCaptions();
        fixture.Paint();
    }
}
BENCHMARK(BM_LongNamesFrame)->Arg(20)->Arg(1000)->Arg(20'000'000)->Unit(benchmark::kMicrosecond);

// Boards that keep to the rules, each row of one colour, the colours turning with the index; every
// `breakEvery`-th board (none for 0) has one cell of another colour, which breaks them.
Package RowBoards(int boards, int breakEvery)
{
    Package package{"Autor pakietu", "Pakiet testowy", {}};
    package.boards.resize(static_cast<std::size_t>(boards));
    for (int i = 0; i < boards; ++i) {
        Board& board = package.boards[static_cast<std::size_t>(i)];
        board.name = "Plansza " + std::to_string(i);
        for (int x = 1; x <= BoardSide; ++x)
            for (int y = 1; y <= BoardSide; ++y)
                board.cells[CellIndex(x, y)] = static_cast<CellCode>((y + i) % BoardSide + 1);
        if (breakEvery > 0 && i % breakEvery == 0)
            board.cells[CellIndex(5, 5)] = static_cast<CellCode>((i + 1) % BoardSide + 1);
    }
    return package;
}

void BM_RuleMarksFrame(benchmark::State& state)
{
    ListFixture fixture(RowBoards(100000, static_cast<int>(state.range(0))));
    ListScrollBar* bar = fixture.view->ScrollBar();
    const int middle = bar->maximum() / 2;
    int step = 0;
    for (auto _ : state) {
        // Three rows in turn, so that each frame shows boards with marks in other places.
        bar->SetPosition(middle + (step = (step + 1) % 3));
        fixture.Paint();
    }
    state.counters["marked"] = fixture.document.RuleBreakingCount();
}
BENCHMARK(BM_RuleMarksFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

// The package files the open benchmark reads, written once, removed when the run ends.
class PackageFiles {
public:
    ~PackageFiles()
    {
        for (const auto& [boards, path] : paths_)
            std::filesystem::remove(path);
    }
    const std::filesystem::path& Of(int boards)
    {
        auto found = paths_.find(boards);
        if (found == paths_.end()) {
            const auto path = std::filesystem::temp_directory_path()
                / ("bench_open_" + std::to_string(boards) + "_" + std::to_string(std::random_device{}()) + ".dat");
            SavePackageFile(path, GeneratedPackage(boards));
            found = paths_.emplace(boards, path).first;
        }
        return found->second;
    }

private:
    std::map<int, std::filesystem::path> paths_;
};

PackageFiles& BenchFiles()
{
    static PackageFiles files;
    return files;
}

void BM_OpenFileToDrawnList(benchmark::State& state)
{
    const std::filesystem::path& path = BenchFiles().Of(static_cast<int>(state.range(0)));
    ListFixture fixture(1);
    for (auto _ : state) {
        PackageLoad load = LoadPackageFile(path);
        if (!load.package) {
            state.SkipWithError("load failed");
            break;
        }
        fixture.document.Open(std::move(*load.package), path);
        fixture.Paint();
    }
}
BENCHMARK(BM_OpenFileToDrawnList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

const std::filesystem::path& RowBoardsFile()
{
    static const struct File {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("bench_rows_" + std::to_string(std::random_device{}()) + ".dat");
        File() { SavePackageFile(path, RowBoards(100000, 10)); }
        ~File() { std::filesystem::remove(path); }
    } file;
    return file.path;
}

void BM_ReadPackageFile(benchmark::State& state)
{
    for (auto _ : state) {
        PackageLoad load = LoadPackageFile(RowBoardsFile());
        if (!load.package) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(load.package->boards.data());
    }
}
BENCHMARK(BM_ReadPackageFile)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state)
{
    const Package package = RowBoards(100000, 10);
    PackageDocument document;
    for (auto _ : state) {
        state.PauseTiming();
        Package copy = package;
        state.ResumeTiming();
        document.Open(std::move(copy), {});
    }
    state.counters["marked"] = document.RuleBreakingCount();
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

// The part of the open that checks every board, as the document does.
void BM_CheckEveryBoard(benchmark::State& state)
{
    const Package package = RowBoards(100000, 10);
    for (auto _ : state) {
        int breaking = 0;
        for (const Board& board : package.boards)
            breaking += PassesCheck(board.cells) ? 0 : 1;
        benchmark::DoNotOptimize(breaking);
    }
}
BENCHMARK(BM_CheckEveryBoard)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
