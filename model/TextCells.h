#pragma once
// Texts at fixed places of the image: display texts in the radio's characters (edited in place
// in their escaped form) and the clone password.
class CellBehaviours;

void AddTextCells(CellBehaviours& behaviours);
