/*
 * Brings an image into a consistent state in a fixed order. After a load it first unpacks the
 * image and applies the load fixups; then the header summaries, the settings flags and the list
 * entries are recomputed; before a save or send the result is packed. One FromDefaults over the
 * image and the default image copies whole bytes, or masked bits, from the defaults at the same
 * offsets. The header step reads channel, scan-list and DTMF records through datCh and writes
 * their positions into summary bytes. The settings step derives flag bits from the key assignments
 * and texts.
 */
#include "model/NormalizeImage.h"

#include <algorithm>
#include <initializer_list>

#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/ImagePacking.h"
#include "model/LoadFixups.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "model/NormalizeSteps.h"
#include "model/RecordCodecs.h"
#include "model/cmcEeprom.h"
#include "model/datCh.h"

using namespace MemMap;

namespace {

// Passed as the count of the header's first-channel walk; PickChannel also stops at ChannelSlots.
constexpr int HeaderChannelSlots = 160;  // the first-channel walk never looks further

// True when any of the KeyCount assignment bytes equals one of the given codes; an empty list
// gives false.
bool AnyKey(const uint8_t* image, std::initializer_list<int> values)
{
    return std::any_of(image + KeyAssignments, image + KeyAssignments + KeyCount, [&](uint8_t key) {
        return std::find(values.begin(), values.end(), key) != values.end();
    });
}

// A length of 0 counts as all spaces.
bool AllSpaces(const uint8_t* text, int length)
{
    return std::all_of(text, text + length, [](uint8_t c) { return c == ' '; });
}

// The slot a walk over count channel slots from first picks, as a position from first: the
// first slot in use with its channel-inhibit flag clear (or, with anyInUse, the first slot in
// use at all), else the first slot in use; -1 when no slot is in use. The walk ends at the last
// channel slot whatever the count. Both flags sit in the channel's own bytes.
int PickChannel(uint8_t* image, uint32_t kind, int first, int count, bool anyInUse)
{
    // One record serves the whole walk: the kind is set once and only the index changes per slot.
    datCh record(image);
    record.kind = kind;
    int picked = -1;
    for (int pos = 0; pos < count && first + pos < ChannelSlots; ++pos) {
        record.index = first + pos;
        DecodeChannelBytes(record);
        if (!record.inUse)
            continue;
        // Slots 0 unused, 1 in use but inhibited, 2 in use and clear: the result is 2, or 1 with
        // anyInUse.
        if (picked < 0)
            picked = pos;
        if (anyInUse || !(record.inhibit & datCh::ChannelInhibit))
            return pos;
    }
    return picked;
}

void NormalizeHeader(uint8_t* p, FromDefaults& d, ModelType m)
{
    d.Bytes(HeaderModelCode, 2);
    d.Bytes(HeaderFormat, HeaderFormatLength);
    d.Bytes(HeaderVariant, HeaderVariantLength);
    d.Bytes(HeaderSignature, HeaderBlockLength);
    d.Bytes(HeaderSummary, 2);

    const uint32_t kind = ChannelKindOf(m);
    // Bit 2 of WalkFlags lets an inhibited channel be the first channel; with no channel in use,
    // FirstChannel keeps its value.
    const int first = PickChannel(p, kind, 0, HeaderChannelSlots, GetBit(p[WalkFlags], 2));
    if (first >= 0)
        p[FirstChannel] = static_cast<uint8_t>(first);

    datCh record(p);
    // The first scan list with a nonzero scan type; when there is none, FirstScanList is not
    // written.
    d.Bytes(ScanSummary, 2);
    for (int i = 0; i < KindInfo(RecordKind::ScanList).entries; ++i) {
        record.LoadRecord(RecordKind::ScanList, i);
        if (record.scanList.scanType != 0) {
            p[FirstScanList] = static_cast<uint8_t>(i);
            break;
        }
    }
    // Reset from the defaults before the search, so with no DTMF entry holding digits it keeps the
    // default's value.
    d.Bytes(FirstDtmf);
    for (int i = 0; i < KindInfo(RecordKind::Dtmf).entries; ++i) {
        record.LoadRecord(RecordKind::Dtmf, i);
        if (record.dtmf.digitCount != 0) {
            p[FirstDtmf] = static_cast<uint8_t>(i);
            break;
        }
    }

    d.Bits(WalkFlags, 0xE8);
    d.Bytes(WalkOptions);
    d.Bytes(HeaderTrailer);

    // A position within the bank, not a slot number; 0 when the bank has no slot in use.
    for (int b = 0; b < Banks; ++b) {
        const int pos = PickChannel(p, kind, BankFirst(p, b), BankSize(p, b), false);
        p[BankFirstChannels + b] = static_cast<uint8_t>(std::max(pos, 0));
    }
    if (m == ModelType::RIva446)
        d.Bytes(PriorityA, 2);
}

void NormalizeKeyFlags(uint8_t* p, FromDefaults& d, ModelType m)
{
    d.Bits(ScramblerFlags, 0x04);
    d.Bits(KeyDisplayFlags, 0x20);
    d.Bytes(ModelFlags, ModelFlagsLength);
    if (IsLmrLike(m))
        d.Bits(KeyDisplayFlags, 0x03);

    d.Bits(KeyFunctionFlags, 0x04);
    if (IsLmrLike(m))
        d.Bits(KeyFunctionFlags, 0x02);
    // Bit 0 is set exactly when some key holds NoKeyFunction, and cleared otherwise.
    SetBit(p[KeyFunctionFlags], 0, AnyKey(p, {NoKeyFunction}));
    SetBit(p[ScramblerPort], 2, AnyKey(p, {73}));

    if (IsLmrLike(m))
        d.Bits(ExpansionFlags, 0x40);
    d.Bits(ExpansionFlags, 0x01);

    const unsigned s = GetField(p[ScramblerPort], 0, 3);
    uint8_t& f = p[HighLowFlags];
    // Bits 1 to 3 each follow their own pair of key codes; code 73 also sets the bit whose index
    // 0, 1 or 2 the scrambler field selects.
    SetBit(f, 1, AnyKey(p, {48, 51}) || (s == 0 && AnyKey(p, {73})));
    SetBit(f, 2, AnyKey(p, {49, 52}) || (s == 1 && AnyKey(p, {73})));
    SetBit(f, 3, AnyKey(p, {50, 53}) || (s == 2 && AnyKey(p, {73})));
    // Bits 5 to 7 survive only where bits 1 to 3 are set: with bit 2 clear, bit 6 is cleared.
    SetBit(f, 5, GetBit(f, 5) && GetBit(f, 1));
    SetBit(f, 6, GetBit(f, 6) && GetBit(f, 2));
    SetBit(f, 7, GetBit(f, 7) && GetBit(f, 3));
}

void NormalizeKeptPair(uint8_t* p, FromDefaults& d)
{
    uint8_t& flags = p[KeptFlags];
    // Bit 3 is read before it is taken from the defaults below. Clear: the pair is saved to the
    // copies, and bits 5 and 4 record which values are nonzero. Set: the values marked in bits 5
    // and 4 are restored from the copies.
    if (!GetBit(flags, 3)) {
        p[KeptFirstCopy] = p[KeptFirst];
        p[KeptSecondCopy] = p[KeptSecond];
        SetBit(flags, 5, p[KeptFirst] != 0);
        SetBit(flags, 4, p[KeptSecond] != 0);
        SetField(flags, 6, 3, 0);
    } else {
        if (GetBit(flags, 5))
            p[KeptFirst] = p[KeptFirstCopy];
        if (GetBit(flags, 4))
            p[KeptSecond] = p[KeptSecondCopy];
    }
    d.Bits(KeptFlags, 0x08);
}

// Banks from the first one that reaches past the 240 slots on become empty.
void ClampBankSizes(uint8_t* p)
{
    int total = 0;
    for (int b = 0; b < Banks; ++b) {
        // The total keeps the size of a cleared bank, so every later bank is cleared too: with 240
        // slots, sizes 100, 100, 50, 30 become 100, 100, 0, 0.
        total += BankSize(p, b);
        if (total > ChannelSlots)
            SetBankSize(p, b, 0);
    }
}

void NormalizeSettings(uint8_t* p, FromDefaults& d, ModelType m)
{
    if (p[NonZeroSetting] == 0)
        d.Bytes(NonZeroSetting);

    d.Bytes(SignallingBlock, SignallingWordLength);
    d.Bits(SignallingFlags, 0xCF);
    // A zero options byte takes the whole signalling block and the options from the defaults.
    if (p[SignallingOptions] == 0) {
        d.Bytes(SignallingBlock, SignallingBlockLength);
        d.Bytes(SignallingOptions, SignallingOptionsLength);
    }

    NormalizeKeyFlags(p, d, m);

    if (m != ModelType::VeltPmr)
        d.Bits(TextFlags, 0xC0);
    // Bit 5 is set when the opening text holds any non-space character.
    SetBit(p[TextFlags], 5, !AllSpaces(p + OpeningText, TextLength));
    SetBit(p[EmergencyFlags], 7, !AllSpaces(p + EmergencyText, TextLength));

    if (IsLmrLike(m)) {
        d.Bits(LmrFlags, 0x80);
        d.Bits(BandwidthFlags, 0x10);
        d.Bytes(LmrSetting1);
        d.Bytes(LmrSetting2);
    } else {
        d.Bytes(PmrSetting);
    }

    NormalizeKeptPair(p, d);
    ClampBankSizes(p);
    d.Bits(FixedFlags, 0x80);

    // Characters outside printable ASCII 32 to 126 become spaces.
    for (int i = 0; i < CommentLength; ++i) {
        uint8_t& c = p[CommentTexts + i];
        if (c < 32 || c > 126)
            c = ' ';
    }
}

} // namespace

NormalizeResult NormalizeImage(cmcEeprom& image, const cmcEeprom& defaults, int modelType,
                               NormalizeMode mode)
{
    // A short image is left untouched: fine after a load, an overflow before a save or send.
    if (image.Size() < cmcEeprom::ImageSize || defaults.Size() < cmcEeprom::ImageSize)
        return mode == NormalizeMode::AfterLoad ? NormalizeResult::Done : NormalizeResult::PoolOverflow;
    const ModelType m = ModelOf(modelType);
    uint8_t* p = image.Data();
    FromDefaults d(p, defaults.Data());

    if (mode == NormalizeMode::AfterLoad) {
        Unpack(image);
        FixKeyAssignments(p);
        FixDecodeBells(p);
    }
    NormalizeHeader(p, d, m);
    NormalizeSettings(p, d, m);
    NormalizeListEntries(p, defaults.Data(), m);

    bool overflow = false;
    // Pack returns true when the packed data does not fit.
    if (mode != NormalizeMode::AfterLoad)
        overflow = Pack(image, static_cast<int>(m));
    // After packing: the pool keeps the values these bytes had before.
    p[DataGeneration] = 1;
    d.Bytes(DataGenerationNext);
    return overflow ? NormalizeResult::PoolOverflow : NormalizeResult::Done;
}
