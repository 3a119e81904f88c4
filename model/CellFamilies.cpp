#include "model/CellFamilies.h"

#include "model/CellBehaviours.h"

void AddCellFamilies(CellBehaviours&)
{
    // Each family adds a line here: AddSelectionListCells(behaviours); ...
}

const CellBehaviours& ProgramCellBehaviours()
{
    static const CellBehaviours table = [] {
        CellBehaviours behaviours;
        AddCellFamilies(behaviours);
        return behaviours;
    }();
    return table;
}
