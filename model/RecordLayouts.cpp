// The layouts of the record kinds other than memory channels. Offsets inside an entry are those
// of its own record; bits not named here belong to settings the program does not edit.
#include <algorithm>
#include <cstring>

#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "model/RecordCodecs.h"
#include "model/ToneCodec.h"
#include "model/datCh.h"

using namespace MemMap;

namespace {

// Beep and alert values of 100 and above keep their hundred in a separate bit.
constexpr int HundredStep = 100;

// The address of the record's entry in a table of size-byte entries starting at base. For example,
// index 3 of 21-byte entries lies at base + 63.
uint8_t* Entry(const datCh& r, int base, int size)
{
    return r.Image() + base + size * r.index;
}

template <std::size_t N>
void GetText(uint8_t (&text)[N], const uint8_t* source)
{
    // Exactly N bytes are copied, with no terminator added or expected.
    std::memcpy(text, source, N);
}

template <std::size_t N>
void PutText(uint8_t* target, const uint8_t (&text)[N])
{
    std::memcpy(target, text, N);
}

// Digit n of a packed code: high nibble for even n.
uint8_t GetDigit(const uint8_t* bytes, int n)
{
    // Two digits share each byte, the even one in the high nibble. For example, digit 0 is the
    // high nibble of byte 0, and digit 5 is the low nibble of byte 2.
    return static_cast<uint8_t>(GetField(bytes[n / 2], n % 2 ? 0 : 4, 15));
}

void SetDigit(uint8_t* bytes, int n, uint8_t digit)
{
    SetField(bytes[n / 2], n % 2 ? 0 : 4, 15, digit);
}

uint8_t SplitHundred(uint8_t value, bool& hundred)
{
    // For example, 107 gives 7 with hundred set, and 15 gives 15 with hundred clear.
    hundred = value >= HundredStep;
    return static_cast<uint8_t>(hundred ? value - HundredStep : value);
}

void DecodeUserChar(datCh& r)
{
    // The pattern is the 2-byte word of a 2-byte entry.
    r.userChar.pattern = GetWord(Entry(r, UserChars, 2), 0);
}

void EncodeUserChar(const datCh& r)
{
    SetWord(Entry(r, UserChars, 2), 0, r.userChar.pattern);
}

void DecodeDtmf(datCh& r)
{
    // A 21-byte entry: the name from byte 0, 24 packed digits in bytes 8 to 19, and the digit
    // count in byte 20.
    const uint8_t* e = Entry(r, DtmfMemories, 21);
    GetText(r.name, e);
    for (int n = 0; n < datDtmf::MaxDigits; ++n)
        r.dtmf.digits[n] = GetDigit(e + 8, n);
    // A stored count above 24 reads as 24; encoding clamps it the same way.
    r.dtmf.digitCount = std::min<uint8_t>(e[20], datDtmf::MaxDigits);
}

void EncodeDtmf(const datCh& r)
{
    uint8_t* e = Entry(r, DtmfMemories, 21);
    PutText(e, r.name);
    for (int n = 0; n < datDtmf::MaxDigits; ++n)
        SetDigit(e + 8, n, r.dtmf.digits[n]);
    e[20] = std::min<uint8_t>(r.dtmf.digitCount, datDtmf::MaxDigits);
}

void DecodeScanList(datCh& r)
{
    // The scan-list bytes: flags in byte 8, the display text in bits 5 to 7 of byte 9, and three
    // flags above the scan type's low nibble in byte 10. Byte 11 holds the second cancel bit,
    // bytes 12 and 13 the four modes as nibbles, and bytes 14 to 17 whole channel indexes.
    const uint8_t* e = Entry(r, ScanLists, ScanListSize);
    auto& s = r.scanList;
    GetText(r.name, e);
    s.flagA = GetBit(e[8], 7);
    s.powerSave = GetBit(e[8], 4);
    s.displayText = static_cast<uint8_t>(GetField(e[9], 5, 7));
    s.transmitAction = GetBit(e[10], 6);
    s.talkback = GetBit(e[10], 5);
    s.cancelBit = GetBit(e[10], 4);
    s.scanType = static_cast<uint8_t>(GetField(e[10], 0, 15));
    s.cancelBit2 = GetBit(e[11], 7);
    s.txChannelMode = static_cast<uint8_t>(GetField(e[12], 4, 15));
    s.cancelSelect = static_cast<uint8_t>(GetField(e[12], 0, 15));
    s.priority1Mode = static_cast<uint8_t>(GetField(e[13], 4, 15));
    s.priority2Mode = static_cast<uint8_t>(GetField(e[13], 0, 15));
    s.txChannel = e[14];
    s.cancelChannel = e[15];
    s.priority1Channel = e[16];
    s.priority2Channel = e[17];
}

void EncodeScanList(const datCh& r)
{
    // Only the named bits and bytes are written; the rest of the entry keeps its contents.
    uint8_t* e = Entry(r, ScanLists, ScanListSize);
    const auto& s = r.scanList;
    PutText(e, r.name);
    SetBit(e[8], 7, s.flagA);
    SetBit(e[8], 4, s.powerSave);
    SetField(e[9], 5, 7, s.displayText);
    SetBit(e[10], 6, s.transmitAction);
    SetBit(e[10], 5, s.talkback);
    SetBit(e[10], 4, s.cancelBit);
    SetField(e[10], 0, 15, s.scanType);
    SetBit(e[11], 7, s.cancelBit2);
    SetField(e[12], 4, 15, s.txChannelMode);
    SetField(e[12], 0, 15, s.cancelSelect);
    SetField(e[13], 4, 15, s.priority1Mode);
    SetField(e[13], 0, 15, s.priority2Mode);
    e[14] = s.txChannel;
    e[15] = s.cancelChannel;
    e[16] = s.priority1Channel;
    e[17] = s.priority2Channel;
}

void DecodeTonePair(datCh& r)
{
    // The receive tone is in bytes 0 and 1 and the transmit tone in bytes 2 and 3 of a 4-byte
    // entry. The selection is one bit per index in a separate bitmap.
    const uint8_t* e = Entry(r, TonePairs, 4);
    r.rxTone = DecodeTone(e);
    r.txTone = DecodeTone(e + 2);
    r.tonePair.selected = GetMapBit(r.Image() + TonePairSelection, r.index);
}

void EncodeTonePair(const datCh& r)
{
    uint8_t* e = Entry(r, TonePairs, 4);
    EncodeTone(e, r.rxTone);
    EncodeTone(e + 2, r.txTone);
    SetMapBit(r.Image() + TonePairSelection, r.index, r.tonePair.selected);
}

// Bytes 14 to 16 of a decode-table entry, shared by receive codes and 2-tone codes.
void DecodeDecodeActions(datDecode& d, const uint8_t* e)
{
    d.audioMode = static_cast<uint8_t>(GetField(e[14], 6, 3));
    d.scanAction = static_cast<uint8_t>(GetField(e[14], 4, 3));
    d.specialFunction = GetBit(e[14], 3);
    // The beep's low nibble is in byte 16, and its hundred is in bit 2 of byte 14. For example,
    // nibble 5 with that bit set reads as 105.
    d.beep = static_cast<uint8_t>(GetField(e[16], 0, 15) + (GetBit(e[14], 2) ? HundredStep : 0));
    d.externalOutput = GetBit(e[15], 7);
    d.idDecode = GetBit(e[15], 6);
    d.autoTransmit = GetBit(e[15], 5);
    // The stun value's four bits are spread out: bits 0 and 1 in bits 3 and 4 of byte 15, bit 2 in
    // bit 5 of byte 16, and bit 3 in bit 4 of byte 16. For example, 13 stores 1 in byte 15 and
    // sets both bits of byte 16.
    d.stun = static_cast<uint8_t>(GetField(e[15], 3, 3) | GetBit(e[16], 5) << 2 | GetBit(e[16], 4) << 3);
    d.bell = static_cast<uint8_t>(GetField(e[15], 0, 3));
    d.emergencyCancel = GetBit(e[16], 7);
}

void EncodeDecodeActions(const datDecode& d, uint8_t* e)
{
    bool hundred = false;
    const uint8_t beep = SplitHundred(d.beep, hundred);
    SetField(e[14], 6, 3, d.audioMode);
    SetField(e[14], 4, 3, d.scanAction);
    SetBit(e[14], 3, d.specialFunction);
    SetBit(e[14], 2, hundred);
    SetBit(e[15], 7, d.externalOutput);
    SetBit(e[15], 6, d.idDecode);
    SetBit(e[15], 5, d.autoTransmit);
    // Only stun's low two bits go to byte 15; the upper two follow in byte 16.
    SetField(e[15], 3, 3, d.stun);
    SetField(e[15], 0, 3, d.bell);
    SetBit(e[16], 7, d.emergencyCancel);
    SetBit(e[16], 5, (d.stun >> 2) & 1);
    SetBit(e[16], 4, (d.stun >> 3) & 1);
    SetField(e[16], 0, 15, beep);
}

void DecodeRxCode(datCh& r)
{
    // An 18-byte decode-table entry: eight code digits in bytes 0 to 3, the name from byte 4, the
    // long-tone bits in byte 12, the ABC code in byte 13, and the actions in bytes 14 to 16.
    const uint8_t* e = Entry(r, DecodeTable, 18);
    auto& d = r.decode;
    for (int n = 0; n < datDecode::CodeDigits; ++n)
        d.code[n] = GetDigit(e, n);
    GetText(r.name, e + 4);
    d.longTone = e[12];
    d.abcCode = e[13];
    DecodeDecodeActions(d, e);
}

void EncodeRxCode(const datCh& r)
{
    uint8_t* e = Entry(r, DecodeTable, 18);
    const auto& d = r.decode;
    for (int n = 0; n < datDecode::CodeDigits; ++n)
        SetDigit(e, n, d.code[n]);
    PutText(e + 4, r.name);
    e[12] = d.longTone;
    e[13] = d.abcCode;
    EncodeDecodeActions(d, e);
}

void DecodeTwoTone(datCh& r)
{
    const uint8_t* e = Entry(r, DecodeTable, 18);
    uint8_t* image = r.Image();
    auto& d = r.decode;
    // 2-tone codes share the decode-table entry: byte 0 holds the group call and byte 13 the
    // answer back, read as any non-zero value.
    d.groupCall = e[0];
    GetText(r.name, e + 4);
    d.answerBack = e[13] != 0;
    DecodeDecodeActions(d, e);
    // Entry 0 has no tones, so its twoTone fields are left as they were.
    if (r.index == 0)
        return;
    auto& t = r.twoTone;
    const int i = r.index;
    t.frequency1 = GetWord(image, TwoToneFrequencies + 4 * i);
    t.frequency2 = GetWord(image, TwoToneFrequencies + 4 * i + 2);
    t.low1 = GetWord(image, TwoToneBounds1 + 8 * i);
    t.high1 = GetWord(image, TwoToneBounds1 + 8 * i + 2);
    t.low2 = GetWord(image, TwoToneBounds2 + 8 * i);
    t.high2 = GetWord(image, TwoToneBounds2 + 8 * i + 2);
    t.tolerance1 = image[TwoToneTolerances + 2 * i];
    t.tolerance2 = image[TwoToneTolerances + 2 * i + 1];
    // A code is valid unless the low nibble of byte 8 of its 10-byte entry in the validity table
    // is 0xF. Encoding never writes this.
    t.valid = GetField(image[TwoToneValidity + 10 * i + 8], 0, 15) != 0xF;
}

void EncodeTwoTone(const datCh& r)
{
    uint8_t* e = Entry(r, DecodeTable, 18);
    uint8_t* image = r.Image();
    const auto& d = r.decode;
    e[0] = d.groupCall;
    PutText(e + 4, r.name);
    // Answer back off stores 0. When it is on, a non-zero stored value is kept, and only 0 becomes
    // 1.
    if (!d.answerBack)
        e[13] = 0;
    else if (e[13] == 0)
        e[13] = 1;
    EncodeDecodeActions(d, e);
    if (r.index == 0)
        return;
    const auto& t = r.twoTone;
    const int i = r.index;
    SetWord(image, TwoToneFrequencies + 4 * i, t.frequency1);
    SetWord(image, TwoToneFrequencies + 4 * i + 2, t.frequency2);
    SetWord(image, TwoToneBounds1 + 8 * i, t.low1);
    SetWord(image, TwoToneBounds1 + 8 * i + 2, t.high1);
    SetWord(image, TwoToneBounds2 + 8 * i, t.low2);
    SetWord(image, TwoToneBounds2 + 8 * i + 2, t.high2);
    image[TwoToneTolerances + 2 * i] = t.tolerance1;
    image[TwoToneTolerances + 2 * i + 1] = t.tolerance2;
}

void DecodeTxCode(datCh& r)
{
    // The code digits sit in a table of 4-byte entries, while the name and flags sit in a separate
    // table of 10-byte entries.
    const uint8_t* digits = Entry(r, TxCodeDigits, 4);
    const uint8_t* e = Entry(r, TxCodes, 10);
    auto& t = r.txCode;
    for (int n = 0; n < datTxCode::CodeDigits; ++n)
        t.code[n] = GetDigit(digits, n);
    GetText(r.name, e);
    t.openPositions = static_cast<uint8_t>(GetField(e[8], 1, 0x7F));
    t.update = GetBit(e[8], 0);
    t.abcDecode = GetBit(e[9], 7);
    t.abcAudio = GetBit(e[9], 6);
    // Selectable is stored inverted in bit 4 of byte 9.
    t.selectable = !GetBit(e[9], 4);
}

void EncodeTxCode(const datCh& r)
{
    uint8_t* digits = Entry(r, TxCodeDigits, 4);
    uint8_t* e = Entry(r, TxCodes, 10);
    const auto& t = r.txCode;
    for (int n = 0; n < datTxCode::CodeDigits; ++n)
        SetDigit(digits, n, t.code[n]);
    PutText(e, r.name);
    SetField(e[8], 1, 0x7F, t.openPositions);
    SetBit(e[8], 0, t.update);
    SetBit(e[9], 7, t.abcDecode);
    SetBit(e[9], 6, t.abcAudio);
    SetBit(e[9], 4, !t.selectable);
}

void DecodeUserTone(datCh& r)
{
    // The tone and its bounds are in two tables with the same index: 2-byte tones and 4-byte
    // low/high pairs.
    const uint8_t* bounds = Entry(r, UserToneBounds, 4);
    r.userTone.tone = GetWord(Entry(r, UserTones, 2), 0);
    r.userTone.lowBound = GetWord(bounds, 0);
    r.userTone.highBound = GetWord(bounds, 2);
}

void EncodeUserTone(const datCh& r)
{
    uint8_t* bounds = Entry(r, UserToneBounds, 4);
    SetWord(Entry(r, UserTones, 2), 0, r.userTone.tone);
    SetWord(bounds, 0, r.userTone.lowBound);
    SetWord(bounds, 2, r.userTone.highBound);
}

void DecodeBank(datCh& r)
{
    GetText(r.name, Entry(r, BankNames, 8));
}

void EncodeBank(const datCh& r)
{
    PutText(Entry(r, BankNames, 8), r.name);
}

void DecodeMskGroup(datCh& r)
{
    // A 16-byte entry: the address word at byte 0, the name from byte 2, and the alert's hundred
    // in bit 2 of byte 12 with its nibble in byte 14.
    const uint8_t* e = Entry(r, MskGroups, 16);
    auto& g = r.mskGroup;
    g.address = GetWord(e, 0);
    GetText(r.name, e + 2);
    g.specialFunction = GetBit(e[12], 3);
    g.alert = static_cast<uint8_t>(GetField(e[14], 0, 15) + (GetBit(e[12], 2) ? HundredStep : 0));
    g.bell = static_cast<uint8_t>(GetField(e[13], 0, 3));
}

void EncodeMskGroup(const datCh& r)
{
    uint8_t* e = Entry(r, MskGroups, 16);
    const auto& g = r.mskGroup;
    bool hundred = false;
    const uint8_t alert = SplitHundred(g.alert, hundred);
    SetWord(e, 0, g.address);
    PutText(e + 2, r.name);
    SetBit(e[12], 3, g.specialFunction);
    SetBit(e[12], 2, hundred);
    SetField(e[13], 0, 3, g.bell);
    SetField(e[14], 0, 15, alert);
}

void DecodeMskCall(datCh& r)
{
    const uint8_t* digits = Entry(r, MskCallNumbers, 4);
    const uint8_t* e = Entry(r, MskCalls, 10);
    auto& c = r.mskCall;
    c.number = 0;
    // Four decimal digits, most significant first. For example, digits 0, 4, 2 and 7 give 427. Any
    // digit above 9 makes the whole number NoNumber.
    for (int n = 0; n < 4; ++n) {
        const uint8_t digit = GetDigit(digits, n);
        if (digit > 9) {
            c.number = datMskCall::NoNumber;
            break;
        }
        c.number = static_cast<uint16_t>(c.number * 10 + digit);
    }
    GetText(r.name, e);
    // Open positions take the high nibble of byte 8 and update takes bit 0; selectable is stored
    // inverted in bit 4 of byte 9.
    c.openPositions = static_cast<uint8_t>(GetField(e[8], 4, 15));
    c.update = GetBit(e[8], 0);
    c.selectable = !GetBit(e[9], 4);
}

void EncodeMskCall(const datCh& r)
{
    uint8_t* digits = Entry(r, MskCallNumbers, 4);
    uint8_t* e = Entry(r, MskCalls, 10);
    const auto& c = r.mskCall;
    int number = c.number;
    // The digits are written from the last one back. A number above 9999, NoNumber included,
    // writes 0xF into all four.
    for (int n = 3; n >= 0; --n) {
        SetDigit(digits, n, static_cast<uint8_t>(c.number > 9999 ? 0xF : number % 10));
        number /= 10;
    }
    PutText(e, r.name);
    SetField(e[8], 4, 15, c.openPositions);
    SetBit(e[8], 0, c.update);
    SetBit(e[9], 4, !c.selectable);
}

void DecodeMskStatus(datCh& r)
{
    // The receive and transmit parts sit in separate tables of 12-byte entries: an 8-byte text
    // followed by the flags in byte 8.
    const uint8_t* rx = Entry(r, MskStatusRx, 12);
    const uint8_t* tx = Entry(r, MskStatusTx, 12);
    auto& s = r.mskStatus;
    GetText(s.rxText, rx);
    s.beep = static_cast<uint8_t>(GetField(rx[8], 0, 15));
    s.autoReply = GetBit(rx[8], 6);
    s.horn = GetBit(rx[8], 7);
    GetText(s.txText, tx);
    s.priority = GetBit(tx[8], 0);
    s.selection = GetBit(tx[8], 1);
}

void EncodeMskStatus(const datCh& r)
{
    uint8_t* rx = Entry(r, MskStatusRx, 12);
    uint8_t* tx = Entry(r, MskStatusTx, 12);
    const auto& s = r.mskStatus;
    PutText(rx, s.rxText);
    SetField(rx[8], 0, 15, s.beep);
    SetBit(rx[8], 6, s.autoReply);
    SetBit(rx[8], 7, s.horn);
    PutText(tx, s.txText);
    SetBit(tx[8], 0, s.priority);
    SetBit(tx[8], 1, s.selection);
}

void DecodeShortText(datCh& r)
{
    GetText(r.name, Entry(r, MskShortTexts, 8));
    // Each index has a 2-byte entry in the selection table, and the flag is bit 1 of its first
    // byte.
    r.shortText.selection = GetBit(*Entry(r, MskShortSelection, 2), 1);
}

void EncodeShortText(const datCh& r)
{
    PutText(Entry(r, MskShortTexts, 8), r.name);
    SetBit(*Entry(r, MskShortSelection, 2), 1, r.shortText.selection);
}

void DecodeDigitalStatus(datCh& r)
{
    // The receive and transmit parts sit in separate tables of 20-byte entries: a 16-byte text
    // followed by the flags in byte 16.
    const uint8_t* rx = Entry(r, DigitalStatusRx, 20);
    const uint8_t* tx = Entry(r, DigitalStatusTx, 20);
    auto& s = r.digitalStatus;
    GetText(s.rxText, rx);
    s.beep = static_cast<uint8_t>(GetField(rx[16], 0, 15));
    GetText(s.txText, tx);
    s.selection = GetBit(tx[16], 1);
}

void EncodeDigitalStatus(const datCh& r)
{
    uint8_t* rx = Entry(r, DigitalStatusRx, 20);
    uint8_t* tx = Entry(r, DigitalStatusTx, 20);
    const auto& s = r.digitalStatus;
    PutText(rx, s.rxText);
    SetField(rx[16], 0, 15, s.beep);
    PutText(tx, s.txText);
    SetBit(tx[16], 1, s.selection);
}

void DecodeAlias(datCh& r)
{
    // A 12-byte entry: the name from byte 0, the ID word at byte 8, and the beep type in the low
    // nibble of byte 10.
    const uint8_t* e = Entry(r, Aliases, 12);
    GetText(r.name, e);
    r.alias.id = GetWord(e, 8);
    r.alias.beepType = static_cast<uint8_t>(GetField(e[10], 0, 15));
}

void EncodeAlias(const datCh& r)
{
    uint8_t* e = Entry(r, Aliases, 12);
    PutText(e, r.name);
    SetWord(e, 8, r.alias.id);
    SetField(e[10], 0, 15, r.alias.beepType);
}

struct ListCodec {
    void (*decode)(datCh&);
    void (*encode)(const datCh&);
};

// Indexed by kind; channel kinds and kinds without record data have no list codec.
constexpr ListCodec Codecs[RecordKind::Count] = {
    {}, {}, {}, {}, {},
    {DecodeUserChar, EncodeUserChar},
    {DecodeDtmf, EncodeDtmf},
    {DecodeScanList, EncodeScanList},
    {DecodeTonePair, EncodeTonePair},
    {DecodeRxCode, EncodeRxCode},
    {DecodeTxCode, EncodeTxCode},
    {DecodeUserTone, EncodeUserTone},
    {DecodeTwoTone, EncodeTwoTone},
    {},
    {DecodeBank, EncodeBank},
    {DecodeMskGroup, EncodeMskGroup},
    {DecodeMskCall, EncodeMskCall},
    {DecodeMskStatus, EncodeMskStatus},
    {DecodeShortText, EncodeShortText},
    {DecodeDigitalStatus, EncodeDigitalStatus},
    {DecodeAlias, EncodeAlias},
};

} // namespace

void DecodeListEntry(datCh& record)
{
    // An unknown kind, or one with no list codec, leaves the record and the image unchanged.
    if (record.kind < RecordKind::Count && Codecs[record.kind].decode)
        Codecs[record.kind].decode(record);
}

void EncodeListEntry(const datCh& record)
{
    if (record.kind < RecordKind::Count && Codecs[record.kind].encode)
        Codecs[record.kind].encode(record);
}
