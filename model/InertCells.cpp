/*
 * Answers whether a cell id is one of a fixed set of cells that get no behaviour, by a linear
 * search over that set.
 */
#include "model/InertCells.h"

#include <algorithm>
#include <array>

#include "cells/CellIds.h"

namespace {

// The size must match the 29 ids listed. CL_Null and CellNone are in the set too, so IsInertCell
// is true for both.
constexpr std::array<std::uint32_t, 29> Inert = {
    CL_Null,
    Flex_Language_ChNo,
    CL_Model_160Ch,
    CL_Model_GSR,
    CL_ExtPort_ChSW_Table_MoveCH,
    CL_Mdc_Alias2_Strip, CL_Mdc_Alias2_Beep_Type, CL_Mdc_Alias2_ID, CL_Mdc_Alias2_Text,
    CL_Mdc_Alias3_Strip, CL_Mdc_Alias3_Beep_Type, CL_Mdc_Alias3_ID, CL_Mdc_Alias3_Text,
    CL_Mdc_Alias4_Strip, CL_Mdc_Alias4_Beep_Type, CL_Mdc_Alias4_ID, CL_Mdc_Alias4_Text,
    CL_Mdc_Alias5_Strip, CL_Mdc_Alias5_Beep_Type, CL_Mdc_Alias5_ID, CL_Mdc_Alias5_Text,
    CL_Adjust_LvRx_Sweep,
    CL_Adjust_LvTx_Sweep,
    CL_Adjust_Smeter_Sweep,
    CL_Adjust_Auto_LvRx_FL_Sweep,
    CL_Adjust_Auto_LvRx_FH_Sweep,
    CL_Adjust_Auto_LvTx_FL_Sweep,
    CL_Adjust_Auto_LvTx_FH_Sweep,
    CellNone,
};

} // namespace

bool IsInertCell(std::uint32_t cell)
{
    return std::find(Inert.begin(), Inert.end(), cell) != Inert.end();
}
