#pragma once
// The tone cells of memory channels and tone pairs: a CTCSS tone chosen from the tone list or
// typed by its first characters, a DTCS code typed as three octal digits with its polarity (or,
// in the licence-free band, chosen from the codes the band allows), and no tone; and the user's
// own CTCSS tone.
class CellBehaviours;

void AddToneCells(CellBehaviours& behaviours);
