#pragma once
// The programmable keys: the function of each key, conventional and shifted, chosen from the
// variant's key-function list, with the high/low option and the scrambler option port that some
// functions carry.
class CellBehaviours;

void AddKeyFunctionCells(CellBehaviours& behaviours);
