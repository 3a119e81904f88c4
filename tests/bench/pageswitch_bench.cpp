// From a node clicked in the navigation tree to the page painted, in the program's main window
// with the help pane shown: a clone file whose bank 0 holds all 240 channels is opened, and each
// run clicks another node first and then the measured one. A run ends when the new page's grid
// has painted and nothing in the window paints any more; the time is that of the last paint.
// The tree waits its change delay before it reports the node; the "NoDelay" runs set it to zero,
// which leaves the time the program itself takes. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bin/pageswitch_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "core/FileCommands.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/BankQueries.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "sheets/ui/cuiGrid.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/QtBenchmarkMain.h"

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
constexpr int ConfiguredDelay = -1; // the tree keeps the delay its overlay gives
constexpr int QuietMs = 150;        // no paint for this long: the window has settled
constexpr char BankPage[] = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";
constexpr char CommonPage[] = "[St_Common]GI_Sheet_Common";
constexpr char OtherPage[] = "[St_Common]GI_Sheet_Emergency";

std::uint32_t FrequencyOf(int k) { return 246'000'000 + 12'500 * (k + 1); }

// The times of the paints in the window since the last Reset, taken by an application filter.
class PaintClock final : public QObject {
public:
    void Reset(const QWidget* grid)
    {
        grid_ = grid;
        clock_.start();
        gridPainted_.reset();
        lastPaint_ = 0;
    }
    // The grid whose first paint counts, once it exists.
    void Watch(const QWidget* grid) { grid_ = grid; }
    std::optional<qint64> GridPainted() const { return gridPainted_; }
    qint64 LastPaint() const { return lastPaint_; }
    qint64 Now() const { return clock_.elapsed(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && clock_.isValid()) {
            lastPaint_ = clock_.elapsed();
            if (grid_ && watched == grid_ && !gridPainted_)
                gridPainted_ = lastPaint_;
        }
        return false;
    }

private:
    QElapsedTimer clock_;
    const QWidget* grid_ = nullptr;
    std::optional<qint64> gridPainted_;
    qint64 lastPaint_ = 0;
};

// The program with the help pane on and the 240-channel file opened.
class PageSwitch {
public:
    PageSwitch()
    {
        program.settings.pHelpView = 1;
        program.Start();
        program.window->resize(ScreenWidth, ScreenHeight);
        OpenFullBank();
        qApp->installEventFilter(&paints_);
    }
    ~PageSwitch() { qApp->removeEventFilter(&paints_); }

    void SetDelay(int milliseconds)
    {
        const int configured = std::atoi(program.lang.Line("GI_Sys_TreeChangeDelay", 0).c_str());
        program.shell->Tree()->SetChangeDelay(milliseconds == ConfiguredDelay ? configured : milliseconds);
    }

    // Clicks the node of `descriptor` and waits for the page painted and the window settled;
    // the milliseconds from the click to the grid's first paint and to the last paint.
    std::pair<qint64, qint64> Open(const std::string& descriptor)
    {
        iuiTree& tree = *program.shell->Tree();
        QTreeWidgetItem* node = tree.FindPage(descriptor);
        if (!node)
            return {-1, -1};
        tree.scrollToItem(node);
        Settle();
        const QPoint where = tree.visualItemRect(node).center();
        paints_.Reset(nullptr);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, where);
        program.WaitUntil([&] {
            cuiSheet* sheet = program.shell->Sheet();
            if (sheet && sheet->Descriptor() == descriptor)
                paints_.Watch(sheet->Grid().viewport());
            return sheet && sheet->Descriptor() == descriptor && paints_.GridPainted() &&
                   paints_.Now() - paints_.LastPaint() >= QuietMs;
        });
        return {*paints_.GridPainted(), paints_.LastPaint()};
    }

    ProgramWindow program;

private:
    // Bank 0 with all 240 channels in use, saved as a clone file and opened as File > Open does.
    void OpenFullBank()
    {
        cmcEeprom& image = program.main->Document().current;
        SetBankSize(image.Data(), 0, MemMap::ChannelSlots);
        for (int k = 0; k < MemMap::ChannelSlots; ++k) {
            datCh record(image.Data());
            record.LoadRecord(ChannelKindOfModel(0), k);
            record.rxFrequency = record.txFrequency = FrequencyOf(k);
            record.inUse = true;
            record.StoreRecord();
        }
        Pack(image, 0);
        const std::string path = program.home / "full bank.icf";
        SaveCloneFile(program.main->Document(), path);
        program.shell->OpenFile(path);
        Settle();
    }
    // Runs the loop until nothing has painted for a while.
    void Settle()
    {
        paints_.Reset(nullptr);
        program.WaitUntil([&] { return paints_.Now() - paints_.LastPaint() >= QuietMs; });
    }

    PaintClock paints_;
};

// Made by the first run, gone before the application.
std::unique_ptr<PageSwitch> program;

PageSwitch& Program()
{
    if (!program)
        program = std::make_unique<PageSwitch>();
    return *program;
}

void BM_TreeClickToPagePainted(benchmark::State& state, const char* page, int delay)
{
    PageSwitch& program = Program();
    program.SetDelay(delay);
    double gridPainted = 0;
    double processorMs = 0;
    for (auto _ : state) {
        program.Open(OtherPage);
        const std::clock_t processorStart = std::clock();
        const auto [grid, last] = program.Open(page);
        if (grid < 0) {
            state.SkipWithError("no tree node for the page");
            break;
        }
        processorMs += 1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        gridPainted += static_cast<double>(grid);
        state.SetIterationTime(static_cast<double>(last) / 1000.0);
    }
    // The processor time of the process from the click to the end of the quiet time after it.
    state.counters["cpu_ms"] = benchmark::Counter(processorMs, benchmark::Counter::kAvgIterations);
    state.counters["grid_painted_ms"] = benchmark::Counter(gridPainted, benchmark::Counter::kAvgIterations);
    program.SetDelay(ConfiguredDelay);
}

// One click per run, several runs: the median is the figure to read.
constexpr int Runs = 7;
BENCHMARK_CAPTURE(BM_TreeClickToPagePainted, Bank240, BankPage, ConfiguredDelay)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Runs);
BENCHMARK_CAPTURE(BM_TreeClickToPagePainted, Bank240NoDelay, BankPage, 0)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Runs);
BENCHMARK_CAPTURE(BM_TreeClickToPagePainted, CommonNoDelay, CommonPage, 0)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Runs);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv, [] { program.reset(); }); }
