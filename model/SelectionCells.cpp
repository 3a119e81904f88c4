/*
 * Gives the sheets' selection cells, which pick a value from a named list, their behaviour. Two
 * tables drive it. Settings maps a cell to bits of the radio image and their encoding. Records
 * maps a cell to a member of the row's record through generated getter and setter functions. One
 * further cell uses the ABC selection value. AddSelectionCells registers each table entry's cell
 * with its table's shared handler. On each request the handler finds the entry again by cell id,
 * builds a value object on the stack for that request only, and hands it to RunValueProtocol.
 */
#include "model/SelectionCells.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "cells/cmcCellObj.h"
#include "model/AbcSelection.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/MemoryMap.h"
#include "model/SelectionValues.h"
#include "model/UnplacedCells.h"

namespace {

using namespace MemMap;

// List keys shared by several cells of both tables.
const char* const OnOff = "GI_Sheet_Sel_Misc_OnOff";
const char* const Enable = "GI_Sheet_Sel_Misc_Enable";
const char* const Beep = "GI_Sheet_Sel_RxC_Beep";
// The four beeps without their horn forms, for beeps kept without a hundreds flag.
const char* const PlainBeep = "GI_Sheet_Sel_RxC_Bell";

// How a setting's value is laid out in the image; only Hundreds and Split read the entry's second
// field, and Field ignores it.
enum class Encoding {
    Field,     // one bit group
    Hundreds,  // a nibble and a hundreds flag
    Split,     // high bits in the field, low bits in the second field
};

// A setting kept directly in the image. Blocks repeated per row (the MDC systems) add the
// row's argument times the stride to the offsets.
struct SettingCell {
    std::uint32_t cell;
    const char* listKey;
    ImageField field;
    Encoding encoding = Encoding::Field;
    // Read only for Hundreds and Split; left empty for Field entries.
    ImageField second{};
    // Replaces listKey when request.veltPmr is set; null keeps listKey for every request.
    const char* veltPmrListKey = nullptr;
    // Nonzero only for the per-row MDC blocks, which then accept only rows 0..MdcSystemCount-1.
    std::int32_t rowStride = 0;
    // Only Field entries pass this on, through ScopedListValue; Hundreds and Split values are
    // built without it.
    int changeScope = 0;  // redraw scope bits a change adds
};

// A field at `bit` of byte `byte` in the first MDC system block; SettingBehaviour moves it to the
// row's block.
constexpr ImageField MdcField(int byte, unsigned bit)
{
    return {MdcSystems + byte, bit, 1};
}

// Entries that share an offset each own different bits: StationarySens and MotionSens both live in
// SensorLevels, at bits 0 and 2.
const SettingCell Settings[] = {
    {CL_SetM_Backlight, "GI_Sheet_Sel_SetM_Backlight", {BacklightSetting, 0, 0xF}},
    {CL_SetM_BeepOn, OnOff, {RadioBeep, 7, 1}},
    {CL_SetM_BeepLev, "GI_Sheet_Sel_SetM_BeepLev", {RadioBeep, 0, 0xF}, Encoding::Hundreds, {RadioBeep, 6, 1}},
    {CL_SetM_Psave, "GI_Sheet_Sel_SetM_PowerSave", {PowerSaveSetting, 0, 3}},
    {CL_SetM_StationarySens, "GI_Sheet_Sel_SetM_SensLev", {SensorLevels, 0, 3}},
    {CL_SetM_MotionSens, "GI_Sheet_Sel_SetM_SensLev", {SensorLevels, 2, 3}},
    {CL_Comm_Tot, OnOff, {TimeOutSettings, 7, 1}},
    {CL_Comm_LockoutAna, "GI_Sheet_Sel_Mch_Lockout_Ana", {TimeOutSettings, 2, 3}},
    {CL_Comm_LockoutDig, "GI_Sheet_Sel_Mch_Lockout_Dig", {TimeOutSettings, 0, 3}},
    {CL_Comm_RS232C_SPPED, "GI_Sheet_Sel_Comm_RS232C_SPEED", {SerialSpeed, 0, 0xF}},
    {CL_Comm_Scrm_Type, "GI_Sheet_Sel_Comm_Scrm_Type", {ScramblerFlags, 3, 1}},
    {CL_Comm_Scrm_GroupCode, "GI_Sheet_Sel_Comm_Scrm_GroupCode", {ScramblerFlags, 0, 3}},
    {CL_Comm_ManDown_ON, OnOff, {EmergencyFlags, 4, 1}},
    // The password cells follow whether a password is asked at power-on.
    {CL_Comm_PwrOnPassword, OnOff, {LmrFlags, 5, 1}, Encoding::Field, {}, nullptr, 0, RedrawScope::All},
    {CL_Comm_Strv_Stun_Type, "GI_Sheet_Sel_Comm_Stun_Type", {StunType, 0, 0xF}},
    {CL_Comm_SmartRing_Beep, "GI_Sheet_Sel_SRing_Beep", {SmartRingBeep, 0, 0xF}, Encoding::Hundreds, {KeyFlags, 2, 1}},
    {CL_Exp_DtcsInv_Tx, "GI_Sheet_Sel_Exp_DtcsInv", {KeyDisplayFlags, 7, 1}},
    {CL_Exp_DtcsInv_Rx, "GI_Sheet_Sel_Exp_DtcsInv", {KeyDisplayFlags, 6, 1}},
    {CL_Msk_Cfg_Enc_PttCall, "GI_Sheet_Sel_Misc_Enable3", {MskEncoderSettings, 7, 1}},
    {CL_Msk_Cfg_Dec_ANI_Disp, "GI_Sheet_Sel_Msk_ANI_Disp", {MskDecoderSettings, 4, 3}},
    {CL_KDisp_Tenkey_Select, "GI_Sheet_Sel_KDisp_Tenkey_Normal", {KeyFlags, 3, 1}, Encoding::Split,
     {KeyFunctionFlags, 4, 1}, "GI_Sheet_Sel_KDisp_Tenkey"},
    {CL_ScanComm_PwrOnScan, "GI_Sheet_Sel_PwrOnScan", {ExpansionFlags, 7, 1}, Encoding::Split, {KeptFlags, 1, 1}},
    {CL_Mdc_General_Mdc_On, OnOff, MdcField(MdcOnByte, 7), Encoding::Field, {}, nullptr, MdcSystemSize},
    {CL_Mdc_Emg_Rx, Enable, MdcField(MdcEmergencyByte, 7), Encoding::Field, {}, nullptr, MdcSystemSize},
    {CL_Mdc_Emg_Tx, Enable, MdcField(MdcEmergencyByte, 6), Encoding::Field, {}, nullptr, MdcSystemSize},
};

// A list value in one bit group whose change may redraw more than the cell.
class ScopedListValue final : public ListValue {
public:
    ScopedListValue(std::string listKey, ImageField field, int changeScope)
        : ListValue(std::move(listKey), field), changeScope_(changeScope)
    {
    }
    // Reports the scope given at construction, so a change of CL_Comm_PwrOnPassword redraws
    // everything while the other Field entries pass 0.
    int ChangeScope() const override { return changeScope_; }

private:
    int changeScope_;
};

// Reads one member of one of the record's groups, for example record.decode.bell, widened to int32
// for the list value.
template <auto Group, auto Member>
std::int32_t GetMember(const datCh& record)
{
    return static_cast<std::int32_t>((record.*Group).*Member);
}

// Converts the value to the member's own type before storing it, with the usual integer conversion
// when it does not fit.
template <auto Group, auto Member>
void SetMember(datCh& record, std::int32_t value)
{
    using Field = std::remove_cvref_t<decltype((record.*Group).*Member)>;
    (record.*Group).*Member = static_cast<Field>(value);
}

// A field of the row's record.
struct RecordCell {
    std::uint32_t cell;
    const char* listKey;
    RecordListValue::Getter get;
    RecordListValue::Setter set;
};

// Builds a table entry whose getter and setter are the instances for the given group and member
// pointers, so each row names its field only once.
template <auto Group, auto Member>
constexpr RecordCell Field(std::uint32_t cell, const char* listKey)
{
    return {cell, listKey, GetMember<Group, Member>, SetMember<Group, Member>};
}

// Cells of different record kinds may share a member: the two-tone and five-tone decode cells both
// read and write datCh::decode fields such as bell and beep.
const RecordCell Records[] = {
    Field<&datCh::tonePair, &datTonePair::selected>(CL_CTone_Sel, OnOff),
    Field<&datCh::scanList, &datScanList::scanType>(CL_ScanList_ScanType, "GI_Sheet_Sel_ScanType"),
    Field<&datCh::scanList, &datScanList::talkback>(CL_ScanList_TX_TalkBack, OnOff),
    Field<&datCh::scanList, &datScanList::transmitAction>(CL_ScanList_TX_Action, "GI_Sheet_Sel_ScanTXAct"),
    Field<&datCh::scanList, &datScanList::cancelBit2>(CL_ScanList_Cancel_CH, "GI_Sheet_Sel_ScanCancelCH"),
    Field<&datCh::scanList, &datScanList::cancelBit>(CL_ScanList_Cancel_TalkBack, OnOff),
    Field<&datCh::scanList, &datScanList::displayText>(CL_ScanList_DispText, "GI_Sheet_Sel_ScanList_Text"),
    Field<&datCh::scanList, &datScanList::powerSave>(CL_ScanList_PwrSave, OnOff),
    Field<&datCh::decode, &datDecode::groupCall>(CL_2T_GroupCall, "GI_Sheet_Sel_2TRxC_Group"),
    Field<&datCh::decode, &datDecode::bell>(CL_2T_Bell, "GI_Sheet_Sel_RxC_Bell"),
    Field<&datCh::decode, &datDecode::answerBack>(CL_2T_ANS, OnOff),
    Field<&datCh::decode, &datDecode::externalOutput>(CL_2T_EXO, OnOff),
    Field<&datCh::decode, &datDecode::beep>(CL_2T_Beep, Beep),
    Field<&datCh::decode, &datDecode::autoTransmit>(CL_2T_AutoTx, OnOff),
    Field<&datCh::decode, &datDecode::stun>(CL_2T_Stun, "GI_Sheet_Sel_RxC_Stun"),
    Field<&datCh::decode, &datDecode::scanAction>(CL_2T_Scan, "GI_Sheet_Sel_RxC_Scan"),
    Field<&datCh::decode, &datDecode::specialFunction>(CL_2T_Sfunc, OnOff),
    Field<&datCh::decode, &datDecode::idDecode>(CL_5TRx_IdDec, OnOff),
    Field<&datCh::decode, &datDecode::bell>(CL_5TRx_Bell, "GI_Sheet_Sel_RxC_Bell"),
    Field<&datCh::decode, &datDecode::emergencyCancel>(CL_5TRx_EmerCancel, OnOff),
    Field<&datCh::decode, &datDecode::externalOutput>(CL_5TRx_Exo, OnOff),
    Field<&datCh::decode, &datDecode::beep>(CL_5TRx_Beep, Beep),
    Field<&datCh::decode, &datDecode::autoTransmit>(CL_5TRx_AutoTx, OnOff),
    Field<&datCh::decode, &datDecode::audioMode>(CL_5TRx_Aud, "GI_Sheet_Sel_RxC_Aud"),
    Field<&datCh::decode, &datDecode::stun>(CL_5TRx_Stun, "GI_Sheet_Sel_RxC_Stun"),
    Field<&datCh::decode, &datDecode::scanAction>(CL_5TRx_Scan, "GI_Sheet_Sel_RxC_Scan"),
    Field<&datCh::decode, &datDecode::specialFunction>(CL_5TRx_Sfunc, OnOff),
    Field<&datCh::txCode, &datTxCode::update>(CL_5TTx_Update, OnOff),
    Field<&datCh::txCode, &datTxCode::abcDecode>(CL_5TTx_AbcDec, OnOff),
    Field<&datCh::txCode, &datTxCode::abcAudio>(CL_5TTx_AbcAud, OnOff),
    Field<&datCh::txCode, &datTxCode::selectable>(CL_5TTx_Sel, Enable),
    Field<&datCh::mskGroup, &datMskGroup::alert>(CL_Msk_IdGroup_Alert, Beep),
    Field<&datCh::mskGroup, &datMskGroup::bell>(CL_Msk_IdGroup_Bell, "GI_Sheet_Sel_Msk_IdGroup_Bell"),
    Field<&datCh::mskGroup, &datMskGroup::specialFunction>(CL_Msk_IdGroup_SFunc, OnOff),
    Field<&datCh::mskCall, &datMskCall::update>(CL_Msk_CallList_Update, OnOff),
    Field<&datCh::mskCall, &datMskCall::selectable>(CL_Msk_CallList_Sel, Enable),
    Field<&datCh::mskStatus, &datMskStatus::beep>(CL_Msk_Msg_Status_Beep, PlainBeep),
    Field<&datCh::mskStatus, &datMskStatus::horn>(CL_Msk_Msg_Status_Horn, OnOff),
    Field<&datCh::mskStatus, &datMskStatus::autoReply>(CL_Msk_Msg_Status_Auto, OnOff),
    Field<&datCh::mskStatus, &datMskStatus::priority>(CL_Msk_Msg_Status_Rriority, "GI_Sheet_Sel_Msk_StatusMessPrio"),
    Field<&datCh::mskStatus, &datMskStatus::selection>(CL_Msk_Msg_Status_Selection, Enable),
    Field<&datCh::shortText, &datShortText::selection>(CL_Msk_Msg_ShortTxtTxMsg_Sel, Enable),
    Field<&datCh::digitalStatus, &datDigitalStatus::beep>(CL_Dig_Msg_Status_Beep, PlainBeep),
    Field<&datCh::digitalStatus, &datDigitalStatus::selection>(CL_Dig_Msg_Status_Selection, Enable),
    Field<&datCh::alias, &datAlias::beepType>(CL_Mdc_Alias1_Beep_Type, "GI_Sheet_Sel_MDC_Beep_Type"),
};

// Linear search of a table by cell id; the first matching entry wins, and nullptr is returned when
// none matches.
template <typename Table>
const auto* Find(const Table& table, std::uint32_t cell)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [cell](const auto& entry) { return entry.cell == cell; });
    return found == std::end(table) ? nullptr : &*found;
}

// Only the offset moves; the bit and the third value stay as the table gives them.
ImageField Shifted(ImageField field, std::int32_t by)
{
    field.offset += by;
    return field;
}

void SettingBehaviour(CellRequest& request)
{
    // Dereferenced without a check, since this handler is registered only for the cells of
    // Settings, in AddSelectionCells.
    const SettingCell& setting = *Find(Settings, request.cell.cell);
    // A per-row MDC setting on a row outside the MDC systems is shown as unplaced rather than read
    // outside the blocks.
    if (setting.rowStride != 0 && (request.index < 0 || request.index >= MdcSystemCount)) {
        ShowUnplacedCell(request);
        return;
    }
    // For row 2, both fields move by 2 * MdcSystemSize; entries with stride 0 stay where the table
    // puts them.
    const std::int32_t rowOffset = setting.rowStride * request.index;
    const ImageField field = Shifted(setting.field, rowOffset);
    const ImageField second = Shifted(setting.second, rowOffset);
    // Only the ten-key select entry names a VeltPmr list, so every other cell keeps its own list
    // on any model.
    const char* listKey = request.veltPmr && setting.veltPmrListKey ? setting.veltPmrListKey : setting.listKey;
    switch (setting.encoding) {
    case Encoding::Field: {
        ScopedListValue value(listKey, field, setting.changeScope);
        RunValueProtocol(request, value);
        break;
    }
    case Encoding::Hundreds: {
        HundredsListValue value(listKey, field, second);
        RunValueProtocol(request, value);
        break;
    }
    case Encoding::Split: {
        SplitListValue value(listKey, field, second);
        RunValueProtocol(request, value);
        break;
    }
    }
}

void RecordBehaviour(CellRequest& request)
{
    // Like the settings handler, this handler is registered only for cells found in Records, so
    // the lookup cannot fail.
    const RecordCell& entry = *Find(Records, request.cell.cell);
    RecordListValue value(entry.listKey, entry.get, entry.set);
    RunValueProtocol(request, value);
}

// The ABC cell has no table entry; its value type carries everything it needs.
void AbcBehaviour(CellRequest& request)
{
    AbcSelectionValue value;
    RunValueProtocol(request, value);
}

} // namespace

// Each Settings and Records entry gets its table's handler, then the single ABC cell gets its own.
void AddSelectionCells(CellBehaviours& behaviours)
{
    for (const SettingCell& setting : Settings)
        behaviours.Add(setting.cell, SettingBehaviour);
    for (const RecordCell& entry : Records)
        behaviours.Add(entry.cell, RecordBehaviour);
    behaviours.Add(CL_5TRx_Abc, AbcBehaviour);
}
