#pragma once
// The consistency marks of a channel's options: a value that the radio's other settings (the
// bandwidth option, MSK signalling) do not support gets the first or second mark. The option
// cells mark their own value; the items of their popup lists mark the value they would set.
#include <cstdint>
#include <optional>

#include "model/MarkReason.h"

class datCh;

enum class MarkUse {
    Cell,       // the option cell, with the row's value
    PopupItem,  // an item of the list opened from the cell, with the item's value
};

// The rule that `value` of option `cell` breaks on the channel `record` (bound to its image), if any.
std::optional<MarkRule> ChannelOptionMark(std::uint32_t cell, std::int32_t value, int model, const datCh& record,
                                          MarkUse use);
