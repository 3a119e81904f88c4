// Step of the normalization for the list entries: each entry keeps what its record object
// knows and takes every other bit from the default image.
#include <algorithm>
#include <cstring>

#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "model/NormalizeSteps.h"
#include "model/RecordCodecs.h"
#include "model/datCh.h"

using namespace MemMap;

namespace {

struct ByteRange {
    int offset;
    int length;
};

// Loads entry i, overwrites the given bytes of the entry from the defaults, stores it. The
// record is not read back: nothing looks at it afterwards.
void Reassert(uint8_t* p, const uint8_t* defaults, uint32_t kind, int i,
              std::initializer_list<ByteRange> ranges)
{
    datCh record(p);
    record.LoadRecord(kind, i);
    for (const ByteRange& r : ranges)
        std::memcpy(p + r.offset, defaults + r.offset, r.length);
    EncodeListEntry(record);
}

// Decode bounds two percent either side of a tone, rounded.
uint16_t Bound(uint16_t tone, double factor)
{
    return static_cast<uint16_t>(std::min(factor * tone + 0.5, 65535.0));
}

// A channel's scan-list membership and marks sit in shared tables that storing its record
// would only write back unchanged, so each channel goes through its own bytes alone. One record
// serves every slot: decoding a channel's bytes sets every field that encoding them reads.
void NormalizeChannels(uint8_t* p, const uint8_t* defaults, ModelType m)
{
    FromDefaults d(p, defaults);
    datCh record(p);
    record.kind = ChannelKindOf(m);
    for (int i = 0; i < ChannelSlots; ++i) {
        const int main = ChannelTable + ChannelRecordSize * i;
        const int ext = ExtensionTable + ExtensionSize * i;
        record.index = i;
        DecodeChannelBytes(record);
        d.Bytes(main, ChannelRecordSize);
        d.Bytes(ext, ExtensionSize);
        std::memset(p + main, 0, 8);
        if (record.inUse)
            EncodeChannelBytes(record);

        d.Bits(main + 20, 0x80);
        if (IsLmrLike(m)) {
            d.Bits(ext + 0, 0x40);
            d.Bits(ext + 1, 0x08);
            d.Bits(ext + 2, 0xF1);
            d.Bits(ext + 6, 0xCF);
            d.Bytes(ext + 7);
            d.Bytes(ext + 9);
            SetField(p[ext + 2], 2, 3, record.channel.rxCodeMask != 0 ? 3 : 0);
        }
        if (m != ModelType::VeltPmr) {
            SetBit(p[ext + 3], 3, false);
        } else if (!GetBit(p[ext + 3], 3)) {
            SetBit(p[ext + 3], 2, false);
        } else {
            SetBit(p[ext + 10], 7, true);
            d.Bytes(ext + 9);
            d.Bits(ext + 6, 0xC0);
        }
    }
}

void NormalizeDecodeTable(uint8_t* p, const uint8_t* defaults, ModelType m)
{
    FromDefaults d(p, defaults);
    const uint32_t kind = HasFiveTone(m) ? RecordKind::RxCode : RecordKind::TwoTone;
    datCh record(p);
    for (int i = 0; i < KindInfo(kind).entries; ++i) {
        const int entry = DecodeTable + DecodeEntrySize * i;
        record.LoadRecord(kind, i);
        d.Bytes(entry, DecodeEntrySize);
        if (m == ModelType::Lmr) {
            datTwoTone& t = record.twoTone;
            t.low1 = Bound(t.frequency1, 0.98);
            t.high1 = Bound(t.frequency1, 1.02);
            t.low2 = Bound(t.frequency2, 0.98);
            t.high2 = Bound(t.frequency2, 1.02);
        }
        EncodeListEntry(record);
        d.Bits(entry + 14, 0x08);
        if (m == ModelType::Lmr) {
            d.Bytes(entry + 12);
            d.Bits(entry + 14, 0xC0);
            d.Bits(entry + 15, 0x40);
            d.Bits(entry + 16, 0x80);
        }
    }
}

void NormalizeTxCodes(uint8_t* p, const uint8_t* defaults, ModelType m)
{
    FromDefaults d(p, defaults);
    for (int i = 0; i < KindInfo(RecordKind::TxCode).entries; ++i) {
        if (HasFiveTone(m))
            Reassert(p, defaults, RecordKind::TxCode, i,
                     {{TxCodeDigits + 4 * i, 4}, {TxCodes + 10 * i, 10}});
        else
            d.Bits(TxCodes + 10 * i + 9, 0x10);
    }
}

void NormalizeMskTables(uint8_t* p, const uint8_t* defaults)
{
    FromDefaults d(p, defaults);
    for (int i = 0; i < 8; ++i) {
        const int group = MskGroups + 16 * i;
        d.Bytes(group + 10, 2);
        d.Bits(group + 12, 0xF8);
        d.Bits(group + 13, 0xF8);
        d.Bits(group + 14, 0x80);
    }
    for (int i = 0; i < 32; ++i)
        d.Bits(MskCalls + 10 * i + 9, 0xC0);
    for (int i = 0; i < 24; ++i)
        d.Bits(MskStatusRx + 12 * i + 8, 0x40);
}

} // namespace

void NormalizeListEntries(uint8_t* p, const uint8_t* defaults, ModelType m)
{
    for (int i = 0; i < KindInfo(RecordKind::TonePair).entries; ++i)
        Reassert(p, defaults, RecordKind::TonePair, i, {{TonePairs + 4 * i, 4}});
    for (int i = 0; i < KindInfo(RecordKind::ScanList).entries; ++i)
        Reassert(p, defaults, RecordKind::ScanList, i, {{ScanLists + ScanListSize * i + 8, 10}});
    for (int i = 0; i < KindInfo(RecordKind::Dtmf).entries; ++i)
        Reassert(p, defaults, RecordKind::Dtmf, i, {{DtmfMemories + 21 * i, 21}});
    NormalizeChannels(p, defaults, m);
    NormalizeDecodeTable(p, defaults, m);
    NormalizeTxCodes(p, defaults, m);
    if (m == ModelType::VeltPmr)
        NormalizeMskTables(p, defaults);
}
