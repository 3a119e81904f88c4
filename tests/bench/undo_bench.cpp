// Undo and redo of the document: a step that changes all 240 channels (as pasting 240 rows
// does) recorded, undone and redone, the goal being under 16 ms each; naming such a step; and
// the memory 1,000 single-cell edits keep.
#include <benchmark/benchmark.h>

#include "core/DocumentChanges.h"
#include "core/StepNames.h"
#include "model/MemoryMap.h"
#include "support/CellTestBench.h"
#include "support/FullBanks.h"
#include "support/MessageCapture.h"

namespace {

constexpr int Lmr = 0;
constexpr int SingleEdits = 1000;
// A step that rewrites every channel: their frequencies and names shifted this far.
constexpr int Shifted = 1000;

StepPlace Unnamed(const cmcEeprom&, const cmcEeprom&, const ActedCell&) { return {}; }

// Every channel rewritten as one step, then undone and redone: the time of one undo or redo.
void BM_UndoRedoOf240Rows(benchmark::State& state)
{
    cmcEeprom image;
    fullbanks::FullImage(image, 0);
    DocumentChanges changes(image, Unnamed);
    fullbanks::FillChannels(image, Shifted);
    changes.Commit();
    for (auto _ : state) {
        changes.Undo();
        changes.Redo();
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["kept_bytes"] = static_cast<double>(changes.KeptBytes());
}
BENCHMARK(BM_UndoRedoOf240Rows)->Unit(benchmark::kMillisecond);

// Recording such a step at the end of the action.
void BM_CommitOf240Rows(benchmark::State& state)
{
    cmcEeprom image;
    fullbanks::FullImage(image, 0);
    DocumentChanges changes(image, Unnamed);
    int offset = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fullbanks::FillChannels(image, offset += Shifted);
        state.ResumeTiming();
        changes.Commit();
    }
}
BENCHMARK(BM_CommitOf240Rows)->Unit(benchmark::kMillisecond);

// The name the Edit menu shows for it, made once per step by comparing the images.
void BM_NameOf240RowStep(benchmark::State& state)
{
    MessageCapture messages;
    CellTestBench bench;
    cmcEeprom before;
    cmcEeprom after;
    fullbanks::FullImage(before, 0);
    fullbanks::FullImage(after, 0);
    fullbanks::FillChannels(after, Shifted);
    for (auto _ : state)
        benchmark::DoNotOptimize(NameStep(before, after, Lmr));
}
BENCHMARK(BM_NameOf240RowStep)->Unit(benchmark::kMillisecond);

// What 1,000 single-cell edits (a byte each, as a typed option is) keep.
void BM_ThousandSingleCellEdits(benchmark::State& state)
{
    cmcEeprom image;
    fullbanks::FullImage(image, 0);
    std::size_t kept = 0;
    for (auto _ : state) {
        DocumentChanges changes(image, Unnamed);
        for (int edit = 0; edit < SingleEdits; ++edit) {
            const int address = MemMap::ChannelTable + (edit % MemMap::ChannelSlots) * MemMap::ChannelRecordSize;
            image.SetByte(address, static_cast<std::uint8_t>(image.GetByte(address) + 1));
            changes.Commit();
        }
        kept = changes.KeptBytes();
    }
    state.counters["kept_bytes"] = static_cast<double>(kept);
    state.counters["bytes_per_edit"] = static_cast<double>(kept) / SingleEdits;
}
BENCHMARK(BM_ThousandSingleCellEdits)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
