/*
 * Builds the table of cell behaviours by letting each family register its identifiers, and keeps
 * the program's one copy of it. AddCellFamilies calls every family's registration function in turn
 * on the table it is given. ProgramCellBehaviours fills a function-local static table through
 * AddCellFamilies on its first call and returns that same table on every later call.
 */
#include "model/CellFamilies.h"

#include "model/CellBehaviours.h"
#include "model/AddressCells.h"
#include "model/BankCells.h"
#include "model/ChannelHeadCells.h"
#include "model/ChannelOptionCells.h"
#include "model/ChannelReferenceCells.h"
#include "model/CheckCells.h"
#include "model/FrequencyCells.h"
#include "model/CloneInfoCells.h"
#include "model/KeyFunctionCells.h"
#include "model/ListItemCells.h"
#include "model/NumericCells.h"
#include "model/RecordCodeCells.h"
#include "model/RecordMenuCells.h"
#include "model/SelectionCells.h"
#include "model/TextCells.h"
#include "model/ToneCells.h"
#include "model/UserCharacterCells.h"

void AddCellFamilies(CellBehaviours& behaviours)
{
    // Each family adds a line here.
    AddRecordMenuCells(behaviours);
    AddNumericCells(behaviours);
    AddTextCells(behaviours);
    AddAddressCells(behaviours);
    AddRecordCodeCells(behaviours);
    AddSelectionCells(behaviours);
    AddKeyFunctionCells(behaviours);
    AddCloneInfoCells(behaviours);
    AddChannelHeadCells(behaviours);
    AddFrequencyCells(behaviours);
    AddToneCells(behaviours);
    AddChannelOptionCells(behaviours);
    AddBankCells(behaviours);
    AddChannelReferenceCells(behaviours);
    AddCheckCells(behaviours);
    AddListItemCells(behaviours);
    AddUserCharacterCells(behaviours);
}

const CellBehaviours& ProgramCellBehaviours()
{
    // A static local set from a lambda is built once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static const CellBehaviours table = [] {
        CellBehaviours behaviours;
        AddCellFamilies(behaviours);
        return behaviours;
    }();
    return table;
}
