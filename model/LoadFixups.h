#pragma once
// Corrections applied to images read from files and radios after unpacking: older data kept
// some settings in forms the radio has since replaced.
#include <cstdint>

// Key assignments 27, 28, 37 and 38 in the first 16 key assignments become 67; the options
// they carried move to bit 5 of the emergency flags and to the key option byte.
void FixKeyAssignments(uint8_t* image);

// Until bit 7 of the fixed flags (MemMap::FixedFlags) is set, the bell of each decode-table entry is copied from byte 14 to
// byte 16; then the bit is set.
void FixDecodeBells(uint8_t* image);
