/*
 * Wires the number and attribute cells at the head of a channel row into the cell behaviours. The
 * number cell shows the new-row title, with the bank prefixed in the window variant, or the
 * channel's formatted number. The attribute cell shows its marks as letters and opens the
 * attribute popup on Enter. The chosen item comes back through the capsule's parent; it is applied
 * to the record, stored, and reported to the bank views and the channel views.
 */
#include "model/ChannelHeadCells.h"

#include <cstdio>
#include <string>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellEvents.h"
#include "model/CellRequest.h"
#include "model/ChannelNumberText.h"
#include "model/ListValue.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* AttributeList = "GI_Sheet_Sel_Mch_Atr";

// Values of the attribute list's items.
enum Attribute : std::int32_t {
    MakePriorityA = 1,
    MakePriorityB = 2,
    MakeEmergency = 3,
    NoEmergency = 4,
    ToggleTrunking = 5,
};

void NumberBehaviour(CellRequest& request)
{
    const std::string title = NewRowTitle();
    // In the window's number cell a new row reads bank + 1, a dash and the title, so bank 0 gives
    // "1- " followed by the title.
    if (request.cell.cell == CL_MchWin_No && request.newRow) {
        char text[64];
        std::snprintf(text, sizeof text, "%d- %s", request.bank + 1, title.c_str());
        request.capsule.text = text;
    } else if (request.newRow) {
        request.capsule.text = title;
    } else {
        request.capsule.text = ChannelNumberText(request.image, request.index, BankOperationEnabled());
    }
}

std::string AttributeText(const datCh& record)
{
    // The letters always come in the order A, B, E, so both priorities plus emergency show "ABE".
    std::string text;
    if (record.marks & datCh::PriorityA)
        text += 'A';
    if (record.marks & datCh::PriorityB)
        text += 'B';
    if (record.marks & datCh::Emergency)
        text += 'E';
    return text;
}

// A special channel is one stored index: marking this channel moves the mark away from the
// channel that had it.
bool ApplyAttribute(datCh& record, std::int32_t value)
{
    const std::uint8_t before = record.marks;
    switch (value) {
    case MakePriorityA: record.marks |= datCh::PriorityA; break;
    case MakePriorityB: record.marks |= datCh::PriorityB; break;
    // Emergency and EmergencyNotAssigned are written so that setting one clears the other.
    case MakeEmergency:
        record.marks = static_cast<std::uint8_t>((record.marks | datCh::Emergency) & ~datCh::EmergencyNotAssigned);
        break;
    case NoEmergency:
        record.marks = static_cast<std::uint8_t>((record.marks | datCh::EmergencyNotAssigned) & ~datCh::Emergency);
        break;
    case ToggleTrunking: record.marks ^= datCh::BankTrunking; break;
    default: return false;
    }
    // Because the result compares against the marks before the change, choosing a mark the channel
    // already has reports false and nothing is stored.
    return record.marks != before;
}

void TakeAttribute(CellRequest& request)
{
    const cmcCellCapsule* chosen = request.capsule.parent;
    // Only an item of a Flex0 popup is taken, which is the cell AttributeBehaviour hands to
    // OpenPopupList; the item's argument is the Attribute value.
    if (!chosen || !chosen->cell || chosen->cell->cell != Flex0 || !ApplyAttribute(request.record, chosen->cell->argument))
        return;
    Globals::EvMan().Send(ev::RefreshBankIcons);
    Globals::EvMan().Send(ev::RefreshBankTitle);
    request.record.StoreRecord();
    request.scope |= RedrawScope::SameCell;
    NotifyChannelViews(request, ChannelChange::Attribute);
}

void AttributeBehaviour(CellRequest& request)
{
    if (request.newRow)
        return;
    if (request.capsule.inputKind == CellInput::Popup)
        TakeAttribute(request);
    // This runs after any popup result, so the text shows the marks just applied.
    request.capsule.text = AttributeText(request.record);
    // The popup opens only for an interactive request that has no pending input and carries the
    // Enter key.
    if (!request.Interactive() || request.capsule.inputKind != CellInput::None || request.key != CellKey::Enter)
        return;
    request.result = OpenPopupList(request, Flex0, 0, AttributeList);
}

} // namespace

void AddChannelHeadCells(CellBehaviours& behaviours)
{
    behaviours.Add({CL_Mch_No, CL_Mch_No_Pmr, CL_MchWin_No}, NumberBehaviour);
    behaviours.Add({CL_Mch_Atr, CL_Mch_Atr_Pmr, CL_Mch_Atr_Pmr446}, AttributeBehaviour);
}
