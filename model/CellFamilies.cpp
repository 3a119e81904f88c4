#include "model/CellFamilies.h"

#include "model/CellBehaviours.h"

void AddCellFamilies(CellBehaviours&)
{
    // Each family adds a line here: AddSelectionListCells(behaviours); ...
}
