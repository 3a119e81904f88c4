#pragma once
// The user's own CTCSS tone: a frequency in tenths of Hz within the bounds the overlay gives.
class CellBehaviours;

void AddUserCtcssCell(CellBehaviours& behaviours);
