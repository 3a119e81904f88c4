#pragma once
// Corrections applied to images read from files and radios after unpacking: older data kept
// some settings in forms the radio has since replaced.
#include <cstdint>

// Key assignments 27, 28, 37 and 38 in the 16 bytes at 0x9420 become 67; the options they
// carried move to bit 5 of 0xCFC3 and to the byte at 0xCFD6.
void FixKeyAssignments(uint8_t* image);

// Until bit 7 of 0xBA2E is set, the bell of each decode-table entry is copied from byte 14 to
// byte 16; then the bit is set.
void FixDecodeBells(uint8_t* image);
