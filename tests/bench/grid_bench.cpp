// Painting a full single-bank channel sheet (241 rows × 35 columns of bound cells, each asking
// the cell handler for its text) in a 1280 × 1024 grid: a full repaint, the repaint after one
// cell changed, and scrolling by one page. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bin/grid_bench
// The counter `cells` is how many cells one repaint drew.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "support/CellTestBench.h"
#include "support/ui/ChannelSheetSample.h"
#include "support/ui/QtBenchmarkMain.h"

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;

struct Fixture {
    Fixture()
    {
        grid.resize(ScreenWidth, ScreenHeight);
        grid.show();
        QApplication::processEvents();
    }

    CellTestBench cells;
    cuiGrid grid;
    std::unique_ptr<SampleSheet> sheet = MakeChannelSheet(grid);
};

void Report(benchmark::State& state, const SampleSheet& sheet, std::size_t paintedBefore, std::int64_t runs)
{
    state.counters["cells"] = static_cast<double>(sheet.painted.size() - paintedBefore) / static_cast<double>(runs);
}

void BM_FullRepaint(benchmark::State& state)
{
    Fixture f;
    const std::size_t before = f.sheet->painted.size();
    for (auto _ : state)
        f.grid.viewport()->repaint();
    Report(state, *f.sheet, before, state.iterations());
}

void BM_OneCellChanged(benchmark::State& state)
{
    Fixture f;
    const std::size_t before = f.sheet->painted.size();
    for (auto _ : state) {
        f.grid.InvalidateCell(5, 7);
        QApplication::processEvents();
    }
    Report(state, *f.sheet, before, state.iterations());
}

void BM_ScrollOnePage(benchmark::State& state)
{
    Fixture f;
    const std::size_t before = f.sheet->painted.size();
    bool down = true;
    for (auto _ : state) {
        const int page = f.grid.VisibleRowCount();
        f.grid.SetTopRow(f.grid.TopRow() + (down ? page : -page));
        QApplication::processEvents();
        down = !down;
    }
    Report(state, *f.sheet, before, state.iterations());
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneCellChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
