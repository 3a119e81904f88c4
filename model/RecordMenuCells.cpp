/*
 * Decides whether each record item of the sheets' popup menu is disabled. One handler is
 * registered for all seven items. It takes the row's record and finds the range of entries that
 * the record's kind may touch in the image and bank. It then sets the item's Disabled flag from
 * the item and the row's index.
 */
#include "model/RecordMenuCells.h"

#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/RecordRange.h"

namespace {

bool CanPaste(std::uint32_t kind)
{
    const RecordOperations* records = Cells::Services().records;
    return records && records->CanPaste(kind);
}

bool Disabled(std::uint32_t item, const datCh& row, RecordRange range)
{
    const int i = row.index;
    const bool clearAllowed = (KindInfo(row.kind).flags & RecordKindInfo::ClearAllowed) != 0;
    switch (item) {
    case CL_PMenu_Copy: return !range.Holds(i);
    case CL_PMenu_Paste: return !range.Holds(i) || !CanPaste(row.kind);
    case CL_PMenu_Clear:
    case CL_PMenu_Delete: return !clearAllowed || !range.Holds(i);
    case CL_PMenu_Insert: return !clearAllowed;
    // Carry up needs an entry above it within the range: with range 0..9, index 0 is disabled and
    // 1..9 are enabled. Carry down is the mirror, disabling 9.
    case CL_PMenu_CarryUp: return !(i > range.first && i <= range.last);
    case CL_PMenu_CarryDown: return !(i >= range.first && i < range.last);
    default: return false;
    }
}

// The record is the row's: the handler loads it from the capsule's parent for popup menus.
void RecordMenuItem(CellRequest& request)
{
    const datCh& row = request.record;
    const RecordRange range = RangeOfRecords(request.image, row.kind, request.bank);
    request.cell.look.SetFlag(MenuFlag::Disabled, Disabled(request.cell.cell, row, range));
}

} // namespace

void AddRecordMenuCells(CellBehaviours& behaviours)
{
    behaviours.Add({CL_PMenu_Copy, CL_PMenu_Paste, CL_PMenu_CarryUp, CL_PMenu_CarryDown, CL_PMenu_Clear,
                    CL_PMenu_Delete, CL_PMenu_Insert},
                   RecordMenuItem);
}
