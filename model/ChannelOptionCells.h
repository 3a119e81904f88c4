#pragma once
// The option cells of a memory-channel row: inhibits, bandwidth, power, squelch, lockout, scan,
// signalling and scrambler settings of the row's channel record, each chosen from its list
// (or typed, or a set of digits), with the marks of options the radio's other settings do not
// support and the cells that a channel's MSK signalling hides.
class CellBehaviours;

void AddChannelOptionCells(CellBehaviours& behaviours);
