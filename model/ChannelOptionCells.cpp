/*
 * Implements the option cells of a channel row. Most options are rows of the Options table, each
 * pairing a cell id with its list keys, a getter and setter on the record, and flags.
 * OptionBehaviour looks up the row, decides whether the cell is hidden, runs the shared value
 * protocol through an OptionValue, then adds consistency marks and greying. The digit-set cells
 * follow the same path through DigitSets and ChannelDigitSet, while the scrambler code, MSK
 * repeater, name and digital signalling cells have their own behaviours. Each value write stores
 * the record, and AddChannelOptionCells registers all of them.
 */
#include "model/ChannelOptionCells.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>

#include "cells/cmcCellObj.h"
#include "cells/cmcFCache.h"
#include "model/CellBehaviours.h"
#include "model/CellEvents.h"
#include "model/CellRequest.h"
#include "model/ChannelMarkRules.h"
#include "model/DigitSetValue.h"
#include "model/EveryTextQuery.h"
#include "model/ImageBytes.h"
#include "model/ListValue.h"
#include "model/MemoryMap.h"
#include "model/NumberEditorValue.h"
#include "model/NumberEditors.h"
#include "model/SelectRangeValue.h"
#include "model/SelectionValues.h"
#include "model/TextCells.h"

namespace {

using Getter = std::int32_t (*)(const datCh& record);
using Setter = void (*)(datCh& record, std::int32_t value);

template <auto Member>
std::int32_t Get(const datCh& record)
{
    // Works for any datChannelOptions member pointer; the value widens to int32, so a bool field
    // reads as 0 or 1.
    return static_cast<std::int32_t>(record.channel.*Member);
}

template <auto Member>
void Set(datCh& record, std::int32_t value)
{
    using Field = std::remove_cvref_t<decltype(record.channel.*Member)>;
    // The int32 is converted to the field's own type, so a value outside that type's range is
    // narrowed by the usual integer conversion.
    record.channel.*Member = static_cast<Field>(value);
}

template <std::uint8_t Bit>
std::int32_t GetInhibit(const datCh& record)
{
    return (record.inhibit & Bit) != 0;
}

template <std::uint8_t Bit>
void SetInhibit(datCh& record, std::int32_t value)
{
    // Any nonzero value sets the bit and zero clears it; the other inhibit bits are left as they
    // were.
    record.inhibit = static_cast<std::uint8_t>(value ? record.inhibit | Bit : record.inhibit & ~Bit);
}

template <unsigned Bit>
std::int32_t GetLogBit(const datCh& record)
{
    return (record.channel.signallingLog >> Bit) & 1;
}

template <unsigned Bit>
void SetLogBit(datCh& record, std::int32_t value)
{
    auto& log = record.channel.signallingLog;
    // Only bit 0 of value is used, and only bit Bit of the log changes: value 3 with Bit 1 sets
    // bit 1 and leaves the other bits alone.
    log = static_cast<std::uint8_t>((log & ~(1u << Bit)) | ((value & 1u) << Bit));
}

enum OptionFlag : unsigned {
    WideScope = 1,  // a change redraws every cell: other cells' marks depend on it
    Marked = 2,     // the value gets the consistency marks
    FiveTone = 4,   // hidden while the channel's MSK signalling is on
    MskOnly = 8,    // hidden on a VeltPmr channel without MSK signalling
    Typed = 16,     // typed text picks the nearest item
    LongTone = 32,  // a one-character cell: hidden as "-"
};

// A pmrListKey of nullptr means Pmr and VeltPmr use listKey as well.
struct OptionCell {
    std::uint32_t cell;
    const char* listKey;
    const char* pmrListKey;  // Pmr and VeltPmr, when they have a list of their own
    Getter get;
    Setter set;
    unsigned flags = 0;
    // This is the cell id handed to ListValue and to typed-item matching for the list's items:
    // FlexMark for the marked options and the MSK send status, Flex1 for the A/B/C code lists, and
    // Flex0 otherwise.
    std::uint32_t itemCell = Flex0;
};

const char* const OnOff2 = "GI_Sheet_Sel_Misc_OnOff2";
const char* const LongTones = "GI_Sheet_Sel_Mch_LTone";
const char* const AbcCodes = "GI_Sheet_Sel_RxC_AbcCode";
const char* const Lockout = "GI_Sheet_Sel_Mch_Lockout_Lmr";
const char* const LockoutPmr = "GI_Sheet_Sel_Mch_Lockout_Pmr";
const char* const AutoReset = "GI_Sheet_Sel_Mch_AutoReset_Lmr";
const char* const AutoResetPmr = "GI_Sheet_Sel_Mch_AutoReset_Pmr";
const char* const SigLog = "GI_Sheet_Sel_Mch_SigType_Lmr";
const char* const SigLogPmr = "GI_Sheet_Sel_Mch_SigType_Pmr";
const char* const Log = "GI_Sheet_Sel_Mch_Log_Lmr";
const char* const LogPmr = "GI_Sheet_Sel_Mch_Log_Pmr";
const char* const LockoutFreeBandShown = "GI_Sheet_Sel_Mch_Lockout_Pmr446_Disp";
const char* const DigitalSignalling = "GI_Sheet_Sel_Mch_Dig_Signal";

using datChannelOptions_ = datChannelOptions;
#define OPTION(member) Get<&datChannelOptions_::member>, Set<&datChannelOptions_::member>

// Several rows share one record field, so their cells show the same value. The bandwidth field
// sits behind the narrow and wide/narrow cells, and stationCode behind both the 5-tone station
// code and the MSK station ID. The whole signallingLog byte sits behind the signalling-type log
// cells, while the MSK log and MDC cells edit its bits 0 and 1.
const OptionCell Options[] = {
    {CL_Mch_Inh, "GI_Sheet_Sel_Mch_ChInh", nullptr, GetInhibit<datCh::ChannelInhibit>, SetInhibit<datCh::ChannelInhibit>},
    {CL_Mch_Inh_Pmr, "GI_Sheet_Sel_Mch_ChInh", nullptr, GetInhibit<datCh::ChannelInhibit>, SetInhibit<datCh::ChannelInhibit>},
    {CL_Mch_TxInh, "GI_Sheet_Sel_Mch_CH_TxInh", nullptr, GetInhibit<datCh::TransmitInhibit>, SetInhibit<datCh::TransmitInhibit>},
    {CL_Mch_TxInh_Pmr, "GI_Sheet_Sel_Mch_CH_TxInh", nullptr, GetInhibit<datCh::TransmitInhibit>, SetInhibit<datCh::TransmitInhibit>},
    {CL_Mch_Nar, "GI_Sheet_Sel_Mch_Nar", nullptr, OPTION(bandwidth)},
    {CL_Mch_Nar_Pmr, "GI_Sheet_Sel_Mch_Nar", nullptr, OPTION(bandwidth)},
    {CL_Mch_WNM, "GI_Sheet_Sel_Mch_WNM", nullptr, OPTION(bandwidth), WideScope | Marked, FlexMark},
    {CL_Mch_WNM_Pmr, "GI_Sheet_Sel_Mch_WNM", nullptr, OPTION(bandwidth), WideScope | Marked, FlexMark},
    {CL_Mch_Sql_Tight, OnOff2, nullptr, OPTION(tightSquelch)},
    {CL_Mch_Sql_Tight_Pmr, OnOff2, nullptr, OPTION(tightSquelch)},
    {CL_Mch_Compander, OnOff2, nullptr, OPTION(compander)},
    {CL_Mch_Compander_Pmr, OnOff2, nullptr, OPTION(compander)},
    {CL_Mch_Tot, OnOff2, nullptr, OPTION(timeOutTimer)},
    {CL_Mch_Tot_Pmr, OnOff2, nullptr, OPTION(timeOutTimer)},
    {CL_Mch_PwrSave, OnOff2, nullptr, OPTION(powerSave)},
    {CL_Mch_PwrSave_Pmr, OnOff2, nullptr, OPTION(powerSave)},
    {CL_Mch_AutoChScan, OnOff2, nullptr, OPTION(autoChannelScan)},
    {CL_Mch_AutoChScan_Pmr, OnOff2, nullptr, OPTION(autoChannelScan)},
    {CL_Mch_RfPo, "GI_Sheet_Sel_Mch_RfPwr", nullptr, OPTION(rfPower)},
    {CL_Mch_RfPo_Pmr, "GI_Sheet_Sel_Mch_RfPwr", nullptr, OPTION(rfPower)},
    {CL_Mch_Lockout, Lockout, LockoutPmr, OPTION(lockout)},
    {CL_Mch_Lockout_Pmr, Lockout, LockoutPmr, OPTION(lockout)},
    {CL_Mch_Lockout_Pmr446, Lockout, nullptr, OPTION(lockout)},
    {CL_Mch_Scan_Inc, "GI_Sheet_Sel_Mch_ScanInc", nullptr, OPTION(scanIncrement)},
    {CL_Mch_Scan_Inc_Pmr, "GI_Sheet_Sel_Mch_ScanInc", nullptr, OPTION(scanIncrement)},
    {CL_Mch_Scan_List, "GI_Sheet_Sel_Mch_Scan_List", nullptr, OPTION(scanListNumber)},
    {CL_Mch_Scan_List_Pmr, "GI_Sheet_Sel_Mch_Scan_List", nullptr, OPTION(scanListNumber)},
    {CL_Mch_Scan_ListSel, "GI_Sheet_Sel_Mch_Scan_ListSel", nullptr, OPTION(scanListSelect)},
    {CL_Mch_Scan_ListSel_Pmr, "GI_Sheet_Sel_Mch_Scan_ListSel", nullptr, OPTION(scanListSelect)},
    {CL_Mch_AutoReset, AutoReset, AutoResetPmr, OPTION(autoReset)},
    {CL_Mch_AutoResetPmr, AutoReset, AutoResetPmr, OPTION(autoReset)},
    {CL_Mch_SigType_Log_Lmr, SigLog, SigLogPmr, OPTION(signallingLog)},
    {CL_Mch_SigType_Log_Pmr, SigLog, SigLogPmr, OPTION(signallingLog)},
    {CL_Mch_SigType_Emg_Lmr, "GI_Sheet_Sel_Mch_SigType_Emg_Lmr", nullptr, OPTION(emergencySignalling)},
    {CL_Mch_SigType_Emg_Pmr, "GI_Sheet_Sel_Mch_SigType_Emg_Pmr", nullptr, OPTION(emergencySignalling)},
    {CL_Mch_SigType_Dec_Lmr, "GI_Sheet_Sel_Mch_SigType_Dec_Lmr", nullptr, OPTION(decodeSignalling)},
    {CL_Mch_SigType_Dec_Pmr, "GI_Sheet_Sel_Mch_SigType_Dec_Pmr", nullptr, OPTION(decodeSignalling)},
    {CL_Mch_CH_Mute, "GI_Sheet_Sel_Mch_ChMute", nullptr, OPTION(channelMute), WideScope | Marked, FlexMark},
    {CL_Mch_CH_Mute_Pmr, "GI_Sheet_Sel_Mch_ChMute", nullptr, OPTION(channelMute), WideScope | Marked, FlexMark},
    {CL_Mch_2Tone, "GI_Sheet_Sel_Mch_2Tone", nullptr, OPTION(twoToneCode), Typed},
    {CL_Mch_Log, Log, LogPmr, OPTION(log)},
    {CL_Mch_Log_Pmr, Log, LogPmr, OPTION(log)},
    {CL_Mch_Log_Msk, OnOff2, nullptr, GetLogBit<0>, SetLogBit<0>},
    {CL_Mch_Log_Msk_Pmr, OnOff2, nullptr, GetLogBit<0>, SetLogBit<0>},
    {CL_Mch_Mdc_On, OnOff2, nullptr, GetLogBit<1>, SetLogBit<1>},
    {CL_Mch_Mdc_System, "GI_Sheet_Sel_Mch_Mdc_System_List", nullptr, OPTION(mdcSystem), Typed},
    {CL_Mch_Mdc_System_Pmr, "GI_Sheet_Sel_Mch_Mdc_System_List", nullptr, OPTION(mdcSystem), Typed},
    {CL_Mch_Scrm_On, "GI_Sheet_Sel_Mch_ScramOn", nullptr, OPTION(scramblerMode)},
    {CL_Mch_Scrm_On_Pmr, "GI_Sheet_Sel_Mch_ScramOn", nullptr, OPTION(scramblerMode)},
    {CL_Mch_Moni_Pmr, "GI_Sheet_Sel_Mch_Moni", nullptr, OPTION(monitor), WideScope | Marked, FlexMark},
    {CL_Mch_Sel_Pmr, "GI_Sheet_Sel_Mch_Sel", nullptr, OPTION(selectiveCall), WideScope | Marked, FlexMark},
    {CL_Mch_Call_Pmr, "GI_Sheet_Sel_Mch_Call", nullptr, OPTION(call), WideScope | Marked, FlexMark},
    {CL_Mch_PTT_Pmr, "GI_Sheet_Sel_Mch_Ptt", nullptr, OPTION(ptt), WideScope | Marked, FlexMark},
    {CL_Mch_Form_Pmr, "GI_Sheet_Sel_Mch_Form", nullptr, OPTION(fiveToneFormat), FiveTone},
    {CL_Mch_Rpt_C_Pmr, AbcCodes, nullptr, OPTION(repeaterCode), FiveTone | Typed, Flex1},
    {CL_Mch_Stn_C_Pmr, AbcCodes, nullptr, OPTION(stationCode), FiveTone | Typed, Flex1},
    {CL_Mch_Id_C_Pmr, AbcCodes, nullptr, OPTION(idCode), FiveTone | Typed, Flex1},
    {CL_Mch_Rpt_L_Pmr, LongTones, nullptr, OPTION(repeaterLong), FiveTone | LongTone},
    {CL_Mch_Stn_L_Pmr, LongTones, nullptr, OPTION(stationLong), FiveTone | LongTone},
    {CL_Mch_Id_L_Pmr, LongTones, nullptr, OPTION(idLong), FiveTone | LongTone},
    {CL_Mch_Pos_Pmr, "GI_Sheet_Sel_Mch_Pos", nullptr, OPTION(ownCodePosition), FiveTone},
    {CL_Mch_Msk_Sig, "GI_Sheet_Sel_Mch_Msk_Signal_Pmr", nullptr, OPTION(mskSignalling), WideScope},
    {CL_Mch_Msk_SendStatus, "GI_Sheet_Sel_Mch_SendStatus", nullptr, OPTION(mskSendStatus), WideScope, FlexMark},
    {CL_Mch_Msk_Stn, "GI_Sheet_Sel_Mch_Msk_ID", nullptr, OPTION(stationCode), MskOnly | Typed},
};
#undef OPTION

const OptionCell* Find(std::uint32_t cell)
{
    // Returns the first row for the cell, or nullptr when no row matches.
    const auto found = std::find_if(std::begin(Options), std::end(Options), [cell](const OptionCell& o) { return o.cell == cell; });
    return found == std::end(Options) ? nullptr : &*found;
}

constexpr const char* HiddenText = "----";
constexpr const char* HiddenShortText = "---";
constexpr const char* HiddenLongToneText = "-";
constexpr unsigned ScanListsBit = 2;  // of the kept flags: the scan-list options are offered
// Bit 1 of signallingLog, the same bit that the CL_Mch_Mdc_On cell sets through SetLogBit<1>.
constexpr std::uint8_t SignallingLogMdc = 2;

bool MskOn(const CellRequest& request)
{
    // MSK counts only on VeltPmr; on other models the MSK signalling field is not consulted.
    return request.veltPmr && request.record.channel.mskSignalling;
}

// A new row shows nothing; the query for every text is answered as a channel would show it.
bool ShowsNothing(const CellRequest& request) { return request.newRow && !AsksEveryText(request.capsule); }

// A row cell that is not shown on this channel.
void ShowHidden(CellRequest& request, const char* text)
{
    request.capsule.text = text;
    // The canvas is tested because a request may carry none; the text is set either way.
    if (request.capsule.canvas)
        request.capsule.canvas->fontColor = ColorNotAvailable;
}

void Grey(CellRequest& request)
{
    if (request.capsule.canvas)
        request.capsule.canvas->fontColor = ColorNotAvailable;
}

std::optional<const char*> HiddenBy(const CellRequest& request, const OptionCell& option)
{
    // The FiveTone test comes first, so under MSK a five-tone long-tone cell shows "-" and the
    // other five-tone cells show "----".
    if (option.flags & FiveTone && MskOn(request))
        return option.flags & LongTone ? HiddenLongToneText : HiddenText;
    // On models other than VeltPmr an MskOnly option is never hidden here.
    if (option.flags & MskOnly && request.veltPmr && !request.record.channel.mskSignalling)
        return HiddenText;
    // When bit 2 of the kept flags is clear, the scan-list number shows "----" and the list
    // selection shows "---".
    const bool scanLists = GetBit(request.image[MemMap::KeptFlags], ScanListsBit);
    switch (option.cell) {
    case CL_Mch_Scan_List:
    case CL_Mch_Scan_List_Pmr: return scanLists ? std::nullopt : std::optional(HiddenText);
    case CL_Mch_Scan_ListSel:
    case CL_Mch_Scan_ListSel_Pmr: return scanLists ? std::nullopt : std::optional(HiddenShortText);
    default: return std::nullopt;
    }
}

// Options that mean nothing in the channel's present signalling are painted silver.
bool Greyed(const CellRequest& request, std::uint32_t cell)
{
    const datChannelOptions& c = request.record.channel;
    switch (cell) {
    case CL_Mch_Log:
    // Examples: a signallingLog of 2 or 3 greys the log cells, and the MDC system greys only when
    // both signallingLog and decodeSignalling are 0.
    case CL_Mch_Log_Pmr: return (c.signallingLog & SignallingLogMdc) != 0;
    case CL_Mch_Log_Msk:
    case CL_Mch_Log_Msk_Pmr: return c.mdcSystem != 0;
    case CL_Mch_Mdc_System:
    case CL_Mch_Mdc_System_Pmr: return c.signallingLog == 0 && c.decodeSignalling == 0;
    case CL_Mch_Msk_SendStatus: return request.veltPmr && !c.mskSignalling;
    default: return false;
    }
}

class OptionValue final : public ListValue {
public:
    // The list key is chosen per request by ListKeyOf; the reference to the table row stays valid
    // because Options has static storage.
    OptionValue(const OptionCell& option, const char* listKey) : ListValue(listKey, {}, option.itemCell), option_(option) {}

    std::int32_t Read(CellRequest& request) override { return option_.get(request.record); }
    void Write(CellRequest& request, std::int32_t value) override
    {
        option_.set(request.record, value);
        // Each write stores the record at once.
        request.record.StoreRecord();
    }
    bool Parse(CellRequest& request, const std::string& text, std::int32_t& value) override
    {
        if (option_.flags & Typed)
            return MatchTypedItem(request, ListKey(), ItemCell(), MatchMode::Nearest, text, value);
        return ListValue::Parse(request, text, value);
    }
    bool BeginsValue(std::int32_t key) const override
    {
        // Digits and the letter o start typing into a typed option; for the other options no key
        // begins a value here.
        return (option_.flags & Typed) && ((key >= '0' && key <= '9') || key == 'o' || key == 'O');
    }
    int ChangeScope() const override { return option_.flags & WideScope ? RedrawScope::All : 0; }

private:
    const OptionCell& option_;
};

const char* ListKeyOf(const CellRequest& request, const OptionCell& option)
{
    if (option.cell == CL_Mch_Lockout_Pmr446) {
        // The free-band lockout shows its display list when it is only drawn, and switches to the
        // editable Lockout list as soon as a key or input is in play.
        const bool acting = request.key != CellKey::None || request.capsule.inputKind != CellInput::None;
        return acting ? Lockout : LockoutFreeBandShown;
    }
    // Pmr and VeltPmr use pmrListKey when the row has one; every other model, and any row with
    // nullptr, uses listKey.
    return (request.pmr || request.veltPmr) && option.pmrListKey ? option.pmrListKey : option.listKey;
}

void OptionBehaviour(CellRequest& request)
{
    if (ShowsNothing(request))
        return;
    // OptionBehaviour is registered only for the cells in Options, so Find returns a row here.
    const OptionCell& option = *Find(request.cell.cell);
    // A hidden option shows its placeholder, but any item once the option is in force.
    if (const auto hidden = HiddenBy(request, option); hidden && !AsksEveryText(request.capsule)) {
        ShowHidden(request, *hidden);
        return;
    }
    OptionValue value(option, ListKeyOf(request, option));
    // The protocol runs first, so the mark and the greying below judge the value as it stands
    // after any edit made in this request.
    RunValueProtocol(request, value);
    if (option.flags & Marked)
        if (const auto rule = ChannelOptionMark(option.cell, option.get(request.record), request.model, request.record,
                                                MarkUse::Cell))
            SetMark(request.capsule, *rule);
    if (Greyed(request, option.cell))
        Grey(request);
}

// The receive codes of 2-tone and 5-tone signalling and the scan lists a channel belongs to.
struct DigitSetCell {
    std::uint32_t cell;
    DigitSetShape shape;
    unsigned flags;
};

const DigitSetCell DigitSets[] = {
    {CL_Mch_Scan, {1, 16, DigitSetStyle::Letters}, 0},
    {CL_Mch_Scan_Pmr, {1, 16, DigitSetStyle::Letters}, 0},
    {CL_Mch_RxCNo2, {1, 10, DigitSetStyle::TenthAsZero}, 0},
    {CL_Mch_RxCNo_Pmr, {1, 8, DigitSetStyle::Letters}, FiveTone},
    {CL_Mch_Msk_RxCNo, {1, 7, DigitSetStyle::Letters}, MskOnly},
};

constexpr unsigned MskCodesShift = 1;  // the MSK codes sit in bits 7-1, bit 0 stays

// Binds a DigitSets row to the record: scan membership for the scan cells, rxCodeMask for the
// receive codes.
class ChannelDigitSet final : public DigitSetValue {
public:
    explicit ChannelDigitSet(const DigitSetCell& entry) : DigitSetValue(entry.shape), entry_(entry) {}

    std::int32_t Read(CellRequest& request) override
    {
        const datChannelOptions& c = request.record.channel;
        switch (entry_.cell) {
        case CL_Mch_Scan:
        case CL_Mch_Scan_Pmr: return c.scanMembership;
        // CL_Mch_RxCNo2 and CL_Mch_RxCNo_Pmr read the whole rxCodeMask and the MSK cell reads the
        // same mask shifted down one, so all three edit the same field.
        case CL_Mch_Msk_RxCNo: return c.rxCodeMask >> MskCodesShift;
        default: return c.rxCodeMask;
        }
    }
    void Write(CellRequest& request, std::int32_t value) override
    {
        datChannelOptions& c = request.record.channel;
        switch (entry_.cell) {
        case CL_Mch_Scan:
        case CL_Mch_Scan_Pmr: c.scanMembership = static_cast<std::uint16_t>(value); break;
        case CL_Mch_Msk_RxCNo:
            // The MSK codes are shifted up by one and bit 0 of rxCodeMask is carried over: value 5
            // with bit 0 set stores 11.
            c.rxCodeMask = static_cast<std::uint16_t>(value << MskCodesShift | (c.rxCodeMask & 1));
            break;
        default: c.rxCodeMask = static_cast<std::uint16_t>(value); break;
        }
        request.record.StoreRecord();
    }

private:
    const DigitSetCell& entry_;
};

void DigitSetBehaviour(CellRequest& request)
{
    if (ShowsNothing(request))
        return;
    const std::uint32_t cell = request.cell.cell;
    // DigitSetBehaviour is registered only for the DigitSets cells, so the search always finds a
    // row.
    const DigitSetCell& entry = *std::find_if(std::begin(DigitSets), std::end(DigitSets), [cell](const DigitSetCell& d) { return d.cell == cell; });
    // These are the same hiding rules as the FiveTone and MskOnly tests of HiddenBy, always with
    // "----".
    const bool hidden = (entry.flags & FiveTone && MskOn(request)) ||
                        (entry.flags & MskOnly && request.veltPmr && !request.record.channel.mskSignalling);
    if (hidden && !AsksEveryText(request.capsule)) {
        ShowHidden(request, HiddenText);
        return;
    }
    ChannelDigitSet value(entry);
    RunDigitSet(request, value);
    // Only the colour changes here; the value was already handled by RunDigitSet above.
    if (cell == CL_Mch_RxCNo2 && request.record.channel.decodeSignalling != 0)
        Grey(request);
}

constexpr std::int32_t FirstScramblerCode = 1;
constexpr std::int32_t LastScramblerCode = 16;

class ScramblerCode final : public NumberEditorValue {
public:
    std::int32_t Read(CellRequest& request) override { return request.record.channel.scramblerCode; }
    void Write(CellRequest& request, std::int32_t value) override
    {
        request.record.channel.scramblerCode = static_cast<std::uint8_t>(value);
        request.record.StoreRecord();
    }

private:
    const NumberEditor& Editor(const CellRequest&) const override { return editor_; }
    const NumberEditor& KeyEditor() const override { return editor_; }
    // The request editor and the key editor are this one range of 1 to 16.
    EditNumber editor_{FirstScramblerCode, LastScramblerCode};
};

void ScramblerCodeBehaviour(CellRequest& request)
{
    if (ShowsNothing(request))
        return;
    ScramblerCode value;
    RunValueProtocol(request, value);
}

constexpr std::int32_t RepeaterNotUsed = 255;

// Offers the MSK repeater as a selection over two list keys, with RepeaterNotUsed mapped to a flag
// of its own.
class MskRepeater final : public SelectRangeValue {
public:
    MskRepeater() : SelectRangeValue("GI_Sheet_Sel_Mch_Msk_Rpt_1st_Pmr", "GI_Sheet_Sel_Mch_Msk_Rpt_2nd") {}

    std::int32_t Read(CellRequest& request) override
    {
        const datChannelOptions& c = request.record.channel;
        // A set flag reads as RepeaterNotUsed whatever repeaterCode holds.
        return c.mskRepeaterNotUsed ? RepeaterNotUsed : c.repeaterCode;
    }
    void Write(CellRequest& request, std::int32_t value) override
    {
        datChannelOptions& c = request.record.channel;
        // RepeaterNotUsed sets the flag and leaves repeaterCode as it was; any other value clears
        // the flag and becomes the code shared with CL_Mch_Rpt_C_Pmr.
        c.mskRepeaterNotUsed = value == RepeaterNotUsed;
        if (!c.mskRepeaterNotUsed)
            c.repeaterCode = static_cast<std::uint8_t>(value);
        request.record.StoreRecord();
    }
};

void MskRepeaterBehaviour(CellRequest& request)
{
    if (ShowsNothing(request))
        return;
    // The cell is hidden with "----" on a VeltPmr channel without MSK, and is always shown on
    // other models.
    if (request.veltPmr && !request.record.channel.mskSignalling) {
        ShowHidden(request, HiddenText);
        return;
    }
    MskRepeater value;
    RunValueProtocol(request, value);
}

void NameBehaviour(CellRequest& request)
{
    if (request.newRow)
        return;
    // The record is stored and the channel views are told only when EditRadioText returns true.
    if (EditRadioText(request, request.record.name)) {
        request.record.StoreRecord();
        NotifyChannelViews(request, ChannelChange::Value);
    }
}

void DigitalSignallingBehaviour(CellRequest& request)
{
    if (request.newRow)
        return;
    // The cell is read-only: it shows the item text for the stored value and offers no edit.
    request.capsule.text = request.controller.ValueTexts().ItemText(DigitalSignalling, Flex0, request.record.channel.digitalSignalling);
}

} // namespace

void AddChannelOptionCells(CellBehaviours& behaviours)
{
    // Each table row registers the shared behaviour, which finds its row again at run time by cell
    // id.
    for (const OptionCell& option : Options)
        behaviours.Add(option.cell, OptionBehaviour);
    for (const DigitSetCell& entry : DigitSets)
        behaviours.Add(entry.cell, DigitSetBehaviour);
    behaviours.Add({CL_Mch_Scrm_Code, CL_Mch_Scrm_Code_Pmr}, ScramblerCodeBehaviour);
    behaviours.Add({CL_Mch_Text, CL_Mch_Text_Pmr}, NameBehaviour);
    behaviours.Add(CL_Mch_Dig_Sig, DigitalSignallingBehaviour);
    behaviours.Add(CL_Mch_Msk_Rpt, MskRepeaterBehaviour);
}
