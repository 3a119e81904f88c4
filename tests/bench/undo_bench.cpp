// Undo and redo of the document: a step that changes all 240 channels (as pasting 240 rows
// does) recorded, undone and redone, the goal being under 16 ms each; naming such a step; and
// the memory 1,000 single-cell edits keep.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "core/DocumentChanges.h"
#include "core/StepNames.h"
#include "model/BankQueries.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"

namespace {

constexpr int Lmr = 0;
constexpr int BankSlots = MemMap::ChannelSlots / MemMap::Banks;
constexpr int FirstFrequency = 440'000'000;
constexpr int ChannelStep = 12'500;
constexpr int SingleEdits = 1000;

// Every slot in use, 30 channels to a bank; `offset` shifts the frequencies and names.
void FullImage(cmcEeprom& image, int offset)
{
    for (int index = 0; index < MemMap::ChannelSlots; ++index) {
        datCh channel(image.Data());
        channel.LoadRecord(RecordKind::ChannelLmr, index);
        channel.inUse = true;
        channel.rxFrequency = channel.txFrequency = FirstFrequency + (index + offset) * ChannelStep;
        const std::string name = "CH" + std::to_string(index + offset);
        std::memset(channel.name, ' ', sizeof channel.name);
        std::memcpy(channel.name, name.data(), std::min(name.size(), sizeof channel.name));
        channel.StoreRecord();
    }
}

void StartImage(cmcEeprom& image)
{
    BuildInitialImage(image, Lmr);
    UnpackDefaults(image);
    for (int bank = 0; bank < MemMap::Banks; ++bank)
        SetBankSize(image.Data(), bank, BankSlots);
    FullImage(image, 0);
}

StepPlace Unnamed(const cmcEeprom&, const cmcEeprom&) { return {}; }

// Every channel rewritten as one step, then undone and redone: the time of one undo or redo.
void BM_UndoRedoOf240Rows(benchmark::State& state)
{
    cmcEeprom image;
    StartImage(image);
    DocumentChanges changes(image, Unnamed);
    FullImage(image, 1000);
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
    StartImage(image);
    DocumentChanges changes(image, Unnamed);
    int offset = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FullImage(image, offset += 1000);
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
    StartImage(before);
    StartImage(after);
    FullImage(after, 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(NameStep(before, after, Lmr));
}
BENCHMARK(BM_NameOf240RowStep)->Unit(benchmark::kMillisecond);

// What 1,000 single-cell edits (a byte each, as a typed option is) keep.
void BM_ThousandSingleCellEdits(benchmark::State& state)
{
    cmcEeprom image;
    StartImage(image);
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
