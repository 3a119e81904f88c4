// Start-up to the main window shown, in one process: the settings, the three overlay stores,
// the controller with the model's initial file, the main window with menu, toolbar, tree and
// top page, shown and exposed. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bin/startup_bench
#include <benchmark/benchmark.h>

#include <QTest>
#include <chrono>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "core/CommandCells.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/DialogQuestions.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/CellBehaviours.h"
#include "model/CellFamilies.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/QtTimerBackend.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramGlobals.h"
#include "support/ui/QtBenchmarkMain.h"

namespace {

// The window side, gone again before the global objects it listens to.
void Start(indEnviron& settings, indMain& controller, DialogQuestions& questions, benchmark::State& state,
           std::chrono::steady_clock::time_point start)
{
    TForm1 window(settings);
    CellBehaviours behaviours;
    AddCellFamilies(behaviours);
    AddCommandCells(behaviours);
    cuiMain shell(controller, settings, window, questions, behaviours);
    shell.BuildUI();
    window.show();
    benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    // Shown: what comes after is tear-down, which the user does not wait for.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_StartUpToWindowShown(benchmark::State& state)
{
    QtTimerBackend timers;
    TempFolder home;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ProgramGlobals globals("startup bench", home.Path());
        Start(globals.settings, *globals.main, globals.questions, state, start);
    }
}

BENCHMARK(BM_StartUpToWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
