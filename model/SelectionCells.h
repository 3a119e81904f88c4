#pragma once
// Settings and record fields chosen from a selection list of the overlay.
class CellBehaviours;

void AddSelectionCells(CellBehaviours& behaviours);
