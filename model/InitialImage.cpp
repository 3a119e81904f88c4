/*
 * Builds a factory image in the working layout and then packs it. The header, common settings and
 * display texts are written as raw bytes at MemMap offsets. Names, codes and channels go through
 * datCh records that Edit loads, changes and stores one entry at a time. The model type picks the
 * channel kind, whether 5-tone or 2-tone tables are filled, and whether the PMR446 channels and
 * bank are set up. Pack runs last, so the pool, its directory and its header words come from the
 * filled tables.
 */
#include "model/InitialImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/ImageChecks.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "model/cmcEeprom.h"
#include "model/datCh.h"

using namespace MemMap;

namespace {

// PMR446 plan: 16 channels from 446,006,250 in steps of 12,500, so the 16th is 446,006,250 + 15 ×
// 12,500 = 446,193,750.
constexpr int Pmr446Channels = 16;
constexpr int32_t Pmr446First = 446'006'250;
constexpr int32_t Pmr446Step = 12'500;
constexpr uint8_t Pmr446Signalling = 3;

// Pads to length with spaces and truncates longer text, writing no terminator; e.g. "BUSY" in 8
// bytes leaves 4 trailing spaces.
void PutText(uint8_t* at, const char* text, int length)
{
    std::memset(at, ' ', length);
    std::memcpy(at, text, std::min<std::size_t>(std::strlen(text), length));
}

void FillSpaces(uint8_t* at, int length)
{
    std::memset(at, ' ', length);
}

void WriteHeader(uint8_t* p)
{
    SetWord(p, HeaderModelCode, model::ModelCode);
    p[HeaderFormat] = 1;
    std::memcpy(p + HeaderSignature, pool::Signature, sizeof pool::Signature);
    p[HeaderRevision] = model::MapRevision;
    SetWord(p, HeaderModelCopy, model::ModelCode);
    // No priority channel: no index matches a channel.
    p[PriorityA] = 0xFF;
    p[PriorityB] = 0xFF;
    p[RadioBeep] = 0x85;  // beep on, level 5
}

void WriteCommonSettings(uint8_t* p, ModelType m)
{
    // Only the chosen model type's flag is set, which is what ModelTypeOfImage reads back.
    p[ModelFlags] = ModelTypeFlags[static_cast<int>(m)];
    SetWord(p, BeepFrequencies, 8000);      // beep tones 800, 1600 and 2000 Hz
    SetWord(p, BeepFrequencyHigh, 16000);
    SetWord(p, BeepFrequencyHigh2, 20000);
    p[TimeOutTimer] = 60;                   // 60 s
    // Both key tables: no key has a function, which the flags byte tells as well.
    std::memset(p + KeyAssignments, NoKeyFunction, KeyCount);
    SetBit(p[KeyFunctionFlags], 0, true);
    SetWord(p, UserCtcss, 670);             // 67.0 Hz
    FillSpaces(p + CommentTexts, CommentLength);
    FillSpaces(p + OpeningText, DisplayTextsLength);
    p[DataGeneration] = 1;
    p[MskTiming] = 1;                       // NA 1, TAC 0.10
    p[MskTimingTac] = 10;
    p[GpsInterval] = 2;                     // 60 s
    SetWord(p, DigitalTimers, 500);
    // -110 is stored as its two's-complement byte.
    p[DigitalLevel] = static_cast<uint8_t>(-110);
    // Each MDC system gets its own self id counting up from 1; e.g. n = 1 gets 0x0002.
    for (int n = 0; n < MdcSystemCount; ++n) {
        SetWord(p, MdcSelfId + MdcSystemSize * n, 0x0001 + n);
        p[MdcSystemSetting + MdcSystemSize * n] = 34;
    }
}

void WriteDisplayTexts(uint8_t* p)
{
    static const char* const messages[13] = {"BUSY", "BREAK", "CALLING", "CANCELED", "COMPLETE",
                                              "CONNECT", "FAILED", "HI VOLT", "NO ANS", "STANDBY",
                                              "WAIT", "LOCK", "LOW BATT"};
    static const char* const setMode[13] = {"BKLT", "BEEP", "BLEV", "SQL", "MIC", "BATV", "SMON",
                                             "RING", "RNG2", "RTIM", "RLEV", "CODE", "PSAV"};
    static const char* const items[9] = {"OFF", "ON", "AUT", "AT2", "COD", "NUM", "ANA", "DIG", "BTH"};
    // Loop bounds match the array sizes of 13, 13 and 9, and each text takes TextLength bytes.
    for (int k = 0; k < 13; ++k)
        PutText(p + DigitalMessages + TextLength * k, messages[k], TextLength);
    for (int k = 0; k < 13; ++k)
        PutText(p + DigitalSetModes + TextLength * k, setMode[k], TextLength);
    for (int k = 0; k < 9; ++k)
        PutText(p + DigitalItems + TextLength * k, items[k], TextLength);
}

// Loads an entry, lets change fill it and stores it.
template <typename Change>
void Edit(uint8_t* p, uint32_t kind, int index, Change change)
{
    datCh record(p);
    record.LoadRecord(kind, index);
    change(record);
    record.StoreRecord();
}

void WriteNames(uint8_t* p)
{
    // Nine bytes hold the longest name plus its terminator; snprintf truncates anything longer,
    // and PutText copies at most 8 characters.
    char name[9];
    for (int b = 0; b < Banks; ++b) {
        std::snprintf(name, sizeof name, "BANK %d", b + 1);
        Edit(p, RecordKind::Bank, b, [&](datCh& r) { PutText(r.name, name, 8); });
    }
    // Only the first 16 lists get a "SCAN n" name; any later entry keeps the empty name, which
    // PutText writes as 8 spaces.
    for (int i = 0; i < KindInfo(RecordKind::ScanList).entries; ++i) {
        name[0] = 0;  // the 17th list has no name
        if (i < 16)
            std::snprintf(name, sizeof name, "SCAN %d", i + 1);
        Edit(p, RecordKind::ScanList, i, [&](datCh& r) { PutText(r.name, name, 8); });
    }
    // The same change is applied to every entry of each of these five kinds.
    for (const uint32_t kind : {RecordKind::Dtmf, RecordKind::MskGroup, RecordKind::MskCall,
                                RecordKind::MskShortText, RecordKind::MdcAlias})
        for (int i = 0; i < KindInfo(kind).entries; ++i)
            Edit(p, kind, i, [](datCh& r) {
                FillSpaces(r.name, 8);
                r.mskCall.number = datMskCall::NoNumber;
                r.mskCall.selectable = true;
            });
    for (const uint32_t kind : {RecordKind::MskStatus, RecordKind::DigitalStatus})
        for (int i = 0; i < KindInfo(kind).entries; ++i)
            Edit(p, kind, i, [](datCh& r) {
                FillSpaces(r.mskStatus.rxText, 8);
                FillSpaces(r.mskStatus.txText, 8);
                FillSpaces(r.digitalStatus.rxText, 16);
                FillSpaces(r.digitalStatus.txText, 16);
            });
    for (int i = 0; i < KindInfo(RecordKind::TonePair).entries; ++i)
        Edit(p, RecordKind::TonePair, i, [](datCh& r) { r.rxTone = r.txTone = datTone{}; });
}

// The decode table and the transmit codes hold 5-tone codes on Pmr and VeltPmr radios and
// 2-tone codes on the others; out of the box none is defined.
void WriteCodes(uint8_t* p, ModelType m)
{
    if (HasFiveTone(m)) {
        for (const uint32_t kind : {RecordKind::RxCode, RecordKind::TxCode})
            for (int i = 0; i < KindInfo(kind).entries; ++i)
                Edit(p, kind, i, [](datCh& r) {
                    FillSpaces(r.name, 8);
                    std::memset(r.decode.code, 0xF, sizeof r.decode.code);
                    std::memset(r.txCode.code, 0xF, sizeof r.txCode.code);
                    r.txCode.selectable = true;
                });
        return;
    }
    for (int i = 0; i < KindInfo(RecordKind::TwoTone).entries; ++i) {
        Edit(p, RecordKind::TwoTone, i, [](datCh& r) { FillSpaces(r.name, 8); });
        // Entry 0 is left alone; each later two-tone entry gets the low nibble of byte 8 of its
        // 10-byte validity record set, e.g. i = 2 touches TwoToneValidity + 28.
        if (i > 0)
            p[TwoToneValidity + 10 * i + 8] |= 0x0F;
    }
}

// Every slot holds the template of a new channel: no frequency, no tone, a blank name.
void WriteChannels(uint8_t* p, ModelType m)
{
    // The model type picks which record kind the channel slots are edited as.
    const uint32_t kind = ChannelKindOf(m);
    for (int i = 0; i < ChannelSlots; ++i)
        Edit(p, kind, i, [&](datCh& r) {
            r.rxFrequency = r.txFrequency = 0;
            r.rxTone = r.txTone = datTone{};
            FillSpaces(r.name, 8);
            r.channel.scramblerCode = 1;
            r.channel.stationCode = 1;
            r.marks = datCh::EmergencyNotAssigned;
            if (m == ModelType::RIva446)
                r.channel.digitalSignalling = Pmr446Signalling;
        });
    // Only RIva446 keeps bank mode and gets channels in use; every other type switches bank mode
    // off and stops here.
    if (m != ModelType::RIva446) {
        SetBankMode(p, false);
        return;
    }
    // Channel i gets the same frequency for receive and transmit, e.g. i = 1 gives 446,018,750.
    for (int i = 0; i < Pmr446Channels; ++i)
        Edit(p, kind, i, [&](datCh& r) {
            r.rxFrequency = r.txFrequency = Pmr446First + Pmr446Step * i;
            r.inUse = true;
        });
    // Bank 0 is given the 16 channels just set up.
    SetBankSize(p, 0, Pmr446Channels);
}

} // namespace

void BuildInitialImage(cmcEeprom& image, int modelType)
{
    const ModelType m = ModelOf(modelType);
    // The resize comes first so that every fixed offset written below lies inside the buffer.
    image.Resize(cmcEeprom::ImageSize);
    uint8_t* p = image.Data();
    WriteHeader(p);
    WriteCommonSettings(p, m);
    WriteDisplayTexts(p);
    WriteNames(p);
    WriteCodes(p, m);
    WriteChannels(p, m);
    // With the alias count 0, Pack writes the alias block with zero records.
    SetAliasCount(p, 0);
    // Pack builds the pool from the tables written above, so it must come after all of them.
    Pack(image, static_cast<int>(m));
}
