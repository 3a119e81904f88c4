#pragma once
// The cells of the information sheet: the fields of the information record the radio reported
// in the last clone information exchange. They only show; an empty record shows nothing.
class CellBehaviours;

void AddCloneInfoCells(CellBehaviours& behaviours);
