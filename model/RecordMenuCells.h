#pragma once
// The record-operation items of the sheets' popup menu (Copy, Paste, Carry up, Carry down,
// Clear, Delete, Insert): each is disabled where its operation cannot act on the row the menu
// was opened on. Choosing an item runs the operation on the sheet's cell, not here.
class CellBehaviours;

void AddRecordMenuCells(CellBehaviours& behaviours);
