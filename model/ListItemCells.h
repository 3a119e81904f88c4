#pragma once
// The rows of popup lists (their caption, with the marks of choices that would conflict with
// the row the list was opened from) and the fixed labels of some pages.
class CellBehaviours;

void AddListItemCells(CellBehaviours& behaviours);
