/*
 * Fills the information-sheet cells, one field per cell id, with text formatted from the clone
 * information record that the controller holds.
 */
#include "model/CloneInfoCells.h"

#include "base/Globals.h"
#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/CloneInfoRecord.h"
#include "overlay/cmcGTex.h"

namespace {

std::string FieldText(std::uint32_t cell, const std::uint8_t* record)
{
    switch (cell) {
    case CL_CloneInfo_Model:
        // The model name is followed by a fixed message on a second line.
        return InfoModelText(record) + "\n" + Globals::Lang().Line("GI_Mess_CloneInfo_Model");
    case CL_CloneInfo_Revision: return InfoRevisionText(record);
    case CL_CloneInfo_Comment1: return InfoCommentText(record, 1);
    case CL_CloneInfo_Comment2: return InfoCommentText(record, 2);
    case CL_CloneInfo_StunKill: return InfoStunKillText(record);
    case CL_CloneInfo_OverVolt:
        // The over-voltage message shows only while the flag is set; the dummy and any other id
        // get empty text.
        return InfoOverVoltage(record) ? Globals::Lang().Line("GI_Mess_CloneInfo_OverVolt") : "";
    case CL_CloneInfo_Esn: return InfoSerialText(record);
    case CL_CloneInfo_CheckSum: return InfoChecksumText(record);
    default: return "";
    }
}

void ShowField(CellRequest& request)
{
    // Every registered cell, the dummy included, is marked handled. A record of any length other
    // than inforecord::Length clears the text, so no field is read from it.
    request.handled = true;
    const std::span<const std::uint8_t> record = request.controller.CloneInfo();
    if (record.size() != static_cast<std::size_t>(inforecord::Length)) {
        request.capsule.text.clear();
        return;
    }
    request.capsule.text = FieldText(request.cell.cell, record.data());
}

} // namespace

void AddCloneInfoCells(CellBehaviours& behaviours)
{
    behaviours.Add({CL_CloneInfo_Model, CL_CloneInfo_Revision, CL_CloneInfo_Comment1, CL_CloneInfo_Comment2,
                    CL_CloneInfo_StunKill, CL_CloneInfo_OverVolt, CL_CloneInfo_Esn, CL_CloneInfo_CheckSum,
                    CL_CloneInfo_Dummy},
                   ShowField);
}
