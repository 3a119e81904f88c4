/*
 * DelayMs shortens the wait by 6 ms per repeat from 30, never below 0; Continues lets a repeat
 * happen only with a nonzero key, a moved focus and fewer than MaxRepeats done.
 */
#include "sheets/ActionRepeat.h"

#include <algorithm>

namespace ActionRepeat {

namespace {

constexpr int FirstDelayMs = 30;
constexpr int DelayStepMs = 6;

} // namespace

int DelayMs(int done) { return std::max(FirstDelayMs - DelayStepMs * done, 0); }

bool Continues(std::int32_t repeatKey, bool focusMoved, int done)
{
    return repeatKey != 0 && focusMoved && done < MaxRepeats;
}

} // namespace ActionRepeat
