#pragma once
// The ten row counters of a cell text owner, written "@ch0" to "@ch9" in cell texts.
#include <array>
#include <cstdint>
#include <string_view>

using CellCounters = std::array<std::int32_t, 10>;

// The counter named by the reference at the front of `text` ("@", "ch" and one digit not
// followed by another digit); `text` moves past the reference. A malformed reference, or any
// reference when the owner has no counters, is the fatal "Ch No. Error".
std::int32_t& CounterAt(std::string_view& text, CellCounters* counters);
