#pragma once
// The cells of the MSK address ranges that follow from the number of individual addresses: the
// individual range, shown only, and the group range, whose first address sets that number.
class CellBehaviours;

void AddAddressCells(CellBehaviours& behaviours);
