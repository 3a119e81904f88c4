#pragma once
// Channel indexes kept outside the channel records, which must follow the channels when entries
// of the channel table move: the transmit, cancel, priority-1 and priority-2 channels of the 16
// scan lists, the favourite table, and the emergency channel.
#include <cstdint>
#include <functional>

namespace references {
// What a renumbering gives a reference whose channel left the table.
constexpr int Dropped = -1;
} // namespace references

// Every scan-list and favourite reference r becomes map(r). A reference mapped to Dropped takes
// the blank image's value (and mode) when it names a channel specifically and is left alone
// otherwise. Returns true when a dropped reference that the radio uses was changed.
bool RenumberReferences(uint8_t* image, const uint8_t* blank, const std::function<int(int)>& map);

// When the emergency channel is assigned to `channel`, it becomes not assigned; returns whether
// it did.
bool ReleaseEmergency(uint8_t* image, int channel);
