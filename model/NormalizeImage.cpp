#include "model/NormalizeImage.h"

#include <algorithm>
#include <initializer_list>

#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/ImagePacking.h"
#include "model/LoadFixups.h"
#include "model/MemoryMap.h"
#include "model/NormalizeSteps.h"
#include "model/cmcEeprom.h"
#include "model/datCh.h"

namespace {

// Summary bytes of the header.
constexpr int FirstChannel = 0x0291;
constexpr int FirstScanList = 0x0293;
constexpr int FirstDtmf = 0x0294;
constexpr int WalkFlags = 0x0298;        // bit 2: the first channel may be inhibited
constexpr int BankFirstChannels = 0x029A;
constexpr int HeaderChannelSlots = 160;  // the first-channel walk never looks further

// The 32 bytes of key assignments and the flag bytes drawn from them.
constexpr int Keys = 0x9420;
constexpr int KeyCount = 32;

// The kept pair and its copies.
constexpr int KeptFirst = 0xBA01;
constexpr int KeptSecond = 0xBA02;
constexpr int KeptFirstCopy = 0xBA08;
constexpr int KeptSecondCopy = 0xBA09;
constexpr int KeptFlags = 0xBA0A;

constexpr int CommentTexts = 0xBA30;
constexpr int CommentLength = 32;

bool IsLmrLike(int m)
{
    return m == 0 || m == 3;
}

bool AnyKey(const uint8_t* image, std::initializer_list<int> values)
{
    return std::any_of(image + Keys, image + Keys + KeyCount, [&](uint8_t key) {
        return std::find(values.begin(), values.end(), key) != values.end();
    });
}

bool AllSpaces(const uint8_t* text, int length)
{
    return std::all_of(text, text + length, [](uint8_t c) { return c == ' '; });
}

// The slot a walk over count channel slots from first picks, as a position from first: the
// first slot in use with its channel-inhibit flag clear (or, with anyInUse, the first slot in
// use at all), else the first slot in use; -1 when no slot is in use. The walk ends at the last
// channel slot whatever the count.
int PickChannel(uint8_t* image, uint32_t kind, int first, int count, bool anyInUse)
{
    datCh record(image);
    int picked = -1;
    for (int pos = 0; pos < count && first + pos < MemMap::ChannelSlots; ++pos) {
        record.LoadRecord(kind, first + pos);
        if (!record.inUse)
            continue;
        if (picked < 0)
            picked = pos;
        if (anyInUse || !(record.inhibit & datCh::ChannelInhibit))
            return pos;
    }
    return picked;
}

void NormalizeHeader(uint8_t* p, FromDefaults& d, int m)
{
    d.Bytes(0x0100, 2);
    d.Bytes(0x0102, 2);
    d.Bytes(0x0108, 3);
    d.Bytes(0x0200, 12);
    d.Bytes(0x0290, 2);

    const uint32_t kind = ChannelKindOfModel(m);
    const int first = PickChannel(p, kind, 0, HeaderChannelSlots, GetBit(p[WalkFlags], 2));
    if (first >= 0)
        p[FirstChannel] = static_cast<uint8_t>(first);

    datCh record(p);
    d.Bytes(0x0292, 2);
    for (int i = 0; i < KindInfo(RecordKind::ScanList).slots; ++i) {
        record.LoadRecord(RecordKind::ScanList, i);
        if (record.scanList.scanType != 0) {
            p[FirstScanList] = static_cast<uint8_t>(i);
            break;
        }
    }
    d.Bytes(FirstDtmf);
    for (int i = 0; i < KindInfo(RecordKind::Dtmf).slots; ++i) {
        record.LoadRecord(RecordKind::Dtmf, i);
        if (record.dtmf.digitCount != 0) {
            p[FirstDtmf] = static_cast<uint8_t>(i);
            break;
        }
    }

    d.Bits(WalkFlags, 0xE8);
    d.Bytes(0x0299);
    d.Bytes(0x02B8);

    for (int b = 0; b < MemMap::Banks; ++b) {
        const int pos = PickChannel(p, kind, BankFirst(p, b), BankSize(p, b), false);
        p[BankFirstChannels + b] = static_cast<uint8_t>(std::max(pos, 0));
    }
    if (m == 3)
        d.Bytes(MemMap::PriorityA, 2);
}

void NormalizeKeyFlags(uint8_t* p, FromDefaults& d, int m)
{
    d.Bits(0xB9A3, 0x04);
    d.Bits(0xB9BF, 0x20);
    d.Bytes(0xB9FE, 2);
    if (IsLmrLike(m))
        d.Bits(0xB9BF, 0x03);

    d.Bits(0xB9C0, 0x04);
    if (IsLmrLike(m))
        d.Bits(0xB9C0, 0x02);
    SetBit(p[0xB9C0], 0, AnyKey(p, {32}));
    SetBit(p[0xB9ED], 2, AnyKey(p, {73}));

    if (IsLmrLike(m))
        d.Bits(0xB9C1, 0x40);
    d.Bits(0xB9C1, 0x01);

    const unsigned s = GetField(p[0xB9ED], 0, 3);
    uint8_t& f = p[0xB9C4];
    SetBit(f, 1, AnyKey(p, {48, 51}) || (s == 0 && AnyKey(p, {73})));
    SetBit(f, 2, AnyKey(p, {49, 52}) || (s == 1 && AnyKey(p, {73})));
    SetBit(f, 3, AnyKey(p, {50, 53}) || (s == 2 && AnyKey(p, {73})));
    SetBit(f, 5, GetBit(f, 5) && GetBit(f, 1));
    SetBit(f, 6, GetBit(f, 6) && GetBit(f, 2));
    SetBit(f, 7, GetBit(f, 7) && GetBit(f, 3));
}

void NormalizeKeptPair(uint8_t* p, FromDefaults& d)
{
    uint8_t& flags = p[KeptFlags];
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
    for (int b = 0; b < MemMap::Banks; ++b) {
        total += BankSize(p, b);
        if (total > MemMap::ChannelSlots)
            SetBankSize(p, b, 0);
    }
}

void NormalizeSettings(uint8_t* p, FromDefaults& d, int m)
{
    if (p[0xBA0F] == 0)
        d.Bytes(0xBA0F);

    d.Bytes(0x977E, 3);
    d.Bits(0x9781, 0xCF);
    if (p[0xCA74] == 0) {
        d.Bytes(0x977E, 4);
        d.Bytes(0xCA74, 12);
    }

    NormalizeKeyFlags(p, d, m);

    if (m != 2)
        d.Bits(0xB9C2, 0xC0);
    SetBit(p[0xB9C2], 5, !AllSpaces(p + 0xBFB8, 8));
    SetBit(p[MemMap::EmergencyFlags], 7, !AllSpaces(p + 0xBFC0, 8));

    if (IsLmrLike(m)) {
        d.Bits(0xB9C3, 0x80);
        d.Bits(0xBA10, 0x10);
        d.Bytes(0xB9CE);
        d.Bytes(0xB9E0);
    } else {
        d.Bytes(0xB9D2);
    }

    NormalizeKeptPair(p, d);
    ClampBankSizes(p);
    d.Bits(0xBA2E, 0x80);

    for (int i = 0; i < CommentLength; ++i) {
        uint8_t& c = p[CommentTexts + i];
        if (c < 32 || c > 126)
            c = ' ';
    }
}

} // namespace

bool NormalizeImage(cmcEeprom& image, const cmcEeprom& defaults, int modelType, int mode)
{
    if (image.Size() < cmcEeprom::ImageSize || defaults.Size() < cmcEeprom::ImageSize)
        return mode != AfterLoadMode;
    const int m = modelType >= 0 && modelType <= 3 ? modelType : 0;
    uint8_t* p = image.Data();
    FromDefaults d(p, defaults.Data());

    if (mode == AfterLoadMode) {
        Unpack(image);
        FixKeyAssignments(p);
        FixDecodeBells(p);
    }
    NormalizeHeader(p, d, m);
    NormalizeSettings(p, d, m);
    NormalizeListEntries(p, defaults.Data(), m);

    bool overflow = false;
    if (mode == BeforeSaveMode || mode == BeforeSendMode)
        overflow = Pack(image, m);
    // After packing: the pool keeps the values these bytes had before.
    p[0xBFB0] = 1;
    d.Bytes(0xBFB1);
    return overflow;
}
