/*
 * Registers one behaviour for every channel and tone-pair tone cell and one for the user CTCSS
 * tone. The tone behaviour picks the record's receive or transmit tone by cell id and takes typed
 * text, a popup choice or a polarity key into a working copy. It stores the copy only when it
 * differs, then shows the text and offers the editor or popup. DTCS selection by popup runs as a
 * chain of requests: the DTCS item, then a code, then a polarity.
 */
#include "model/ToneCells.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "cells/cmcCellObj.h"
#include "cells/cmcFCache.h"
#include "model/CellBehaviours.h"
#include "model/CellEvents.h"
#include "model/CellRequest.h"
#include "model/SameAsReceive.h"
#include "model/CellValue.h"
#include "model/ImageBytes.h"
#include "model/ListValue.h"
#include "model/MemoryMap.h"
#include "model/NumberEditorValue.h"
#include "model/NumberEditors.h"
#include "model/TypedEntryNote.h"
#include "model/ChannelTones.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* CtcssItems = "GI_AppItem_Ctcss";
constexpr const char* DtcsItems = "GI_AppItem_Dtcs";
constexpr const char* ToneList = "GI_Sheet_Sel_Mch_CTone";
constexpr const char* FreeBandToneList = "GI_Sheet_Sel_Mch_CTone_ExUser";
constexpr const char* DtcsList = "GI_Sheet_Sel_Mch_Dtcs";
constexpr const char* PolarityList = "GI_Sheet_Sel_Mch_DtcsInv";
constexpr std::uint8_t DigitalOnly = 3;  // a digital channel has no analog tones

struct ToneCell {
    bool receive;
    bool freeBand;  // the licence-free band's rules: DTCS codes only from its list
};

// Every id not listed, including the plain transmit cells, is treated as transmit outside the free
// band.
ToneCell ToneCellOf(std::uint32_t cell)
{
    switch (cell) {
    case CL_Mch_CTone_R:
    case CL_Mch_CTone_R_Pmr:
    case CL_CTone_RX: return {true, false};
    case CL_Mch_CTone_R_Pmr446: return {true, true};
    case CL_Mch_CTone_T_Pmr446: return {false, true};
    default: return {false, false};
    }
}

std::vector<std::string> Items(const char* key)
{
    return CommaItems(Globals::Lang().Line(key, 0));
}

datTone& ToneOf(CellRequest& request, const ToneCell& tone)
{
    return tone.receive ? request.record.rxTone : request.record.txTone;
}

// A non-DTCS tone shows its tone-list label; a DTCS tone shows its digits and polarity character;
// in the free band a DTCS tone shows the label at its position in the band's code list, then the
// polarity.
std::string ToneText(CellRequest& request, const ToneCell& cell, const datTone& tone)
{
    cmcFCache& texts = request.controller.ValueTexts();
    const std::int32_t value = ToneListValue(tone);
    if (value != ToneValue::Dtcs)
        return texts.ItemText(cell.freeBand ? FreeBandToneList : ToneList, Flex0, value);
    if (!cell.freeBand)
        return DtcsDigits(tone.dtcs) + DtcsPolarityChar(tone);
    const std::vector<std::string> codes = Items(DtcsItems);
    std::int32_t position = 0;
    while (position < static_cast<std::int32_t>(codes.size()) && DtcsCode(codes[position]) != tone.dtcs)
        ++position;
    return texts.ItemText(DtcsList, Flex1, position) + DtcsPolarityChar(tone);
}

// A popup choice: an item of the tone list, the DTCS item, a code of the band's DTCS list or a
// polarity. True when `tone` was changed.
bool TakeChoice(CellRequest& request, const ToneCell& cell, datTone& tone)
{
    const cmcCellCapsule* chosen = request.capsule.parent;
    if (!chosen || !chosen->cell)
        return false;
    const std::int32_t value = chosen->cell->argument;
    // Flex0 is the tone list, FlexDtcs its DTCS item, Flex1 the free band's code list and Flex2
    // the polarity list; the chosen capsule's argument is the item's value.
    switch (chosen->cell->cell) {
    case Flex0: tone = ToneOfListValue(value); return true;
    case FlexDtcs:
        if (cell.freeBand) {
            request.result = OpenPopupList(request, Flex1, 0, DtcsList);
        } else if (request.capsule.editor) {
            // Outside the free band the editor opens on the current code and polarity, all of it
            // selected.
            request.capsule.text = DtcsDigits(tone.dtcs) + DtcsPolarityChar(tone);
            request.capsule.caretStart = 0;
            request.capsule.caretLength = static_cast<std::int32_t>(request.capsule.text.size());
            request.capsule.editor(request.capsule.editorData, request.capsule);
        }
        // Returns false because choosing the DTCS item only leads on to the code list or the
        // editor; nothing is stored yet.
        return false;
    case Flex1: {
        const std::vector<std::string> codes = Items(DtcsItems);
        const auto code = value >= 0 && value < static_cast<std::int32_t>(codes.size()) ? DtcsCode(codes[value]) : std::nullopt;
        if (!code)
            return false;
        // The chosen code keeps the tone's current polarity and is stored now; the polarity popup
        // that follows may change it.
        tone = DtcsTone(*code, (tone.flags & datTone::Inverted) != 0);
        request.result = OpenPopupList(request, Flex2, 0, PolarityList);
        return true;
    }
    case Flex2:
        // A polarity choice counts only once the tone is DTCS; bit 0 of the item's value sets
        // inversion.
        if (!(tone.flags & datTone::Dtcs))
            return false;
        tone = DtcsTone(tone.dtcs, (value & 1) != 0);
        return true;
    default: return false;
    }
}

// The tone list's label for no tone, typed as the cell shows it.
bool TypedOff(CellRequest& request, const ToneCell& cell)
{
    const std::string off = request.controller.ValueTexts().ItemText(cell.freeBand ? FreeBandToneList : ToneList, Flex0,
                                                                      ToneValue::Off);
    return NormalizedLabel(request.capsule.input) == NormalizedLabel(off);
}

bool TakeInput(CellRequest& request, const ToneCell& cell, datTone& tone)
{
    switch (request.capsule.inputKind) {
    case CellInput::Typed: {
        const std::vector<std::string> dtcs = Items(DtcsItems);
        // Typed text is matched against the CTCSS items and, only in the free band, against the
        // band's DTCS codes; failing that, the tone list's label for no tone is accepted.
        auto typed = ParseTypedTone(request.capsule.input, Items(CtcssItems), cell.freeBand ? &dtcs : nullptr);
        if (!typed && TypedOff(request, cell))
            typed = ToneOfListValue(ToneValue::Off);
        if (typed)
            tone = *typed;
        return typed.has_value();
    }
    case CellInput::Popup: return TakeChoice(request, cell, tone);
    default: break;
    }
    const bool polarityKey = request.key == CellKey::Space || request.key == CellKey::Backspace;
    // Space or Backspace flips the polarity of a DTCS tone that is on, with no popup or editor.
    if (request.Interactive() && polarityKey && (tone.flags & datTone::Dtcs) && (tone.flags & datTone::On)) {
        tone.flags ^= datTone::Inverted;
        return true;
    }
    return false;
}

void TakeEditorKey(CellRequest& request, const ToneCell& cell, const datTone& tone)
{
    if (!request.Interactive() || request.capsule.inputKind != CellInput::None)
        return;
    if (request.key == CellKey::Enter) {
        request.result = OpenPopupList(request, Flex0, ToneListValue(tone), cell.freeBand ? FreeBandToneList : ToneList);
    } else if (CellKey::IsPrintable(request.key)) {
        request.capsule.text = std::string(1, static_cast<char>(request.key));
        request.capsule.caretStart = 1;
        request.capsule.caretLength = 0;
        request.result = CellResult::OpenEditor;
    }
}

void Store(CellRequest& request, const ToneCell& cell, const datTone& tone)
{
    datCh& r = request.record;
    // Taken before the assignment: when receive and transmit tones were equal, a new receive tone
    // is copied to transmit too. Example: both 88.5, receive set to 100.0, both become 100.0.
    const bool followed = cell.receive && r.rxTone == r.txTone;
    ToneOf(request, cell) = tone;
    if (followed)
        r.txTone = tone;
    r.StoreRecord();
    NotifyChannelViews(request, ChannelChange::Value);
}

void ShowText(CellRequest& request, const ToneCell& cell)
{
    const datCh& r = request.record;
    const datTone& tone = cell.receive ? r.rxTone : r.txTone;
    // An enabled receive tone equal to the transmit tone makes the transmit cell show the
    // same-as-receive text instead of a tone.
    const bool sameAsReceive = !cell.receive && (r.rxTone.flags & datTone::On) && r.rxTone == r.txTone;
    request.capsule.text = sameAsReceive ? SameAsReceiveText : ToneText(request, cell, tone);
    // On a channel whose digital signalling equals DigitalOnly the text is greyed.
    if (IsChannelKind(request.kind) && r.channel.digitalSignalling == DigitalOnly && request.capsule.canvas)
        request.capsule.canvas->fontColor = ColorNotAvailable;
}

void ToneBehaviour(CellRequest& request)
{
    if (IsChannelKind(request.kind) && request.newRow)
        return;
    const ToneCell cell = ToneCellOf(request.cell.cell);
    // When request.rIva446 is set, a channel's transmit tone outside the free band is shown
    // read-only.
    const bool locked = request.rIva446 && !cell.freeBand && !cell.receive && IsChannelKind(request.kind);
    if (locked) {
        ShowText(request, cell);
        ShowReadOnly(request, Editability::Locked);
        return;
    }
    datTone tone = ToneOf(request, cell);
    const datTone before = tone;
    const bool changed = TakeInput(request, cell, tone);
    // Input that yields the tone already held is not stored, so the record is not written back and
    // views are not notified.
    if (changed && !(tone == before))
        Store(request, cell, tone);
    ShowText(request, cell);
    // Typed text that did not change the tone is reported as unreadable, together with the text
    // the cell now shows.
    if (!changed && request.capsule.inputKind == CellInput::Typed)
        TellTypedEntry({TypedSubject::Setting, TypedFit::Unreadable, request.capsule.input, request.capsule.text, {}, {}});
    if (!changed)
        TakeEditorKey(request, cell, ToneOf(request, cell));
}

constexpr const char* UserToneBounds = "GI_Value_User_Ctcss";
// Tenths of Hz: 600 is 60.0 Hz and 3000 is 300.0 Hz.
constexpr int LowestUserTone = 600;    // tenths of Hz
constexpr int HighestUserTone = 3000;
constexpr double TenthsPerHz = 10.0;

// The user's own CTCSS tone, typed in Hz with one decimal within the overlay's bounds.
class UserCtcssValue final : public NumberEditorValue {
public:
    UserCtcssValue()
        : editor_(1, 1, std::max(LowestUserTone, Bound(0)) / TenthsPerHz, std::min(HighestUserTone, Bound(1)) / TenthsPerHz)
    {
    }
    std::int32_t Read(CellRequest& request) override { return GetWord(request.image, MemMap::UserCtcss); }
    void Write(CellRequest& request, std::int32_t value) override
    {
        SetWord(request.image, MemMap::UserCtcss, static_cast<std::uint16_t>(value));
    }
    // Space and Backspace leave the tone alone.
    std::int32_t Step(CellRequest&, std::int32_t value, int) override { return value; }

private:
    // A line that is not a number reads as 0, so for the lower bound 600 then stands.
    static int Bound(int line) { return std::atoi(Globals::Lang().Line(UserToneBounds, line).c_str()); }
    const NumberEditor& Editor(const CellRequest&) const override { return editor_; }
    const NumberEditor& KeyEditor() const override { return editor_; }
    EditDecimal editor_;
};

void UserCtcssBehaviour(CellRequest& request)
{
    // A fresh value per request reads the bounds from the overlay again each time.
    UserCtcssValue value;
    RunValueProtocol(request, value);
}

} // namespace

void AddToneCells(CellBehaviours& behaviours)
{
    // Receive, transmit, tone-pair and free-band cells all share ToneBehaviour, which tells them
    // apart by id.
    behaviours.Add({CL_Mch_CTone_R, CL_Mch_CTone_T, CL_Mch_CTone_R_Pmr, CL_Mch_CTone_T_Pmr, CL_CTone_RX, CL_CTone_TX,
                    CL_Mch_CTone_R_Pmr446, CL_Mch_CTone_T_Pmr446},
                   ToneBehaviour);
    behaviours.Add(CL_Exp_UserCtcss, UserCtcssBehaviour);
}
