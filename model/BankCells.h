#pragma once
// The cells of the bank overview: bank mode, names, sizes, trunking flags and the counts of
// channels allocated, used and left; the row numbers of list pages.
class CellBehaviours;

void AddBankCells(CellBehaviours& behaviours);
