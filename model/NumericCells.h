#pragma once
// Timers, counts, levels, frequencies and identifiers kept as numbers at fixed places of the
// image, each edited with its number routine.
class CellBehaviours;

void AddNumericCells(CellBehaviours& behaviours);
