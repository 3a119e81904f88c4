#pragma once
// Check cells: no value of their own, they gather the marks of the cells of a page or a bank so
// that the tree and the warning check can flag it. Each source cell is run without painting.
class CellBehaviours;

void AddCheckCells(CellBehaviours& behaviours);
