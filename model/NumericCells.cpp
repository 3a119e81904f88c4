/*
 * Binds a fixed table of numeric settings to their cells: each row gives a cell id, the image
 * place of the number, its byte width and scale, the number editor and special zero and address
 * handling. AddNumericCells registers every row's id with NumericBehaviour, which finds the row
 * again by id, rejects rows beyond the cell's placed range and then lets RunValueProtocol read,
 * write and format through a NumericValue bound to that row. After the protocol has run, Mark
 * checks the value now in the image, so a value just written is the one that gets marked.
 */
#include "model/NumericCells.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/Globals.h"
#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/CellValue.h"
#include "model/ImageBytes.h"
#include "model/MarkReason.h"
#include "model/MemoryMap.h"
#include "model/NumberEditorValue.h"
#include "model/NumberEditors.h"
#include "model/UnplacedCells.h"
#include "model/datVeltAdr.h"
#include "overlay/cmcGTex.h"

namespace {

// Byte reads 0 to 255, SignedByte sign-extends its byte, Word uses GetWord, and ThreeBytes takes
// the first byte as bits 16 to 23 above a word read from the next two bytes.
enum class Width { Byte, SignedByte, Word, ThreeBytes };

// Where the number lies: `offset` plus `stride` per row (the cell argument, below `rows`), and
// how the stored number relates to the edited one (edited = stored x multiplier / divisor).
struct Place {
    int offset;
    Width width = Width::Byte;
    int stride = 0;
    int rows = 1;
    std::int32_t divisor = 1;
    std::int32_t multiplier = 1;
};

// Bit flags, so a row may combine several; each is tested with a bitwise and in Format or Mark.
enum Special : unsigned {
    None = 0,
    ZeroIsOff = 1,       // raw 0 shows the "off" text even where the editor has no off form
    ZeroIsEndless = 2,   // raw 0 is painted as the endless-count text
    ZeroMismatch = 4,    // raw 0 sets the first mark
    NotIndividual = 8,   // second mark outside the individual addresses
    NotGroup = 16,       // second mark at or above the number of individual addresses
};

// One row of Table; editor is used for keys and for painting unless the small-model editor
// replaces it for painting.
struct NumericCell {
    std::uint32_t id;
    Place place;
    const NumberEditor* editor;
    unsigned special = None;
    const NumberEditor* smallModelEditor = nullptr;  // the editor under RIva446, when it differs
};

// Both the row count of the user tone periods and the test in Offset that sends the last row to
// its own address.
constexpr int UserToneRows = 15;
constexpr std::uint8_t Byte = 0xFF;

const EditSeconds TotTimerSeconds(1, 0, 255);
const EditSeconds TotTimerSmallModel(1, 0, 180);
const EditSeconds AutoResetTimer(1, 0, 255, true);
const EditSeconds TenthSeconds(10, 0, 255);
const EditSeconds HundredthSeconds(100, 0, 255);
const EditSeconds ThousandthSeconds(1000, 0, 255);
const EditSeconds CheckTimer(1000, 100, 1275);
const EditSeconds ShakeSeconds(2, 0, 20, true);
const EditDecimal TotResetSeconds(0, 3, 0, 15);
const EditDecimal TacTimer(2, 2, 0.01, 2.55);
const EditDecimal EmergencyDisplay(1, 1, 0, 60.0, 5);
const EditDecimal TonePeriod(3, 3, 0, 0.255);
const EditNumber RetryCount(1, 8);
const EditNumber RepeatCycle(0, 255);
const EditNumber BeepFrequency(400, 3000);
const EditNumber L0Level(-115, -100);
const EditNumber SyncThreshold(29, 40);
const EditMinSec GpsIntervalMinutes(30, 3570, 30);
const EditMinSec KeyLockTimer(0, 3600, 1, true);
const EditMinSec IgnitionMinutes(0, 7200, 30);
const EditPadded Address(4, 0, 4095);
const EditHex Identifier(4, true);
const EditHex UserPasswordDigits(4, false);
const EditHex DealerPasscodeDigits(6, false);
const EditHexDigit SpecialTone(false);
const EditHexDigit SpecialToneF(true);

using namespace MemMap;

// Places are brace-initialised in field order offset, width, stride, rows, divisor, multiplier, so
// {ShakeTimer, Width::Byte, 0, 1, 5} means divisor 5: a stored 20 edits as 4, and {..., 1, 5} on
// the emergency display means multiplier 5: a stored 12 edits as 60.
const std::array Table = {
    NumericCell{CL_Comm_Tot_Timer, {TimeOutTimer}, &TotTimerSeconds, None, &TotTimerSmallModel},
    NumericCell{CL_Comm_AtResetTimer_A, {AutoResetTimerA}, &AutoResetTimer},
    NumericCell{CL_Comm_PwrSave_Timer1, {PowerSaveTimer1}, &TenthSeconds},
    NumericCell{CL_Dtmf_DtmfTimer, {DtmfTimer}, &HundredthSeconds},
    NumericCell{CL_ScanComm_ScanTimer_Fast, {ScanTimerFast}, &ThousandthSeconds},
    NumericCell{CL_Dig_Tim_Chk, {DigCheckTimer, Width::Word}, &CheckTimer},
    NumericCell{CL_Msk_TimingErr_TAC, {MskTimingTac}, &TacTimer},
    NumericCell{CL_Msk_TimingErr_NA, {MskTimingNA}, &RetryCount},
    NumericCell{CL_Msk_Cfg_Gps_IntervalTimer, {GpsInterval}, &GpsIntervalMinutes},
    NumericCell{CL_KDisp_Auto_KeyLock_Timer, {AutoKeyLockTimer, Width::Word}, &KeyLockTimer},
    NumericCell{CL_Exp_IgnitionTimer, {IgnitionTimer}, &IgnitionMinutes},
    NumericCell{CL_Dig_Tim_L0Level, {DigitalLevel, Width::SignedByte}, &L0Level},
    NumericCell{CL_Mdc_General_Rx_Sync_Threshold, {MdcSystemSetting, Width::Byte, MdcSystemSize, MdcSystemCount}, &SyncThreshold},
    NumericCell{CL_Mdc_Emg_Disp_Time, {MdcEmergencyDisplay, Width::Byte, MdcSystemSize, MdcSystemCount, 1, 5}, &EmergencyDisplay},
    NumericCell{CL_UTone_TonePeriod, {UserTonePeriods, Width::Byte, 1, UserToneRows}, &TonePeriod},
    NumericCell{CL_Msk_Presl_Own_Id, {MskOwnId, Width::Word}, &Address},
    NumericCell{CL_Msk_AdrRange_Common, {MskCommonAddress, Width::Word}, &Address},
    NumericCell{CL_Msk_AdrRange_Killer, {MskKillerAddress, Width::Word}, &Address, NotIndividual},
    NumericCell{CL_Msk_Cfg_Status_FixBaseId, {MskStatusFixBaseId, Width::Word}, &Address, NotGroup},
    NumericCell{CL_Msk_Cfg_Gps_FixBaseId, {MskGpsFixBaseId, Width::Word}, &Address, NotGroup},
    NumericCell{CL_Comm_UserPassword, {UserPassword, Width::Word}, &UserPasswordDigits},
    NumericCell{CL_Comm_DealerPasscode, {DealerPasscode, Width::ThreeBytes}, &DealerPasscodeDigits},
    NumericCell{CL_Mdc_General_Self_Id, {MdcSelfId, Width::Word, MdcSystemSize, MdcSystemCount}, &Identifier, ZeroMismatch},
    NumericCell{CL_Comm_Msk_Mdc_SelfID, {MskMdcSelfId, Width::Word}, &Identifier},
    NumericCell{CL_5TTx_SpTone_Group, {SpToneGroup}, &SpecialTone},
    NumericCell{CL_5TTx_SpTone_Repeat, {SpToneRepeat}, &SpecialTone},
    NumericCell{CL_5TTx_SpTone_Link2, {SpToneLink2}, &SpecialToneF},
    NumericCell{CL_Comm_Tot_Reset, {TotReset}, &TotResetSeconds, ZeroIsOff},
    NumericCell{CL_Emer_Setting_RptCycle, {KeyOption}, &RepeatCycle, ZeroIsEndless},
    NumericCell{CL_Emer_ShakeFunction_Timer, {ShakeTimer, Width::Byte, 0, 1, 5}, &ShakeSeconds},
    NumericCell{CL_Exp_BeepFreq_Low, {BeepFrequencies, Width::Word, 0, 1, 10}, &BeepFrequency},
    NumericCell{CL_Exp_BeepFreq_High, {BeepFrequencyHigh, Width::Word, 0, 1, 10}, &BeepFrequency},
    NumericCell{CL_Exp_BeepFreq_High2, {BeepFrequencyHigh2, Width::Word, 0, 1, 10}, &BeepFrequency},
};

// Linear search of Table; the first row with the id wins, and null means the id has no row here.
const NumericCell* Find(std::uint32_t id)
{
    const auto found = std::find_if(Table.begin(), Table.end(), [&](const NumericCell& c) { return c.id == id; });
    return found == Table.end() ? nullptr : &*found;
}

// A place without stride has a single value and accepts any argument; a strided one accepts only 0
// to rows - 1.
bool HasRow(const Place& place, std::int32_t argument)
{
    return place.stride == 0 || (argument >= 0 && argument < place.rows);
}

// For strided places the row moves the offset by stride bytes, e.g. MDC system 2 reads at offset +
// 2 x MdcSystemSize.
int Offset(const Place& place, std::int32_t argument)
{
    if (place.stride == 0)
        return place.offset;
    // The last user tone's period was placed apart from the others.
    if (place.offset == UserTonePeriods && argument == UserToneRows - 1)
        return LastUserTonePeriod;
    return place.offset + place.stride * argument;
}

class NumericValue final : public NumberEditorValue {
public:
    explicit NumericValue(const NumericCell& cell) : cell_(cell) {}

    std::int32_t Read(CellRequest& request) override
    {
        const std::uint8_t* at = request.image + Offset(cell_.place, request.index);
        std::int32_t stored = 0;
        switch (cell_.place.width) {
        case Width::Byte: stored = at[0]; break;
        case Width::SignedByte: stored = static_cast<std::int8_t>(at[0]); break;
        case Width::Word: stored = GetWord(at, 0); break;
        case Width::ThreeBytes: stored = at[0] << 16 | GetWord(at, 1); break;
        }
        // Integer arithmetic truncates: with divisor 10 a stored 30005 edits as 3000.
        return stored * cell_.place.multiplier / cell_.place.divisor;
    }
    void Write(CellRequest& request, std::int32_t value) override
    {
        std::uint8_t* at = request.image + Offset(cell_.place, request.index);
        // The inverse scaling: with divisor 5, an edited 4 stores as 20; with multiplier 5, an
        // edited 60 stores as 12, and 61 also stores as 12.
        const std::int32_t stored = value * cell_.place.divisor / cell_.place.multiplier;
        switch (cell_.place.width) {
        // Bytes beyond the width are not touched; Byte and SignedByte both keep only the low eight
        // bits.
        case Width::Word: SetWord(at, 0, static_cast<std::uint16_t>(stored)); break;
        case Width::ThreeBytes:
            at[0] = static_cast<std::uint8_t>(stored >> 16 & Byte);
            SetWord(at, 1, static_cast<std::uint16_t>(stored));
            break;
        default: at[0] = static_cast<std::uint8_t>(stored & Byte); break;
        }
    }
    std::string Format(CellRequest& request, std::int32_t value) override
    {
        // Only when painting without a key, so an editor opened on a zero still shows the number
        // itself.
        if (value == 0 && request.key == CellKey::None) {
            if (cell_.special & ZeroIsOff || Editor(request).OffAllowed())
                return Globals::Lang().Line("GI_AppInd_TimerOff", 0);
            // The endless text is kept off interactive requests, which fall through to the plain
            // number.
            if (cell_.special & ZeroIsEndless && !request.Interactive())
                return Globals::Lang().Line("GI_AppInd_CounterInfinite", 0);
        }
        return NumberEditorValue::Format(request, value);
    }

    // The marks of the value the image holds.
    void Mark(CellRequest& request)
    {
        // Reads back through the same place and scale as the protocol, so it sees the value after
        // any write.
        const std::int32_t value = Read(request);
        const datVeltAdr addresses(request.image);
        if (cell_.special & ZeroMismatch && value == 0)
            SetMark(request.capsule, MarkRule::IdIsZero);
        // NotIndividual tests the value against the individual address span; NotGroup only
        // requires it to lie below the number of individuals. Both set the same mark, carrying the
        // individual span.
        if ((cell_.special & NotIndividual && !addresses.Individual().Holds(value)) ||
            (cell_.special & NotGroup && value >= addresses.Individuals()))
            SetMark(request.capsule, MarkRule::NotIndividualAddress, addresses.Individual());
    }

private:
    const NumberEditor& Editor(const CellRequest& request) const override
    {
        // The small-model editor is chosen only when the request is for RIva446 and the row names
        // one; rows without it use their editor for every model.
        return request.rIva446 && cell_.smallModelEditor ? *cell_.smallModelEditor : *cell_.editor;
    }
    // Keys are always taken with the main editor, whatever model the request names.
    const NumberEditor& KeyEditor() const override { return *cell_.editor; }

    // Refers to a row of the static Table, which outlives every NumericValue.
    const NumericCell& cell_;
};

void NumericBehaviour(CellRequest& request)
{
    // An id without a row leaves the request as it came.
    const NumericCell* cell = Find(request.cell.cell);
    if (!cell)
        return;
    // A row index outside the place shows the cell as unplaced instead of reading past the table.
    if (!HasRow(cell->place, request.index)) {
        ShowUnplacedCell(request);
        return;
    }
    NumericValue value(*cell);
    // For editors that step into an open editor, Space and Backspace are treated as Enter so they
    // open it rather than act on the value.
    if (cell->editor->StepsOpenEditor() && (request.key == CellKey::Space || request.key == CellKey::Backspace))
        request.key = CellKey::Enter;
    RunValueProtocol(request, value);
    value.Mark(request);
}

} // namespace

// Every row of Table is registered with the same behaviour, which finds its row again by the
// request's cell id.
void AddNumericCells(CellBehaviours& behaviours)
{
    for (const NumericCell& cell : Table)
        behaviours.Add(cell.id, NumericBehaviour);
}
