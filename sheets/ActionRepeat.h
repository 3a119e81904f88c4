#pragma once
// The repeat key: a cell handler may answer an action with a jump to another cell and a key to
// send there (a digit typed in a channel's name column lands in its frequency). Before each
// repeat the grid is repainted and the program waits, a little less each time. A repeat needs
// the focus to have moved, and their number is capped, so a handler whose jump target is not on
// the sheet, or two cells that keep sending the key to each other, cannot hang the program.
#include <cstdint>

namespace ActionRepeat {

constexpr int MaxRepeats = 8;

// The wait before repeat number `done` + 1: 30, 24, 18, 12, 6, then 0 ms.
int DelayMs(int done);

// Whether to act again after `done` repeats.
bool Continues(std::int32_t repeatKey, bool focusMoved, int done);

} // namespace ActionRepeat
