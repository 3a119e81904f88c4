// Fleet writes through the clone tool itself: one radio alone, then eight at once, each test
// radio behind a pseudo-terminal paced at the real line speed (38400 baud for the data). Reports
// the time of each run, the eight radios' time as a multiple of the one radio's, and the
// largest resident memory the tool reached.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/FactoryFiles.h"
#include "support/PtyRadioLink.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

namespace {

constexpr int RIva446 = 3;
constexpr double KilobytesPerMegabyte = 1024.0;

struct LinkedRadio {
    TestRadio radio;
    PtyRadioLink link{radio, true};
};

// The time of the one-radio run, for the ratio of the fleet run after it.
double singleSeconds = 0;

void BM_FleetWrite(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TempFolder home;
    TempFolder files;
    const std::string file = files / "fleet.icf";
    SaveFactoryFile(file, RIva446);
    for (auto _ : state) {
        std::vector<std::unique_ptr<LinkedRadio>> radios;
        std::string ports;
        for (int i = 0; i < count; ++i) {
            radios.push_back(std::make_unique<LinkedRadio>());
            ports += (i == 0 ? "" : ",") + radios.back()->link.Path();
        }
        const auto start = std::chrono::steady_clock::now();
        const ToolResult result = RunTool("rt5064n-clone", {"write", "--ports", ports, "--fast", "--yes", file}, home.Path());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (result.status != 0) {
            std::printf("%s%s", result.out.c_str(), result.err.c_str());
            state.SkipWithError("the fleet write failed");
            break;
        }
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const double peakMb = static_cast<double>(usage.ru_maxrss) / KilobytesPerMegabyte;
        if (count == 1)
            singleSeconds = seconds;
        state.counters["seconds"] = seconds;
        state.counters["peak_mb"] = peakMb;
        std::printf("%d radio(s) written at once: %.2f s", count, seconds);
        if (count > 1 && singleSeconds > 0) {
            state.counters["ratio_to_one"] = seconds / singleSeconds;
            std::printf(", %.3f x one radio alone", seconds / singleSeconds);
        }
        std::printf("; the tool's largest resident memory so far %.1f MB\n", peakMb);
    }
}

// One radio first: the fleet's ratio needs its time, and the largest memory so far is then the
// fleet's own.
BENCHMARK(BM_FleetWrite)->Arg(1)->Arg(8)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// One paced radio written without and with the backup read before the write: what the backup
// adds to a write.
void BM_WriteBackupShare(benchmark::State& state)
{
    TempFolder home;
    TempFolder files;
    const std::string file = files / "one.icf";
    SaveFactoryFile(file, RIva446);
    for (auto _ : state) {
        double seconds[2] = {};
        for (const bool backup : {false, true}) {
            LinkedRadio radio;
            std::vector<std::string> arguments = {"write", "--port", radio.link.Path(), "--fast", "--yes", file};
            if (!backup)
                arguments.push_back("--no-backup");
            const auto start = std::chrono::steady_clock::now();
            const ToolResult result = RunTool("rt5064n-clone", arguments, home.Path());
            seconds[backup] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (result.status != 0) {
                state.SkipWithError("the write failed");
                return;
            }
        }
        state.SetIterationTime(seconds[1]);
        state.counters["write_s"] = seconds[0];
        state.counters["backup_and_write_s"] = seconds[1];
        std::printf("write alone %.2f s, backup read and write %.2f s (the backup adds %.2f s)\n", seconds[0],
                    seconds[1], seconds[1] - seconds[0]);
    }
}

BENCHMARK(BM_WriteBackupShare)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
