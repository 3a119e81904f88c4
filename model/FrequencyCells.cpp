/*
 * Registers two behaviours: a full-band one for the receive and transmit cells, and a free-band
 * one for the RIva446 receive cell. A key on a receive cell first goes to BringIntoUse, which can
 * create or clear the slot. Typed text then goes through TypedFrequency, which checks range,
 * raster and coverage before Commit stores the record and notifies the channel views. Last, the
 * shown text is refreshed and an acting key opens the editor or the popup list.
 */
#include "model/FrequencyCells.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellEvents.h"
#include "model/CellRequest.h"
#include "model/SameAsReceive.h"
#include "model/CellValue.h"
#include "model/ChannelFrequency.h"
#include "model/ListValue.h"
#include "model/TypedEntryNote.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* CoverageKey = "GI_Sys_FCL";
constexpr const char* FreeBandList = "GI_Sheet_Sel_Mch_Freq";
constexpr std::int32_t CopyReceiveKey = '=';
constexpr std::uint8_t DigitalOnly = 3;   // the digital signalling of a RIva446 channel
constexpr std::uint8_t AnalogOnly = 0;

enum class Band { Full, Free };

bool IsDigitKey(std::int32_t key)
{
    return key >= '0' && key <= '9';
}

bool IsReceiveCell(std::uint32_t cell)
{
    return cell == CL_Mch_FreqR || cell == CL_Mch_FreqR_Pmr || cell == CL_Mch_FreqR_Pmr446;
}

bool Acting(const CellRequest& request)
{
    // True only for a real keypress, not for typed text or a popup answer.
    return request.Interactive() && request.capsule.inputKind == CellInput::None;
}

std::vector<std::string> CoverageLines()
{
    std::vector<std::string> lines;
    // The language store is read again on each call, one coverage entry per line.
    std::istringstream body(Globals::Lang().Body(CoverageKey));
    for (std::string line; std::getline(body, line);)
        lines.push_back(line);
    return lines;
}

// Typed MHz as the band takes it; nothing leaves the frequency as it was.
TypedNumber TypedFrequency(const std::string& text, Band band)
{
    const bool free = band == Band::Free;
    TypedNumber typed = free ? TypedHz(text, 0, FreeBandTypedHighHz) : TypedHz(text, BandLowHz, BandHighHz);
    // An empty value is returned as it stands, so the reason it was refused still reaches the
    // status line.
    if (!typed.value)
        return typed;
    // A value that does not snap to the raster is refused, not rounded somewhere else.
    const auto snapped = SnapToRaster(*typed.value, free ? FreeBandRaster : FullBandRaster);
    if (!snapped)
        return Refused(TypedFit::OffRaster);
    // Coverage lines apply only to the full band.
    if (!free && !CoverageAllows(CoverageLines(), *snapped))
        return Refused(TypedFit::NotCovered);
    // The full-band value is clamped again so that snapping cannot leave it past a band edge.
    typed.value = free ? *snapped : std::clamp(*snapped, BandLowHz, BandHighHz);
    return typed;
}

// What the status line says about a typed frequency; the cell shows `hz` afterwards.
void TellTyped(const CellRequest& request, const TypedNumber& typed, std::int32_t hz)
{
    const bool receive = IsReceiveCell(request.cell.cell);
    // When the entry is refused, hz is the frequency still shown, so the message names the
    // unchanged value.
    TellTypedEntry({receive ? TypedSubject::ReceiveFrequency : TypedSubject::TransmitFrequency, typed.fit,
                    request.capsule.input, ShortFrequencyText(hz), {}, {}});
}

// The receive frequency takes the transmit frequency along when they were equal; a channel not
// in use comes into use with both equal and its channel inhibit cleared.
void CommitReceive(CellRequest& request, std::int32_t hz)
{
    datCh& r = request.record;
    // A new channel starts with transmit equal to receive and with the model's default signalling.
    if (!r.inUse) {
        r.inUse = true;
        r.inhibit &= static_cast<std::uint8_t>(~datCh::ChannelInhibit);
        r.txFrequency = hz;
        r.channel.digitalSignalling = request.rIva446 ? DigitalOnly : AnalogOnly;
    } else if (r.rxFrequency == r.txFrequency) {
        r.txFrequency = hz;
    }
    // Receive is written last because the comparison above needs its old value.
    r.rxFrequency = hz;
}

void Commit(CellRequest& request, std::int32_t hz)
{
    if (IsReceiveCell(request.cell.cell))
        CommitReceive(request, hz);
    else
        request.record.txFrequency = hz;
    // The record is stored before the views are notified.
    request.record.StoreRecord();
    NotifyChannelViews(request, ChannelChange::Value);
}

std::int32_t ShownFrequency(const CellRequest& request)
{
    return IsReceiveCell(request.cell.cell) ? request.record.rxFrequency : request.record.txFrequency;
}

std::string Text(const CellRequest& request)
{
    // A channel not in use shows empty.
    return request.record.inUse ? FrequencyText(ShownFrequency(request)) : std::string();
}

int OpenEditorWith(CellRequest& request, const std::string& text, std::int32_t caret, std::int32_t length)
{
    request.capsule.text = text;
    request.capsule.caretStart = caret;
    request.capsule.caretLength = length;
    return CellResult::OpenEditor;
}

// The keys of the typed frequency: Space and Backspace act as Enter.
void TakeEditorKey(CellRequest& request)
{
    const std::int32_t key = request.key;
    const std::string text = Text(request);
    if (key == '.') {
        const auto point = text.find('.');
        // The caret goes just after the decimal point, or to 0 when the text has none.
        request.result = OpenEditorWith(request, text, point == std::string::npos ? 0 : static_cast<std::int32_t>(point) + 1, 0);
    } else if (key == CopyReceiveKey && !IsReceiveCell(request.cell.cell) && request.record.inUse) {
        // "=" on a transmit cell opens the editor with the receive frequency.
        request.result = OpenEditorWith(request, FrequencyText(request.record.rxFrequency), 0, 0);
    } else if (IsDigitKey(key)) {
        // A digit starts fresh text with that digit and the caret after it.
        request.result = OpenEditorWith(request, std::string(1, static_cast<char>(key)), 1, 0);
    } else if (key == CellKey::Enter || key == CellKey::Space || key == CellKey::Backspace) {
        // These keys open the editor with the whole text selected.
        request.result = OpenEditorWith(request, text, 0, static_cast<std::int32_t>(text.size()));
    }
}

// A key on the receive frequency brings the channel into use: the new-channel row first gets a
// blank slot of its own, and a slot not in use is cleared to the blank entry.
bool BringIntoUse(CellRequest& request)
{
    const std::int32_t key = request.key;
    const bool bringing = key == CellKey::Enter || key == CellKey::Space || key == CellKey::Backspace ||
                          key == '.' || IsDigitKey(key);
    // True lets the behaviour go on: the call is not a keypress, the key does not start an entry,
    // or the slot is already in use.
    if (!Acting(request) || !bringing || (!request.newRow && request.record.inUse))
        return true;
    RecordOperations* records = Cells::Services().records;
    if (!records) {
        Cells::ReportUnconnected(Unconnected::RecordOperations);
        return false;
    }
    if (request.newRow) {
        const std::int32_t index = records->InsertNewEntry(request);
        // A negative index means no slot was made, so the behaviour stops.
        if (index < 0)
            return false;
        // The request moves to the new slot: jumpIndex sends the sheet there, the record is
        // reloaded and the whole sheet is redrawn.
        request.index = index;
        request.capsule.jumpIndex = index;
        request.newRow = false;
        request.record.LoadRecord(request.kind, index);
        request.scope |= RedrawScope::All;
    }
    if (!request.record.inUse)
        records->ClearToBlank(request);
    return true;
}

void ShowText(CellRequest& request)
{
    const datCh& r = request.record;
    const bool receive = IsReceiveCell(request.cell.cell);
    request.capsule.text = Text(request);
    // A transmit frequency equal to the receive one shows as SameAsReceiveText.
    if (!receive && r.inUse && r.txFrequency == r.rxFrequency)
        request.capsule.text = SameAsReceiveText;
    // Transmit inhibit only changes the font colour, and only when there is a canvas.
    if (!receive && (r.inhibit & datCh::TransmitInhibit) && request.capsule.canvas)
        request.capsule.canvas->fontColor = ColorNotAvailable;
}

void FullBandBehaviour(CellRequest& request)
{
    const bool receive = IsReceiveCell(request.cell.cell);
    // Only receive cells bring a channel into use. A row still new afterwards does nothing, which
    // is always the case for a transmit cell there.
    if ((receive && !BringIntoUse(request)) || request.newRow)
        return;
    if (request.capsule.inputKind == CellInput::Typed) {
        const TypedNumber hz = TypedFrequency(request.capsule.input, Band::Full);
        // The value is committed when it changed, or when the slot is not in use, so typing the
        // same frequency still brings the channel into use.
        if (hz.value && (*hz.value != ShownFrequency(request) || !request.record.inUse))
            Commit(request, *hz.value);
        // The status line is told for every typed entry, refused ones included.
        TellTyped(request, hz, ShownFrequency(request));
    }
    ShowText(request);
    if (Acting(request))
        TakeEditorKey(request);
}

// The licence-free band: a choice of the fixed list, or a free frequency typed after choosing
// the list's adjustable item.
void TakeFreeBandChoice(CellRequest& request)
{
    // The popup's choice arrives as the chosen cell in capsule.parent, with the list position as
    // its argument.
    const cmcCellCapsule* chosen = request.capsule.parent;
    if (!chosen || !chosen->cell)
        return;
    const std::int32_t position = chosen->cell->argument;
    // A fixed item sets that list frequency and clears the free-frequency flag.
    if (chosen->cell->cell == Flex0 && position >= 0 && position < FreeBandChannels) {
        request.record.channel.freeFrequency = false;
        Commit(request, FreeBandFrequency(position));
    } else if (chosen->cell->cell == FlexAdjCh) {
        request.record.channel.freeFrequency = true;
        request.record.StoreRecord();
        request.capsule.text.clear();
        request.capsule.caretStart = 0;
        request.capsule.caretLength = 0;
        if (request.capsule.editor)
            request.capsule.editor(request.capsule.editorData, request.capsule);
    }
}

void FreeBandBehaviour(CellRequest& request)
{
    if (!BringIntoUse(request) || request.newRow)
        return;
    switch (request.capsule.inputKind) {
    case CellInput::Typed: {
        const TypedNumber hz = TypedFrequency(request.capsule.input, Band::Free);
        // Unlike the full band, a valid value is committed even when it is unchanged.
        if (hz.value)
            Commit(request, *hz.value);
        TellTyped(request, hz, ShownFrequency(request));
        break;
    }
    case CellInput::Popup: TakeFreeBandChoice(request); break;
    default: break;
    }
    ShowText(request);
    const std::int32_t key = request.key;
    if (Acting(request) && (key == CellKey::Enter || key == CellKey::Space || key == CellKey::Backspace || IsDigitKey(key)))
        request.result = OpenPopupList(request, Flex0, FreeBandPosition(request.record.rxFrequency), FreeBandList);
}

} // namespace

void AddFrequencyCells(CellBehaviours& behaviours)
{
    // Receive and transmit share one behaviour, which tells them apart with IsReceiveCell each
    // time it runs.
    behaviours.Add({CL_Mch_FreqR, CL_Mch_FreqR_Pmr, CL_Mch_FreqT, CL_Mch_FreqT_Pmr}, FullBandBehaviour);
    behaviours.Add(CL_Mch_FreqR_Pmr446, FreeBandBehaviour);
}
