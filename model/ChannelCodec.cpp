// The memory-channel record: a 22-byte main record and a 14-byte extension per slot. Only the
// bits of the listed fields are written; the radio keeps other settings in the rest.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "model/RecordCodecs.h"
#include "model/ToneCodec.h"
#include "model/datCh.h"

using namespace MemMap;

namespace {

// Bit 31 of the receive and transmit frequency words carries that word's inhibit flag; the lower
// 31 bits hold the frequency.
constexpr uint32_t InhibitBit = 0x8000'0000u;

// Main record bytes.
enum Main { RxFreq = 0, TxFreq = 4, RxTone = 8, TxTone = 10, Name = 12, Options = 20, ScanNo = 21 };

// Pmr and VeltPmr channels carry 5-tone fields and a 2-bit auto reset; the others a 2-tone code
// and a 10-code receive mask.
bool IsPmrKind(uint32_t kind)
{
    return kind == RecordKind::ChannelPmr || kind == RecordKind::ChannelVeltPmr;
}

int32_t ClampFrequency(int64_t hz)
{
    // Clamping before the cast keeps negative or oversized values out of the record: a value above
    // MaxFrequency becomes MaxFrequency, a negative one 0.
    return static_cast<int32_t>(std::clamp<int64_t>(hz, 0, MaxFrequency));
}

uint8_t* MainOf(const datCh& r)
{
    // Slots lie ChannelRecordSize bytes apart from ChannelTable; index is not checked here, so the
    // caller must keep it within the table.
    return r.Image() + ChannelTable + ChannelRecordSize * r.index;
}

uint8_t* ExtOf(const datCh& r)
{
    return r.Image() + ExtensionTable + ExtensionSize * r.index;
}

uint8_t* ScanMapOf(const datCh& r, int list)
{
    // Each scan list has its own membership bitmap, addressed by channel index.
    return r.Image() + ScanMemberMaps + ScanMemberMapSize * list;
}

bool NameIsBlank(const uint8_t (&name)[8])
{
    // Only eight spaces count as blank; any other byte, zero included, makes a name.
    return std::all_of(std::begin(name), std::end(name), [](uint8_t c) { return c == ' '; });
}

void DecodeMain(datCh& r, const uint8_t* m)
{
    const uint32_t rx = GetLong(m, RxFreq);
    const uint32_t tx = GetLong(m, TxFreq);
    // The inhibit flags are read before masking, so a slot can be inhibited while its frequency
    // reads as 0.
    r.inhibit = static_cast<uint8_t>((rx & InhibitBit ? datCh::ChannelInhibit : 0) |
                                     (tx & InhibitBit ? datCh::TransmitInhibit : 0));
    r.rxFrequency = ClampFrequency(rx & ~InhibitBit);
    r.txFrequency = ClampFrequency(tx & ~InhibitBit);
    // Use depends on the receive frequency alone: 0 Hz marks an empty slot, whatever the transmit
    // word holds.
    r.inUse = r.rxFrequency != 0;
    r.rxTone = DecodeTone(m + RxTone);
    r.txTone = DecodeTone(m + TxTone);
    // The raw name bytes are copied as they are, with no terminator added.
    std::memcpy(r.name, m + Name, sizeof r.name);

    auto& c = r.channel;
    c.digitalSignalling = static_cast<uint8_t>(GetField(m[Options], 0, 3));
    // The two-bit bandwidth is split across the options byte, with bit 3 as its high bit and bit 6
    // as its low bit: bit 3 set and bit 6 clear read as 2.
    c.bandwidth = static_cast<uint8_t>(GetBit(m[Options], 3) << 1 | GetBit(m[Options], 6));
    c.freeFrequency = GetBit(m[Options], 4);
    c.scanListNumber = m[ScanNo];
}

void EncodeMain(const datCh& r, uint8_t* m)
{
    // Frequencies are written only for a slot in use with a positive receive frequency; otherwise
    // both words become 0, apart from the inhibit bits, which are still written.
    const bool inUse = r.inUse && r.rxFrequency > 0;
    const uint32_t rx = inUse ? static_cast<uint32_t>(ClampFrequency(r.rxFrequency)) : 0;
    const uint32_t tx = inUse ? static_cast<uint32_t>(ClampFrequency(r.txFrequency)) : 0;
    SetLong(m, RxFreq, rx | (r.inhibit & datCh::ChannelInhibit ? InhibitBit : 0));
    SetLong(m, TxFreq, tx | (r.inhibit & datCh::TransmitInhibit ? InhibitBit : 0));
    EncodeTone(m + RxTone, r.rxTone);
    EncodeTone(m + TxTone, r.txTone);
    std::memcpy(m + Name, r.name, sizeof r.name);

    const auto& c = r.channel;
    SetField(m[Options], 0, 3, c.digitalSignalling);
    SetBit(m[Options], 3, (c.bandwidth >> 1) & 1);
    SetBit(m[Options], 6, c.bandwidth & 1);
    SetBit(m[Options], 4, c.freeFrequency);
    // Bit 5 is not a record field: it is derived from the name and set whenever the name holds
    // anything but spaces.
    SetBit(m[Options], 5, !NameIsBlank(r.name));
    m[ScanNo] = c.scanListNumber;
}

void DecodeExtension(datCh& r, const uint8_t* e)
{
    auto& c = r.channel;
    c.powerSave = GetBit(e[0], 7);
    // Monitor is gathered from three bytes: e[0] bit 6 gives its bit 0, e[1] bit 3 its bit 1, and
    // the field of e[2] at 4 its upper bits; EncodeExtension splits it back the same way.
    c.monitor = static_cast<uint8_t>(GetBit(e[0], 6) | GetBit(e[1], 3) << 1 | GetField(e[2], 4, 3) << 2);
    c.scanListSelect = GetBit(e[0], 5);
    c.timeOutTimer = GetBit(e[0], 4);
    c.lockout = static_cast<uint8_t>(GetField(e[0], 2, 3));
    c.rfPower = static_cast<uint8_t>(GetField(e[0], 0, 3));

    c.log = static_cast<uint8_t>(GetField(e[1], 4, 15));
    c.tightSquelch = GetBit(e[1], 2);
    c.scanIncrement = GetBit(e[1], 1);
    c.channelMute = GetBit(e[1], 0);

    c.selectiveCall = static_cast<uint8_t>(GetField(e[2], 6, 3));
    c.call = GetBit(e[2], 3);
    c.ptt = GetBit(e[2], 2);
    // Pmr kinds keep two auto-reset bits, the high one in bit 0 and the low one in bit 1; other
    // kinds keep only bit 1, so a value of 2 written on such a channel reads back as 0.
    c.autoReset = static_cast<uint8_t>(IsPmrKind(r.kind) ? GetBit(e[2], 0) << 1 | GetBit(e[2], 1)
                                                         : GetBit(e[2], 1));

    // Signalling log joins e[3] bit 7 as its low bit and e[4] bit 5 as its high bit.
    c.signallingLog = static_cast<uint8_t>(GetBit(e[3], 7) | GetBit(e[4], 5) << 1);
    c.scramblerMode = static_cast<uint8_t>(GetField(e[3], 5, 3));
    c.compander = GetBit(e[3], 4);
    // Kinds other than VeltPmr leave the MSK fields as the record already held them, and encoding
    // leaves their bits in the image alone.
    if (r.kind == RecordKind::ChannelVeltPmr) {
        c.mskSignalling = GetBit(e[3], 3);
        c.mskRepeaterNotUsed = GetBit(e[3], 2);
        c.mskSendStatus = GetBit(e[3], 1);
    }
    c.autoChannelScan = GetBit(e[3], 0);

    c.emergencySignalling = static_cast<uint8_t>(GetField(e[4], 6, 3));
    // The high bit of decode signalling is in e[4] bit 4, but its low bit is far off in e[12] bit
    // 4.
    c.decodeSignalling = static_cast<uint8_t>(GetBit(e[4], 4) << 1 | GetBit(e[12], 4));
    c.mdcSystem = static_cast<uint8_t>(GetField(e[4], 0, 15));
    c.scramblerCode = e[5];

    if (IsPmrKind(r.kind)) {
        c.ownCodePosition = static_cast<uint8_t>(GetField(e[6], 6, 3));
        c.fiveToneFormat = static_cast<uint8_t>(GetField(e[6], 0, 15));
        c.repeaterCode = static_cast<uint8_t>(GetField(e[7], 0, 0x7F));
        c.repeaterLong = GetBit(e[7], 7);
        c.stationCode = static_cast<uint8_t>(GetField(e[8], 0, 0x7F));
        c.stationLong = GetBit(e[8], 7);
        c.idCode = static_cast<uint8_t>(GetField(e[9], 0, 0x7F));
        c.idLong = GetBit(e[9], 7);
        c.rxCodeMask = e[10];
    } else {
        // These channels have no 5-tone signalling: the record shows its neutral values.
        c.stationCode = 1;
        c.twoToneCode = e[8];
        // Other kinds keep a ten-bit receive mask in the top of the word at byte 10; the shift
        // drops the low six bits, which encoding preserves.
        c.rxCodeMask = static_cast<uint16_t>(GetWord(e, 10) >> 6);
    }
}

void EncodeExtension(const datCh& r, uint8_t* e)
{
    const auto& c = r.channel;
    SetBit(e[0], 7, c.powerSave);
    SetBit(e[0], 6, c.monitor & 1);
    SetBit(e[0], 5, c.scanListSelect);
    SetBit(e[0], 4, c.timeOutTimer);
    SetField(e[0], 2, 3, c.lockout);
    SetField(e[0], 0, 3, c.rfPower);

    SetField(e[1], 4, 15, c.log);
    SetBit(e[1], 3, (c.monitor >> 1) & 1);
    SetBit(e[1], 2, c.tightSquelch);
    SetBit(e[1], 1, c.scanIncrement);
    SetBit(e[1], 0, c.channelMute);

    SetField(e[2], 6, 3, c.selectiveCall);
    SetField(e[2], 4, 3, c.monitor >> 2);
    SetBit(e[2], 3, c.call);
    SetBit(e[2], 2, c.ptt);
    if (IsPmrKind(r.kind)) {
        SetBit(e[2], 0, (c.autoReset >> 1) & 1);
        SetBit(e[2], 1, c.autoReset & 1);
    } else {
        SetBit(e[2], 1, c.autoReset & 1);
    }

    SetBit(e[3], 7, c.signallingLog & 1);
    SetField(e[3], 5, 3, c.scramblerMode);
    SetBit(e[3], 4, c.compander);
    if (r.kind == RecordKind::ChannelVeltPmr) {
        SetBit(e[3], 3, c.mskSignalling);
        SetBit(e[3], 2, c.mskRepeaterNotUsed);
        SetBit(e[3], 1, c.mskSendStatus);
    }
    SetBit(e[3], 0, c.autoChannelScan);

    SetField(e[4], 6, 3, c.emergencySignalling);
    SetBit(e[4], 5, (c.signallingLog >> 1) & 1);
    SetBit(e[4], 4, (c.decodeSignalling >> 1) & 1);
    SetField(e[4], 0, 15, c.mdcSystem);
    SetBit(e[12], 4, c.decodeSignalling & 1);
    e[5] = c.scramblerCode;

    if (IsPmrKind(r.kind)) {
        SetField(e[6], 6, 3, c.ownCodePosition);
        SetField(e[6], 0, 15, c.fiveToneFormat);
        // Each 5-tone code byte holds the code in bits 0 to 6 and the long-tone flag in bit 7; a
        // code above 0x7F is cut, so 0x85 is stored as 0x05.
        e[7] = static_cast<uint8_t>((c.repeaterLong ? 0x80 : 0) | (c.repeaterCode & 0x7F));
        e[8] = static_cast<uint8_t>((c.stationLong ? 0x80 : 0) | (c.stationCode & 0x7F));
        e[9] = static_cast<uint8_t>((c.idLong ? 0x80 : 0) | (c.idCode & 0x7F));
        e[10] = static_cast<uint8_t>(c.rxCodeMask);
        e[11] = 0;
    } else {
        // Neutral 5-tone values: format 0, repeater and ID codes 0 without long tones.
        SetField(e[6], 0, 15, 0);
        e[7] = 0;
        // On other kinds byte 8 holds the 2-tone code instead of the station code.
        e[8] = c.twoToneCode;
        e[9] = 0;
        // Only the top ten bits change: the mask is cut to 0x3FF and shifted up by 6, and the low
        // six bits keep their value. For mask 0x3FF and an old word of 0x0012, the new word is
        // 0xFFD2.
        SetWord(e, 10, static_cast<uint16_t>((c.rxCodeMask & 0x3FF) << 6 | (GetWord(e, 10) & 0x3F)));
    }
}

void DecodeMembership(datCh& r)
{
    uint16_t members = 0;
    for (int list = 0; list < ScanMemberLists; ++list)
        if (GetMapBit(ScanMapOf(r, list), r.index))
            members |= static_cast<uint16_t>(0x8000u >> list);
    r.channel.scanMembership = members;
}

void EncodeMembership(const datCh& r)
{
    // Each list's bit for this channel is written, whether set or cleared, so the membership is
    // rewritten in full.
    for (int list = 0; list < ScanMemberLists; ++list)
        SetMapBit(ScanMapOf(r, list), r.index, (r.channel.scanMembership & (0x8000u >> list)) != 0);
}

void DecodeMarks(datCh& r)
{
    const uint8_t* image = r.Image();
    uint8_t marks = 0;
    // Each priority marker is one index byte in the image; a record carries the mark only when its
    // own index matches that byte.
    if (r.index == image[PriorityA])
        marks |= datCh::PriorityA;
    if (r.index == image[PriorityB])
        marks |= datCh::PriorityB;
    // While the emergency-assigned bit is clear, the record is marked as not assigned and no
    // channel counts as the emergency channel, whatever the index byte says.
    if (!GetBit(image[EmergencyFlags], EmergencyAssignedBit))
        marks |= datCh::EmergencyNotAssigned;
    else if (r.index == image[EmergencyChannel])
        marks |= datCh::Emergency;
    // Trunking belongs to the bank, so every channel of one bank reads the same mark.
    if (BankFlag(image, BankOfIndex(image, r.index)))
        marks |= datCh::BankTrunking;
    r.marks = marks;
}

// Clear marks leave the special channels to whichever channel holds them.
void EncodeMarks(const datCh& r)
{
    uint8_t* image = r.Image();
    // Markers store the index as one byte, so they can only name indices 0 to 255.
    const auto index = static_cast<uint8_t>(r.index);
    if (r.marks & datCh::PriorityA)
        image[PriorityA] = index;
    if (r.marks & datCh::PriorityB)
        image[PriorityB] = index;
    if (r.marks & datCh::Emergency)
        image[EmergencyChannel] = index;
    // Unlike the priority and emergency markers, the emergency-assigned bit and the bank flag are
    // always written from the record, so encoding one channel sets them for the whole image and
    // for its bank.
    SetBit(image[EmergencyFlags], EmergencyAssignedBit, !(r.marks & datCh::EmergencyNotAssigned));
    SetBankFlag(image, BankOfIndex(image, r.index), (r.marks & datCh::BankTrunking) != 0);
}

} // namespace

void DecodeChannelBytes(datCh& record)
{
    // This touches only the channel's own main and extension bytes; DecodeChannel adds the scan
    // maps and the image-wide marks.
    DecodeMain(record, MainOf(record));
    DecodeExtension(record, ExtOf(record));
}

void EncodeChannelBytes(const datCh& record)
{
    EncodeMain(record, MainOf(record));
    EncodeExtension(record, ExtOf(record));
}

void DecodeChannel(datCh& record)
{
    DecodeChannelBytes(record);
    DecodeMembership(record);
    DecodeMarks(record);
}

void EncodeChannel(const datCh& record)
{
    EncodeChannelBytes(record);
    EncodeMembership(record);
    // EncodeMarks runs last: a record carrying PriorityA, for example, moves that marker to its
    // own index.
    EncodeMarks(record);
}
