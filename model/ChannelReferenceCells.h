#pragma once
// Cells that name a memory channel: the priority and transmit channels of a scan list (a mode,
// and for the mode "specific channel" a channel picked through a popup of zones and a popup of
// the zone's channels) and the favourite channels.
class CellBehaviours;

void AddChannelReferenceCells(CellBehaviours& behaviours);
