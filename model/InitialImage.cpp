#include "model/InitialImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/ImageChecks.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/cmcEeprom.h"
#include "model/datCh.h"

namespace {

// Model flags at 0xB9FE, by model type.
constexpr uint8_t ModelFlags[4] = {0x80, 0x40, 0x20, 0x04};

constexpr int Pmr446Channels = 16;
constexpr int32_t Pmr446First = 446'006'250;
constexpr int32_t Pmr446Step = 12'500;
constexpr uint8_t Pmr446Signalling = 3;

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
    SetWord(p, 0x0100, model::ModelCode);
    p[0x0102] = 1;
    std::memcpy(p + 0x0200, "QUIB Inc", 8);
    p[0x0208] = model::MapRevision;
    SetWord(p, 0x020A, model::ModelCode);
    // No priority channel: no index matches a channel.
    p[MemMap::PriorityA] = 0xFF;
    p[MemMap::PriorityB] = 0xFF;
    p[0x0280] = 0x85;  // beep on, level 5
}

void WriteCommonSettings(uint8_t* p, int modelType)
{
    p[0xB9FE] = ModelFlags[modelType];
    SetWord(p, 0xB9A8, 8000);    // beep tones 800, 1600 and 2000 Hz
    SetWord(p, 0xB9AA, 16000);
    SetWord(p, 0xB9AC, 20000);
    p[0xB9DA] = 60;              // time-out timer 60 s
    SetWord(p, 0xBAEA, 670);     // user CTCSS 67.0 Hz
    FillSpaces(p + 0xBA30, 32);  // clone comments
    FillSpaces(p + 0xBFB8, 16);
    p[0xBFB0] = 1;               // data of this program's generation
    p[0xC1A0] = 1;               // MSK timing: NA 1, TAC 0.10
    p[0xC1A4] = 10;
    p[0xC1C2] = 2;               // GPS interval 60 s
    SetWord(p, 0xC918, 500);
    p[0xC920] = static_cast<uint8_t>(-110);
    for (int n = 0; n < 5; ++n) {  // MDC systems
        SetWord(p, 0xCA83 + 29 * n, 0x0001 + n);
        p[0xCA87 + 29 * n] = 34;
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
    for (int k = 0; k < 13; ++k)
        PutText(p + 0xC92C + 8 * k, messages[k], 8);
    for (int k = 0; k < 13; ++k)
        PutText(p + 0xC9AC + 8 * k, setMode[k], 8);
    for (int k = 0; k < 9; ++k)
        PutText(p + 0xCA2C + 8 * k, items[k], 8);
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
    char name[9];
    for (int b = 0; b < MemMap::Banks; ++b) {
        std::snprintf(name, sizeof name, "BANK %d", b + 1);
        Edit(p, RecordKind::Bank, b, [&](datCh& r) { PutText(r.name, name, 8); });
    }
    for (int i = 0; i < KindInfo(RecordKind::ScanList).slots; ++i) {
        name[0] = 0;  // the 17th list has no name
        if (i < 16)
            std::snprintf(name, sizeof name, "SCAN %d", i + 1);
        Edit(p, RecordKind::ScanList, i, [&](datCh& r) { PutText(r.name, name, 8); });
    }
    for (const uint32_t kind : {RecordKind::Dtmf, RecordKind::MskGroup, RecordKind::MskCall,
                                RecordKind::MskShortText, RecordKind::MdcAlias})
        for (int i = 0; i < KindInfo(kind).slots; ++i)
            Edit(p, kind, i, [](datCh& r) {
                FillSpaces(r.name, 8);
                r.mskCall.number = datMskCall::NoNumber;
                r.mskCall.selectable = true;
            });
    for (const uint32_t kind : {RecordKind::MskStatus, RecordKind::DigitalStatus})
        for (int i = 0; i < KindInfo(kind).slots; ++i)
            Edit(p, kind, i, [](datCh& r) {
                FillSpaces(r.mskStatus.rxText, 8);
                FillSpaces(r.mskStatus.txText, 8);
                FillSpaces(r.digitalStatus.rxText, 16);
                FillSpaces(r.digitalStatus.txText, 16);
            });
    for (int i = 0; i < KindInfo(RecordKind::TonePair).slots; ++i)
        Edit(p, RecordKind::TonePair, i, [](datCh& r) { r.rxTone = r.txTone = datTone{}; });
}

// The decode table and the transmit codes hold 5-tone codes on Pmr and VeltPmr radios and
// 2-tone codes on the others; out of the box none is defined.
void WriteCodes(uint8_t* p, int modelType)
{
    if (modelType == 1 || modelType == 2) {
        for (const uint32_t kind : {RecordKind::RxCode, RecordKind::TxCode})
            for (int i = 0; i < KindInfo(kind).slots; ++i)
                Edit(p, kind, i, [](datCh& r) {
                    FillSpaces(r.name, 8);
                    std::memset(r.decode.code, 0xF, sizeof r.decode.code);
                    std::memset(r.txCode.code, 0xF, sizeof r.txCode.code);
                    r.txCode.selectable = true;
                });
        return;
    }
    constexpr int TwoToneValidity = 0xBDA0;  // low nibble 0xF of byte 8: code not defined
    for (int i = 0; i < KindInfo(RecordKind::TwoTone).slots; ++i) {
        Edit(p, RecordKind::TwoTone, i, [](datCh& r) { FillSpaces(r.name, 8); });
        if (i > 0)
            p[TwoToneValidity + 10 * i + 8] |= 0x0F;
    }
}

// Every slot holds the template of a new channel: no frequency, no tone, a blank name.
void WriteChannels(uint8_t* p, int modelType)
{
    const uint32_t kind = ChannelKindOfModel(modelType);
    for (int i = 0; i < MemMap::ChannelSlots; ++i)
        Edit(p, kind, i, [&](datCh& r) {
            r.rxFrequency = r.txFrequency = 0;
            r.rxTone = r.txTone = datTone{};
            FillSpaces(r.name, 8);
            r.channel.scramblerCode = 1;
            r.channel.stationCode = 1;
            r.marks = datCh::EmergencyNotAssigned;
            if (modelType == 3)
                r.channel.digitalSignalling = Pmr446Signalling;
        });
    if (modelType != 3) {
        SetBankMode(p, false);
        return;
    }
    for (int i = 0; i < Pmr446Channels; ++i)
        Edit(p, kind, i, [&](datCh& r) {
            r.rxFrequency = r.txFrequency = Pmr446First + Pmr446Step * i;
            r.inUse = true;
        });
    SetBankSize(p, 0, Pmr446Channels);
}

} // namespace

void BuildInitialImage(cmcEeprom& image, int modelType)
{
    const int m = modelType >= 0 && modelType <= 3 ? modelType : 0;
    image.Resize(cmcEeprom::ImageSize);
    uint8_t* p = image.Data();
    WriteHeader(p);
    WriteCommonSettings(p, m);
    WriteDisplayTexts(p);
    WriteNames(p);
    WriteCodes(p, m);
    WriteChannels(p, m);
    SetAliasCount(p, 0);
    Pack(image, m);
}
