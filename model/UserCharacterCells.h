#pragma once
// The user characters of the segment font: each row's cell shows its character and opens the
// user-character editor, whose result is the new pattern as a decimal number.
class CellBehaviours;

void AddUserCharacterCells(CellBehaviours& behaviours);
