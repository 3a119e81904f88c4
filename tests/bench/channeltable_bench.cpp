// A document of 240 channels, 30 to a bank, each with its own frequency, tone, power and name,
// written as a channel table and read back into its document, replacing every channel. The
// goal is under 100 ms for each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/ChannelImport.h"
#include "core/ChannelTable.h"
#include "core/CsvText.h"
#include "core/DocumentImages.h"
#include "model/BankQueries.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"

namespace {

// This is the model type passed to the image builders, packing and export alike.
constexpr int Lmr = 0;
// Equal sizes let the eight banks cover every slot, so no channel falls outside a bank.
constexpr int BankSlots = MemMap::ChannelSlots / MemMap::Banks;
// Index i gets 241 MHz + i × 12.5 kHz, so index 239 sits at 243.9875 MHz and no two channels share
// a frequency.
constexpr int FirstFrequency = 241'000'000;
constexpr int ChannelStep = 12'500;
// Tone and power cycle by index modulo these counts, so neighbouring channels differ in each
// field.
constexpr int ToneChoices = 40;
constexpr int PowerSettings = 4;

void SetChannel(cmcEeprom& image, int index)
{
    // The record is loaded, changed and stored back, so fields not set here keep what the defaults
    // gave them.
    datCh channel(image.Data());
    channel.LoadRecord(RecordKind::ChannelLmr, index);
    channel.inUse = true;
    channel.rxFrequency = channel.txFrequency = FirstFrequency + index * ChannelStep;
    channel.rxTone = {datTone::On, static_cast<std::uint16_t>(index % ToneChoices), 0};
    channel.channel.rfPower = static_cast<std::uint8_t>(index % PowerSettings);
    const std::string name = "CH" + std::to_string(index);
    // The name field is filled with blanks first, then the text is copied without a terminator and
    // cut to the field's width.
    std::memset(channel.name, ' ', sizeof channel.name);
    std::memcpy(channel.name, name.data(), std::min(name.size(), sizeof channel.name));
    channel.StoreRecord();
}

void FullDocument(DocumentImages& document)
{
    document.modelType = Lmr;
    BuildInitialImage(document.defaults, Lmr);
    UnpackDefaults(document.defaults);
    ResetFromDefaults(document);
    for (int bank = 0; bank < MemMap::Banks; ++bank)
        SetBankSize(document.current.Data(), bank, BankSlots);
    for (int index = 0; index < MemMap::ChannelSlots; ++index)
        SetChannel(document.current, index);
    // Packing runs once, after every record is stored.
    Pack(document.current, Lmr);
}

void BM_ExportChannels(benchmark::State& state)
{
    MessageCapture messages;
    CellTestBench bench;
    DocumentImages document;
    FullDocument(document);
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = ChannelCsv(document.current, Lmr, CsvComma).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ImportChannels(benchmark::State& state)
{
    MessageCapture messages;
    CellTestBench bench;
    DocumentImages document;
    FullDocument(document);
    // The table is parsed once, outside the loop, so only the import's planning is timed.
    const CsvTable table = ReadCsv(ChannelCsv(document.current, Lmr, CsvComma));
    int channels = 0;
    bool errors = false;
    for (auto _ : state) {
        const ChannelImport import = PlanChannelImport(document, table, {});
        channels = import.channels;
        // The counters report the last run. Errors should stay false for a table the export itself
        // produced.
        errors = import.HasErrors();
    }
    state.counters["channels"] = channels;
    state.counters["errors"] = errors;
}

BENCHMARK(BM_ExportChannels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportChannels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
