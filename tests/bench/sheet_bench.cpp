// Building a single-bank sheet of 240 channels (252 rows × 35 columns, ten rows above the
// channel loop) from its overlay and showing it in a 1280 × 1024 window. Run on the offscreen
// platform:
//   QT_QPA_PLATFORM=offscreen build/bin/sheet_bench
#include <benchmark/benchmark.h>

#include "model/MemoryMap.h"
#include "support/ui/BankSheetSample.h"
#include "support/ui/QtBenchmarkMain.h"
#include "support/ui/SheetBench.h"

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;

void BM_BuildAndShowBankSheet(benchmark::State& state)
{
    const BankSheetOverlay overlay;
    SheetBench bench(overlay.Lines());
    bench.SetBanks({MemMap::ChannelSlots});
    bench.window.resize(ScreenWidth, ScreenHeight);
    for (auto _ : state) {
        cuiSheet& sheet = bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 0");
        sheet.Grid().viewport()->repaint();
        state.counters["rows"] = sheet.Grid().RowCount();
    }
}

BENCHMARK(BM_BuildAndShowBankSheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
