#pragma once
// The table of every cell family's behaviours, as the program installs it.
class CellBehaviours;

// Adds the cells of every family; each family contributes one registration function.
void AddCellFamilies(CellBehaviours& behaviours);

// The program's table, filled by AddCellFamilies on first use; what start-up installs as the
// behaviours of the cell services.
const CellBehaviours& ProgramCellBehaviours();
