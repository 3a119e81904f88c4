#include "model/RowPreparation.h"

#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/BankQueries.h"
#include "model/CategoryKind.h"
#include "model/CellRequest.h"
#include "model/CellServices.h"
#include "model/EveryTextQuery.h"

namespace {

bool IsCharacterKey(std::int32_t key)
{
    return key > 0 && key <= 255;
}

bool IsNumberCell(std::uint32_t cell)
{
    return cell == CL_Mch_No || cell == CL_Mch_No_Pmr || cell == CL_MchWin_No;
}

// `attribute` is the row's attribute cell, the only one shown on a channel not in use besides
// the row's number (which names the new row, so that the user sees where a channel can be
// added); `frequency` the receive-frequency cell through which a channel comes into use.
void PrepareChannelRow(CellRequest& request, std::uint32_t attribute, std::uint32_t frequency)
{
    const std::uint32_t cell = request.cell.cell;
    // The query for every text asks what the cells of a channel in use would show.
    if ((IsNumberCell(cell) && request.key == CellKey::None) || AsksEveryText(request.capsule))
        return;
    const bool characterOrNone = request.key == CellKey::None || IsCharacterKey(request.key);
    if (!request.handled && !request.record.inUse && cell != attribute && characterOrNone) {
        request.capsule.text.clear();
        if (cell != frequency) {
            request.JumpTo(frequency, request.key);
            request.handled = true;
        }
    } else if (request.newRow) {
        request.capsule.text.clear();
        if (cell != frequency && request.key <= 127)
            request.JumpTo(frequency, request.key);
    }
}

// An edit on the new alias row brings one more alias into use before the cell stores it: an
// entry past the alias count is not saved, so the edit would be lost. A full list refuses it.
void BringAliasIntoUse(CellRequest& request)
{
    const bool editing = IsCharacterKey(request.key) || request.capsule.inputKind != CellInput::None;
    if (request.handled || !request.Interactive() || !editing)
        return;
    RecordOperations* records = Cells::Services().records;
    const std::int32_t index = records ? records->InsertNewEntry(request) : -1;
    if (index != request.index) {
        request.handled = true;
        return;
    }
    request.newRow = false;
    request.record.LoadRecord(request.kind, index);
    request.scope |= RedrawScope::All;
}

void PrepareAliasRow(CellRequest& request)
{
    const int count = AliasCount(request.image);
    request.newRow = count == 0 || request.index >= count;
    if (!request.newRow)
        return;
    if (IsCharacterKey(request.key) && request.cell.cell != CL_Mdc_Alias1_Text) {
        request.capsule.text.clear();
        request.JumpTo(CL_Mdc_Alias1_Text, request.key);
        return;
    }
    if (IsCharacterKey(request.key))
        request.capsule.text.clear();
    BringAliasIntoUse(request);
}

void LoadParentRecord(CellRequest& request)
{
    const cmcCellCapsule* parent = request.capsule.parent;
    if (!parent || !parent->cell)
        return;
    const cmcCellObj& row = *parent->cell;
    request.record.LoadRecord(RecordKindOfCategory(row.category, request.model), row.argument);
}

} // namespace

void PrepareRow(CellRequest& request)
{
    switch (request.cell.category) {
    case CT_Mch:
    case CT_Mch_Win:
        if (request.pmr)
            PrepareChannelRow(request, CL_Mch_Atr_Pmr, CL_Mch_FreqR_Pmr);
        else
            PrepareChannelRow(request, CL_Mch_Atr, CL_Mch_FreqR);
        break;
    case CT_Mch_Pmr446:
    case CT_Mch_Win_Pmr446:
        PrepareChannelRow(request, CL_Mch_Atr_Pmr446, CL_Mch_FreqR_Pmr446);
        break;
    case CT_MDC_Alias:
        PrepareAliasRow(request);
        break;
    case CT_PopupMenu:
        LoadParentRecord(request);
        break;
    default:
        break;
    }
}
