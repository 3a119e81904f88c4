/*
 * Drives the priority-1, priority-2 and transmit channel cells of a scan list and the
 * favourite-channel cells. Each scan-list cell is found in References, which gives its reference,
 * its mode list and whether it always uses the single form. ScanReference applies a popup choice
 * or a key to the record's scan list, stores the record and rewrites the cell text. Picking
 * SpecificChannel chains popups, first zones in zone form and then the zone's channels, and
 * chosenZone carries the zone between those requests. Favourite cells edit one image byte per row
 * and use the same channel popup and chosenZone.
 */
#include "model/ChannelReferenceCells.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/Globals.h"
#include "cells/cmcCellObj.h"
#include "cells/cmcFCache.h"
#include "model/BankQueries.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/CellValue.h"
#include "model/ListValue.h"
#include "model/ChannelNumberText.h"
#include "model/MemoryMap.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* ZoneList = "GI_Sheet_Sel_ScanZoneSel";
constexpr const char* ChannelList = "GI_Sheet_Sel_ScanCHSel";
constexpr const char* ChannelSuffix = "GI_AddCH";
constexpr const char* NotEditableText = "----";
// Mode whose reference names a channel by index; every other mode shows its item from the mode
// list.
constexpr std::uint8_t SpecificChannel = 5;
// Scan type under which the two priority references are editable; see Editable.
constexpr std::uint8_t PriorityScan = 2;
constexpr int FavouriteChannelCount = 160;  // what the favourite's channel popup lists

// The bank whose channels the channel popup offers; kept for the whole run.
int chosenZone = 0;

// Which of the three channel references of a scan list a cell edits; ModeOf and ChannelOf map it
// to the record's fields, with Transmit taking their default branch.
enum class Reference { Priority1, Priority2, Transmit };

// One row of References: the cell id, its reference, the overlay list of its modes, and
// alwaysSingleForm, which keeps the channel text and channel popup free of zones even when bank
// operation is on.
struct ReferenceCell {
    std::uint32_t cell;
    Reference reference;
    const char* modeList;
    bool alwaysSingleForm;
};

// Each reference has a plain cell and a _29SR cell that always uses the single form;
// ScanReferenceBehaviour relies on every registered id appearing here.
const ReferenceCell References[] = {
    {CL_ScanList_Prio1_CH, Reference::Priority1, "GI_Sheet_Sel_ScanPrio1CH", false},
    {CL_ScanList_Prio1_CH_29SR, Reference::Priority1, "GI_Sheet_Sel_ScanPrio1CH", true},
    {CL_ScanList_Prio2_CH, Reference::Priority2, "GI_Sheet_Sel_ScanPrio2CH", false},
    {CL_ScanList_Prio2_CH_29SR, Reference::Priority2, "GI_Sheet_Sel_ScanPrio2CH", true},
    {CL_ScanList_TX_CH, Reference::Transmit, "GI_Sheet_Sel_ScanTXCH", false},
    {CL_ScanList_TX_CH_29SR, Reference::Transmit, "GI_Sheet_Sel_ScanTXCH", true},
};

std::uint8_t& ModeOf(datScanList& list, Reference reference)
{
    switch (reference) {
    case Reference::Priority1: return list.priority1Mode;
    case Reference::Priority2: return list.priority2Mode;
    default: return list.txChannelMode;
    }
}

std::uint8_t& ChannelOf(datScanList& list, Reference reference)
{
    switch (reference) {
    case Reference::Priority1: return list.priority1Channel;
    case Reference::Priority2: return list.priority2Channel;
    default: return list.txChannel;
    }
}

// The transmit reference is editable for every scan type but 0, the priority references only for
// PriorityScan; e.g. scan type 1 enables the transmit cell and shows both priority cells as not
// editable.
bool Editable(const datScanList& list, Reference reference)
{
    return reference == Reference::Transmit ? list.scanType != 0 : list.scanType == PriorityScan;
}

// The channel at position k counted from the chosen zone's first channel: the channel popup
// lists 160 positions whatever the zone holds, so a position may run on into the next banks.
// Nothing when it would land past the channel table, which no channel byte can name.
std::optional<std::uint8_t> ChosenChannel(const CellRequest& request, std::int32_t k)
{
    // E.g. a zone starting at channel 40 with k = 5 gives channel 45; a negative k, or a sum of
    // MemMap::ChannelSlots or more, gives nothing.
    const int channel = BankFirst(request.image, chosenZone) + k;
    if (k < 0 || channel >= MemMap::ChannelSlots)
        return std::nullopt;
    return static_cast<std::uint8_t>(channel);
}

std::string ChannelText(const CellRequest& request, int channel, bool zoneForm)
{
    return ChannelReferenceText(request.image, channel, zoneForm, Globals::Lang().Line(ChannelSuffix, 0));
}

// A choice counts only when the request came from a popup and has a parent capsule; that capsule's
// cell carries the popup's flex id and the picked argument.
const cmcCellObj* ChosenItem(const CellRequest& request)
{
    const cmcCellCapsule* chosen = request.capsule.parent;
    return request.capsule.inputKind == CellInput::Popup && chosen ? chosen->cell : nullptr;
}

class ScanReference {
public:
    ScanReference(CellRequest& request, const ReferenceCell& cell)
        : request_(request),
          cell_(cell),
          list_(request.record.scanList),
          zoneForm_(!cell.alwaysSingleForm && BankOperationEnabled())
    {
    }

    void Run()
    {
        // A reference that the scan type ignores shows NotEditableText in the not-available colour
        // and takes no choice or key.
        if (!Editable(list_, cell_.reference)) {
            request_.capsule.text = NotEditableText;
            if (request_.capsule.canvas)
                request_.capsule.canvas->fontColor = ColorNotAvailable;
            return;
        }
        // A popup choice comes first, and keys are read only for interactive requests; the text is
        // rewritten afterwards so it always shows the stored mode and channel.
        if (const cmcCellObj* item = ChosenItem(request_))
            TakeChoice(*item);
        else if (request_.Interactive())
            TakeKey();
        request_.capsule.text = Text();
    }

private:
    void TakeChoice(const cmcCellObj& item)
    {
        switch (item.cell) {
        // A mode picked from the mode popup is stored at once; picking SpecificChannel then opens
        // the zone popup in zone form or the channel popup otherwise, so the channel arrives in a
        // later request.
        case Flex0:
            SetMode(static_cast<std::uint8_t>(item.argument));
            if (item.argument == SpecificChannel)
                request_.result = zoneForm_ ? OpenPopupList(request_, FlexZoneSel, 0, ZoneList)
                                            : OpenPopupList(request_, FlexCHSel, 0, ChannelList);
            break;
        case FlexZoneSel:
            // The zone argument is clamped into 0..Banks-1 and kept in chosenZone for the channel
            // popup's positions; an empty zone reopens the zone popup on itself instead of going
            // on to the channel popup.
            chosenZone = std::clamp(item.argument, 0, MemMap::Banks - 1);
            request_.result = BankSize(request_.image, chosenZone) > 0 ? OpenPopupList(request_, FlexCHSel, 0, ChannelList)
                                                                      : OpenPopupList(request_, FlexZoneSel, chosenZone, ZoneList);
            break;
        case FlexCHSel:
            // Positions that land past the channel table are ignored and leave the record
            // unchanged.
            if (const auto channel = ChosenChannel(request_, item.argument)) {
                ChannelOf(list_, cell_.reference) = *channel;
                request_.record.StoreRecord();
            }
            break;
        default: break;
        }
    }

    void TakeKey()
    {
        const std::uint8_t mode = ModeOf(list_, cell_.reference);
        // Space steps forward and Backspace back through the mode list's values via StepValue;
        // Enter opens the mode popup at the current mode. Any other key changes nothing.
        if (request_.key == CellKey::Space || request_.key == CellKey::Backspace) {
            const int direction = request_.key == CellKey::Space ? +1 : -1;
            SetMode(static_cast<std::uint8_t>(request_.controller.ValueTexts().StepValue(cell_.modeList, Flex0, mode, direction)));
        } else if (request_.key == CellKey::Enter) {
            request_.result = OpenPopupList(request_, Flex0, mode, cell_.modeList);
        }
    }

    // The second priority channel is scanned only while its mode is set: flag A tells the radio.
    void SetMode(std::uint8_t mode)
    {
        ModeOf(list_, cell_.reference) = mode;
        if (cell_.reference == Reference::Priority2)
            list_.flagA = mode != 0;
        request_.record.StoreRecord();
    }

    std::string Text()
    {
        const std::uint8_t mode = ModeOf(list_, cell_.reference);
        // In SpecificChannel mode the cell shows the channel itself, in zone or single form; any
        // other mode shows its item text from the mode list.
        if (mode == SpecificChannel)
            return ChannelText(request_, ChannelOf(list_, cell_.reference), zoneForm_);
        return request_.controller.ValueTexts().ItemText(cell_.modeList, Flex0, mode);
    }

    CellRequest& request_;
    const ReferenceCell& cell_;
    datScanList& list_;
    bool zoneForm_;
};

void ScanReferenceBehaviour(CellRequest& request)
{
    // Requests on rows of other record kinds are left untouched.
    if (request.record.kind != RecordKind::ScanList)
        return;
    const std::uint32_t id = request.cell.cell;
    // The result of find is dereferenced unchecked because only ids from References are registered
    // with this behaviour, so the search always finds its row.
    const ReferenceCell& cell = *std::find_if(std::begin(References), std::end(References), [id](const ReferenceCell& r) { return r.cell == id; });
    ScanReference(request, cell).Run();
}

// The favourite channels: one channel index per row.
void FavouriteBehaviour(CellRequest& request)
{
    // Rows outside 0..FavouriteCount-1 are ignored, which keeps the byte index below inside the
    // favourite table.
    const int row = request.index;
    if (row < 0 || row >= MemMap::FavouriteCount)
        return;
    std::uint8_t& value = request.image[MemMap::FavouriteChannels + row];
    if (const cmcCellObj* item = ChosenItem(request)) {
        // Only a pick from the channel popup changes the byte. The position counts from chosenZone
        // as last set by a scan-list zone popup, or from zone 0 before any was chosen.
        if (item->cell == FlexCHSel)
            if (const auto channel = ChosenChannel(request, item->argument))
                value = *channel;
    } else if (request.Interactive() && request.key == CellKey::Space) {
        // Space and Backspace wrap over the FavouriteChannelCount positions: 159 steps up to 0,
        // and 0 steps down to 159.
        value = static_cast<std::uint8_t>(value + 1 >= FavouriteChannelCount ? 0 : value + 1);
    } else if (request.Interactive() && request.key == CellKey::Backspace) {
        value = static_cast<std::uint8_t>(value == 0 ? FavouriteChannelCount - 1 : value - 1);
    } else if (request.Interactive() && (request.key != CellKey::None || request.capsule.inputKind == CellInput::Typed)) {
        request.result = OpenPopupList(request, FlexCHSel, value, ChannelList);
    }
    // The text is always in single form, whatever the bank setting.
    request.capsule.text = ChannelText(request, value, false);
}

} // namespace

void AddChannelReferenceCells(CellBehaviours& behaviours)
{
    // Every scan-list reference cell shares ScanReferenceBehaviour, which finds its row in
    // References by cell id.
    for (const ReferenceCell& cell : References)
        behaviours.Add(cell.cell, ScanReferenceBehaviour);
    behaviours.Add(CL_KDisp_FavChSel, FavouriteBehaviour);
}
