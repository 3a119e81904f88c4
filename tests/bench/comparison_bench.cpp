// Two full images of 240 channels in eight banks compared setting by setting: once identical
// (every page read twice), once with every channel's frequency and name changed (every channel
// row differing), once with a channel inserted at the front of the first bank (every later
// channel shifted, matched by content). The goal is under 100 ms for a comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/ImageComparison.h"
#include "model/BankQueries.h"
#include "model/CellFamilies.h"
#include "model/EntryShifts.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "support/CellTestBench.h"
#include "support/FullBanks.h"
#include "support/MessageCapture.h"

namespace {

constexpr int Lmr = 0;
using fullbanks::ChannelStep;
using fullbanks::FirstFrequency;
using fullbanks::FullImage;
using fullbanks::SetChannel;

enum Case { Identical, EveryChannelChanged, ChannelInserted };

void BM_CompareFullImages(benchmark::State& state)
{
    MessageCapture messages;
    CellTestBench bench;
    cmcEeprom first;
    cmcEeprom second;
    FullImage(first, 0);
    switch (state.range(0)) {
    case EveryChannelChanged:
        FullImage(second, 1000);
        break;
    case ChannelInserted: {
        FullImage(second, 0);
        cmcEeprom blank;
        FullImage(blank, 0);
        InsertEntry(second.Data(), blank.Data(), RecordKind::ChannelLmr, 0, MemMap::ChannelSlots);
        SetChannel(second, 0, FirstFrequency - ChannelStep, "NEW");
        break;
    }
    default:
        FullImage(second, 0);
        break;
    }
    std::size_t rows = 0;
    for (auto _ : state)
        rows = CompareImages(first, second, Lmr).size();
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_CompareFullImages)
    ->Arg(Identical)
    ->Arg(EveryChannelChanged)
    ->Arg(ChannelInserted)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
