#pragma once
// Which addresses a read delivered, one bit per image address (bit a mod 8 of byte a div 8),
// and whether that is exactly what the address range list asked for.
#include <optional>

#include "base/cmcBuff.h"
#include "model/AddressRange.h"

// Sets the bits of address ... address + count - 1, extending the map with zero bytes as
// needed; bits once set stay set. The addresses must not be negative.
void MarkReceived(cmcBuff& map, int address, int count);

// 0 when the received addresses are exactly those of the list; 9 when an address arrived that
// the list does not name; otherwise 8 (a listed address never arrived, no list, or a list that
// names addresses outside an image of imageSize bytes, which can never arrive).
int CheckCoverage(const cmcBuff& received, std::optional<AddressRanges> list, int imageSize);
