#pragma once
// The query a sheet sends through the cell handler when it sizes a column: with this bit in the
// capsule's flags a value answers, one a line, every text it shows on its way through the values
// its keys step to, so that an item chosen later fits the column as well as the value now.
#include <cstdint>

#include "model/cmcCellCapsule.h"

namespace CapsuleFlag {
constexpr std::uint8_t EveryText = 16; // in: the query; a bit the flags of cmcCellCapsule.h leave free
} // namespace CapsuleFlag

inline bool AsksEveryText(const cmcCellCapsule& capsule) { return capsule.flags & CapsuleFlag::EveryText; }
