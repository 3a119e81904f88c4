#pragma once
// The head of a memory-channel row: the channel number and the attribute marks (priority A and
// B, emergency channel, bank trunking).
class CellBehaviours;

void AddChannelHeadCells(CellBehaviours& behaviours);
