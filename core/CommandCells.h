#pragma once
// The command cells: the File, View, Port, Clone, Model and Help items of the main menu and the
// toolbar, the tree's page links and the top page's name. Shown (key 0) they report checked,
// hidden and disabled in Flag0 to Flag2 and a replaced caption in Flag3; executed (key 13)
// they run the command.
class CellBehaviours;

void AddCommandCells(CellBehaviours& behaviours);
