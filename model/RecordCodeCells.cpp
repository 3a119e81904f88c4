/*
 * Registers the behaviours of cells that edit parts of the current list record: its texts, DTMF
 * and 5-tone codes, user and 2-tone frequencies, MSK addresses, an alias id and the open digit
 * positions of codes. Each behaviour first checks that the request's record is of the kind being
 * edited; a change writes the record field and calls StoreRecord. The number cells go through
 * RunValueProtocol with small NumberEditorValue classes that hold references into the record, and
 * the code cells parse the capsule's input, repaint the text from the record and then decide
 * whether a key opens the in-place editor.
 */
#include "model/RecordCodeCells.h"

#include <algorithm>
#include <span>
#include <string>

#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/CellValue.h"
#include "model/DigitCodes.h"
#include "model/DigitSetValue.h"
#include "model/MarkReason.h"
#include "model/MemoryMap.h"
#include "model/NumberEditorValue.h"
#include "model/NumberEditors.h"
#include "model/TextCells.h"
#include "model/datVeltAdr.h"

namespace {

// Row 23 of the received MSK status texts is shown locked and takes no input.
constexpr int ReadOnlyStatusRow = 23;  // the radio's own status text
constexpr std::uint8_t DigitMask = 0x0F;

// The record must have been loaded for the kind this request is about; otherwise the behaviours do
// nothing.
bool HasRecord(const CellRequest& request)
{
    return request.kind != RecordKind::None && request.record.kind == request.kind;
}

// A typed or popup entry carries the input to apply; other input kinds leave the record alone.
bool HasInput(const CellRequest& request)
{
    return request.capsule.inputKind == CellInput::Typed || request.capsule.inputKind == CellInput::Popup;
}

// The four status text cells have their own fields; every other text cell edits the record's name.
std::span<std::uint8_t> TextOf(CellRequest& request)
{
    datCh& record = request.record;
    switch (request.cell.cell) {
    case CL_Msk_Msg_Status_Text_Rx: return record.mskStatus.rxText;
    case CL_Msk_Msg_Status_Text_Tx: return record.mskStatus.txText;
    case CL_Dig_Msg_Status_Text_Rx: return record.digitalStatus.rxText;
    case CL_Dig_Msg_Status_Text_Tx: return record.digitalStatus.txText;
    default: return record.name;
    }
}

void RecordText(CellRequest& request)
{
    if (!HasRecord(request))
        return;
    // Clearing the input kind and key before EditRadioText makes it only paint the locked row, so
    // nothing is written.
    if (request.cell.cell == CL_Msk_Msg_Status_Text_Rx && request.index == ReadOnlyStatusRow) {
        ShowReadOnly(request, Editability::Locked);
        request.capsule.inputKind = CellInput::None;
        request.key = CellKey::None;
    }
    if (EditRadioText(request, TextOf(request)))
        request.record.StoreRecord();
}

// Enter, Space, Backspace and the code's characters open the in-place editor.
void TakeCodeKey(CellRequest& request, const char* opening)
{
    // Keys are looked at only for interactive requests that are not already delivering an entry.
    if (!request.Interactive() || HasInput(request))
        return;
    const std::int32_t key = request.key;
    if (key == CellKey::Enter || key == CellKey::Space || key == CellKey::Backspace) {
        request.result = OpenInPlaceEditor(request);
    } else if (CellKey::IsPrintable(key) &&
               (HexDigitValue(static_cast<char>(key)) >= 0 || std::string(opening).find(static_cast<char>(key)) != std::string::npos)) {
        // A hex digit or one of the code's extra characters starts the editor with that character
        // typed and the caret after it.
        request.capsule.text = std::string(1, static_cast<char>(key));
        request.capsule.caretStart = 1;
        request.capsule.caretLength = 0;
        request.result = CellResult::OpenEditor;
    }
}

void DtmfCode(CellRequest& request)
{
    if (!HasRecord(request))
        return;
    datDtmf& dtmf = request.record.dtmf;
    const auto digits = DtmfDigits(request.capsule.input);
    // An empty entry clears the code; one of other characters only leaves it as it was.
    if (HasInput(request) && (!digits.empty() || request.capsule.input.empty())) {
        // The whole digit array is zeroed first so a shorter code leaves none of the old digits
        // behind.
        std::fill(std::begin(dtmf.digits), std::end(dtmf.digits), std::uint8_t{0});
        std::copy(digits.begin(), digits.end(), dtmf.digits);
        dtmf.digitCount = static_cast<std::uint8_t>(digits.size());
        request.record.StoreRecord();
    }
    // Painted from the record in every case, so a rejected entry shows the code that was kept.
    request.capsule.text = DtmfText(dtmf.digits, dtmf.digitCount);
    TakeCodeKey(request, "*#");
}

FiveToneCode Packed(const std::uint8_t (&digits)[datDecode::CodeDigits], std::uint8_t longTones)
{
    FiveToneCode code;
    PackNibbles(digits, code.bytes);
    code.longTones = longTones;
    return code;
}

void Unpack(const FiveToneCode& code, std::uint8_t (&digits)[datDecode::CodeDigits])
{
    for (int n = 0; n < datDecode::CodeDigits; ++n)
        digits[n] = NibbleAt(code.bytes, n);
}

void FiveTone(CellRequest& request)
{
    if (!HasRecord(request))
        return;
    const bool receive = request.cell.cell == CL_5TRx_RxCode;
    // The repeat digit is the low nibble of the special tone group byte; it is passed to both
    // parsing and painting.
    const std::uint8_t repeat = request.image[MemMap::SpToneGroup] & DigitMask;
    // Receive cells edit the decode record's code, transmit cells the transmit code's.
    std::uint8_t(&digits)[datDecode::CodeDigits] = receive ? request.record.decode.code : request.record.txCode.code;
    const std::string& input = request.capsule.input;
    // As for DTMF codes: only an entry holding some of the code's characters replaces it.
    if (HasInput(request) && (input.empty() || NamesFiveToneCode(input, receive))) {
        const FiveToneCode typed = FiveToneFromText(input, repeat, receive);
        Unpack(typed, digits);
        // Only the decode record keeps long tones; the transmit code drops them and is painted
        // with none.
        if (receive)
            request.record.decode.longTone = typed.longTones;
        request.record.StoreRecord();
    }
    const std::uint8_t longTones = receive ? request.record.decode.longTone : 0;
    request.capsule.text = FiveToneText(Packed(digits, longTones), repeat);
    TakeCodeKey(request, "*Gg#+");
}

// A number of the record edited with a number routine; a change stores the record.
class RecordNumber final : public NumberEditorValue {
public:
    // Holds a reference to a 16-bit record field; values are cast to 16 bits on write.
    RecordNumber(const NumberEditor& editor, std::uint16_t& field) : editor_(editor), field_(field) {}

    std::int32_t Read(CellRequest&) override { return field_; }
    void Write(CellRequest& request, std::int32_t value) override
    {
        field_ = static_cast<std::uint16_t>(value);
        request.record.StoreRecord();
    }

private:
    const NumberEditor& Editor(const CellRequest&) const override { return editor_; }
    const NumberEditor& KeyEditor() const override { return editor_; }

    const NumberEditor& editor_;
    std::uint16_t& field_;
};

const EditDecimal ToneHertz(1, 1, 400.0, 3000.0);
const EditDecimal DecodeHertz(1, 1, 250.0, 3300.0);
const EditHex AliasId(4, true);
// The decode bounds follow the frequency at 2 % below and above it.
constexpr double LowBoundFactor = 0.98;
constexpr double HighBoundFactor = 1.02;
constexpr const char* NoToneText = "----";

// A 2-tone decode frequency; its decode bounds follow it.
class DecodeFrequency final : public NumberEditorValue {
public:
    DecodeFrequency(std::uint16_t& frequency, std::uint16_t& low, std::uint16_t& high)
        : frequency_(frequency), low_(low), high_(high)
    {
    }

    std::int32_t Read(CellRequest&) override { return frequency_; }
    void Write(CellRequest& request, std::int32_t value) override
    {
        frequency_ = static_cast<std::uint16_t>(value);
        // Rounded to the nearest integer: a frequency of 1000 gives bounds 980 and 1020.
        low_ = static_cast<std::uint16_t>(value * LowBoundFactor + 0.5);
        high_ = static_cast<std::uint16_t>(value * HighBoundFactor + 0.5);
        request.record.StoreRecord();
    }

private:
    const NumberEditor& Editor(const CellRequest&) const override { return DecodeHertz; }
    const NumberEditor& KeyEditor() const override { return DecodeHertz; }

    std::uint16_t& frequency_;
    std::uint16_t& low_;
    std::uint16_t& high_;
};

// Entry 0 of the decode table has no tones.
void TwoToneFrequency(CellRequest& request)
{
    if (!HasRecord(request))
        return;
    // Row 0 only paints the no-tone text and takes no keys or entries.
    if (request.index == 0) {
        request.capsule.text = NoToneText;
        return;
    }
    datTwoTone& tones = request.record.twoTone;
    const bool first = request.cell.cell == CL_2T_RxFreq_1st;
    DecodeFrequency value(first ? tones.frequency1 : tones.frequency2, first ? tones.low1 : tones.low2,
                          first ? tones.high1 : tones.high2);
    RunValueProtocol(request, value);
}

void AliasIdentifier(CellRequest& request)
{
    if (!HasRecord(request))
        return;
    RecordNumber value(AliasId, request.record.alias.id);
    // Space and Backspace open the editor, as Enter does, instead of acting on the id.
    if (request.key == CellKey::Space || request.key == CellKey::Backspace)
        request.key = CellKey::Enter;
    RunValueProtocol(request, value);
}
const EditPadded AddressDigits(4, 0, datVeltAdr::HighestAddress);

void UserTone(CellRequest& request)
{
    if (!HasRecord(request))
        return;
    datUserTone& tone = request.record.userTone;
    // The encode cell edits the tone; the two decode cells edit the low and the high bound.
    std::uint16_t& field = request.cell.cell == CL_UTone_Encode    ? tone.tone
                           : request.cell.cell == CL_UTone_Dec_Low ? tone.lowBound
                                                                   : tone.highBound;
    RecordNumber value(ToneHertz, field);
    RunValueProtocol(request, value);
    // A bound edit that leaves the high bound below the low one sets the mark; the encode tone is
    // never checked.
    if (request.cell.cell != CL_UTone_Encode && tone.highBound < tone.lowBound)
        SetMark(request.capsule, MarkRule::DecodeBoundsCrossed);
}

// An MSK address of the record; the second mark when it lies outside the range of its row.
void RunAddress(CellRequest& request, std::uint16_t& address, AddressSpan range, MarkRule outside)
{
    RecordNumber value(AddressDigits, address);
    RunValueProtocol(request, value);
    // The range is checked after the protocol, so it judges the address as it now stands in the
    // record.
    if (!range.Holds(address))
        SetMark(request.capsule, outside, range);
}

void IdentityGroupAddress(CellRequest& request)
{
    if (!HasRecord(request))
        return;
    // A row outside the identity groups is checked against the nearest group instead of indexing
    // out of range.
    const int group = std::clamp(request.index, 0, datVeltAdr::IdentityGroups - 1);
    RunAddress(request, request.record.mskGroup.address, datVeltAdr(request.image).IdentityGroup(group),
               MarkRule::OutsideIdentityGroup);
}

constexpr AddressSpan EveryNumber{0, datMskCall::NoNumber};

// An entry whose digits are no decimal number (all of them 15 in a new document) has no
// address yet: it shows nothing and is no fault, until a number is typed.
void CallListAddress(CellRequest& request)
{
    if (!HasRecord(request))
        return;
    const int list = std::clamp(request.index, 0, datVeltAdr::CallLists - 1);
    std::uint16_t& number = request.record.mskCall.number;
    const bool empty = number == datMskCall::NoNumber;
    // A number still at NoNumber is checked against EveryNumber instead of the list's range, so it
    // gets no out-of-range mark.
    RunAddress(request, number, empty ? EveryNumber : datVeltAdr(request.image).CallList(list), MarkRule::OutsideCallList);
    // Tested after the protocol, so an entry that sets a real number is painted.
    if (number == datMskCall::NoNumber)
        request.capsule.text.clear();
}

// The transmit code offers seven positions, the call list four; the field stores which of them are
// open.
constexpr int TransmitCodePositions = 7;
constexpr int CallListPositions = 4;

// The digit positions of a code that the user may type in on the radio.
class OpenPositions final : public DigitSetValue {
public:
    OpenPositions(int positions, std::uint8_t& field)
        : DigitSetValue({1, positions, DigitSetStyle::Letters}), field_(field)
    {
    }

    std::int32_t Read(CellRequest&) override { return field_; }
    void Write(CellRequest& request, std::int32_t value) override
    {
        field_ = static_cast<std::uint8_t>(value);
        request.record.StoreRecord();
    }

private:
    std::uint8_t& field_;
};

void InputPositions(CellRequest& request)
{
    if (!HasRecord(request))
        return;
    const bool transmit = request.cell.cell == CL_5TTx_InputDigit;
    OpenPositions value(transmit ? TransmitCodePositions : CallListPositions,
                        transmit ? request.record.txCode.openPositions : request.record.mskCall.openPositions);
    // Receive and call-list rows share this behaviour; the cell id chooses the position count and
    // the field.
    RunDigitSet(request, value);
}

} // namespace

// Several cell ids share one behaviour; each behaviour tells them apart by request.cell.cell.
void AddRecordCodeCells(CellBehaviours& behaviours)
{
    behaviours.Add({CL_Dtmf_Text, CL_ScanList_Text, CL_2T_Text, CL_5TRx_Text, CL_5TTx_Text, CL_Msk_IdGroup_Text,
                    CL_Msk_CallList_Text, CL_Msk_Msg_ShortTxtTxMsg_1, CL_Mdc_Alias1_Text, CL_Msk_Msg_Status_Text_Rx,
                    CL_Msk_Msg_Status_Text_Tx, CL_Dig_Msg_Status_Text_Rx, CL_Dig_Msg_Status_Text_Tx},
                   RecordText);
    behaviours.Add(CL_Dtmf_Code, DtmfCode);
    behaviours.Add({CL_5TRx_RxCode, CL_5TTx_TxCode}, FiveTone);
    behaviours.Add({CL_UTone_Encode, CL_UTone_Dec_Low, CL_UTone_Dec_High}, UserTone);
    behaviours.Add(CL_Msk_IdGroup_Adr, IdentityGroupAddress);
    behaviours.Add(CL_Msk_CallList_Adr, CallListAddress);
    behaviours.Add({CL_5TTx_InputDigit, CL_Msk_CallList_Digit}, InputPositions);
    behaviours.Add({CL_2T_RxFreq_1st, CL_2T_RxFreq_2nd}, TwoToneFrequency);
    behaviours.Add(CL_Mdc_Alias1_ID, AliasIdentifier);
}
