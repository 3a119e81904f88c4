/*
 * Gives each list-item cell and fixed-label cell its text, by registering one behaviour per cell
 * code on a CellBehaviours registry through AddListItemCells. Each behaviour gets a CellRequest
 * and writes request.capsule.text. The text comes from the cell's display text, from a number
 * built from the cell argument or the row index, or from a line of the language overlay. The
 * marked-item behaviour also loads the record of the row the popup was opened from, and sets a
 * mark when choosing the item would break a channel option rule.
 */
#include "model/ListItemCells.h"

#include <cstdio>
#include <string>

#include "base/Globals.h"
#include "cells/cmcCellObj.h"
#include "model/BankQueries.h"
#include "model/CategoryKind.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/ChannelNumberText.h"
#include "model/ChannelMarkRules.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* AppTitle = "GI_Sys_AppTitle";
constexpr const char* NotShownText = "----";

// Formats one integer into a 32-byte buffer; snprintf truncates anything longer, so the result
// holds at most 31 characters.
std::string Numbered(const char* format, int number)
{
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

void CaptionBehaviour(CellRequest& request)
{
    request.capsule.text = request.cell.displayText;
}

// The item's value is what choosing it would set on the row the list was opened from.
void MarkedItemBehaviour(CellRequest& request)
{
    request.capsule.text = request.cell.displayText;
    // The opener is the capsule the list was opened from. Without it or its cell there is no row
    // to test against, so only the caption is shown.
    const cmcCellCapsule* opener = request.capsule.parent;
    if (!opener || !opener->cell)
        return;
    const cmcCellObj& row = *opener->cell;
    datCh record(request.image);
    // The row's category and the model decide the record kind, and the row's argument selects
    // which record is loaded.
    record.LoadRecord(RecordKindOfCategory(row.category, request.model), row.argument);
    // The item's argument is passed as the candidate value; a rule comes back only when choosing
    // it would conflict with the loaded record.
    if (const auto rule = ChannelOptionMark(row.cell, request.cell.argument, request.model, record, MarkUse::PopupItem))
        SetMark(request.capsule, *rule);
}

void NumberedItemBehaviour(CellRequest& request)
{
    // Arguments count from zero, and "%3d" right-aligns the number to three places, so argument 4
    // shows as "  5".
    request.capsule.text = Numbered("%3d", request.cell.argument + 1);
}

void AliasNumberBehaviour(CellRequest& request)
{
    // An argument equal to the alias count is the slot just past the last alias in use. With 3
    // aliases, arguments 0-2 show 1-3 and argument 3 shows the new-row title.
    if (request.cell.argument == AliasCount(request.image))
        request.capsule.text = NewRowTitle();
    else
        NumberedItemBehaviour(request);
}

constexpr int AutodialRow = 0;
constexpr int EmergencyRow = 6;
constexpr int LogIdRow = 7;
// The lines of the row labels in the language overlay.
constexpr const char* DtmfRowLabels = "GI_Dtmf_RowLabels";
constexpr int AutodialLabel = 0;
constexpr int EmergencyLabel = 1;
constexpr int LogIdLabel = 2;

void DtmfNumberBehaviour(CellRequest& request)
{
    // Labels follow the row index, not the cell argument.
    const int row = request.index;
    if (row == AutodialRow)
        request.capsule.text = Globals::Lang().Line(DtmfRowLabels, AutodialLabel);
    else if (request.lmr && row == EmergencyRow)
        request.capsule.text = Globals::Lang().Line(DtmfRowLabels, EmergencyLabel);
    else if (request.lmr && row == LogIdRow)
        request.capsule.text = Globals::Lang().Line(DtmfRowLabels, LogIdLabel);
    else
        request.capsule.text = std::to_string(row + 1);
}

void TitleBehaviour(CellRequest& request)
{
    request.capsule.text = Globals::Lang().Line(AppTitle, 0);
}

const char* SystemLabelFormat(std::uint32_t cell)
{
    switch (cell) {
    case CL_Mdc_System_List_Text: return "Sys %d";
    case CL_Mdc_General_Text: return "Gen %d";
    case CL_Mdc_PttId_Text: return "PTT %d";
    case CL_Mdc_RadioChk_Text: return "RdoC %d";
    case CL_Mdc_Emg_Text: return "Emg %d";
    // Every other cell code, CL_Mdc_Stun_Text included, gets this format.
    default: return "STUN %d";
    }
}

void SystemLabelBehaviour(CellRequest& request)
{
    // The row index is shown as it is, not plus one, so index 2 of a general list shows "Gen 2".
    request.capsule.text = Numbered(SystemLabelFormat(request.cell.cell), request.index);
}

void NotShownBehaviour(CellRequest& request)
{
    request.capsule.text = NotShownText;
}

} // namespace

void AddListItemCells(CellBehaviours& behaviours)
{
    behaviours.Add({Flex0, Flex1, Flex2, FlexDtcs, FlexKeyOpt, FlexZoneSel, FlexCHSel, FlexScrmPort, FlexAdjCh}, CaptionBehaviour);
    behaviours.Add(FlexMark, MarkedItemBehaviour);
    behaviours.Add({FlexZoneSelNum, FlexCHSelNum}, NumberedItemBehaviour);
    behaviours.Add(FlexMdcAlias_ChNo, AliasNumberBehaviour);
    behaviours.Add(CL_Dtmf_ChNo, DtmfNumberBehaviour);
    behaviours.Add(CL_TopPage_Name, TitleBehaviour);
    behaviours.Add({CL_Mdc_System_List_Text, CL_Mdc_General_Text, CL_Mdc_PttId_Text, CL_Mdc_RadioChk_Text, CL_Mdc_Emg_Text,
                    CL_Mdc_Stun_Text},
                   SystemLabelBehaviour);
    // These BER display cells always show the fixed placeholder, whatever the image holds.
    behaviours.Add({CL_TSetM_BERDisp, CL_SetM_BERDisp}, NotShownBehaviour);
}
