#pragma once
// The frequency cells of a memory-channel row: receive and transmit frequencies typed in MHz,
// snapped to the channel raster and checked against the coverage lines, the licence-free band's
// fixed list, and the new-channel row, through whose receive frequency a channel comes into use.
class CellBehaviours;

void AddFrequencyCells(CellBehaviours& behaviours);
