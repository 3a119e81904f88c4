/*
 * Rewrites settings of a freshly unpacked image in place. FixKeyAssignments replaces retired key
 * codes and settles two options by vote. FixDecodeBells moves the decode bells once and then sets
 * a flag bit, so later calls change nothing.
 */
#include "model/LoadFixups.h"

#include "model/ImageBytes.h"
#include "model/MemoryMap.h"

using namespace MemMap;

namespace {
constexpr uint8_t ReplacementKey = 67;
} // namespace

void FixKeyAssignments(uint8_t* image)
{
    int first = 0;
    int second = 0;
    for (int k = OldKeyAssignments - 1; k >= 0; --k) {
        uint8_t& key = image[KeyAssignments + k];
        switch (key) {
        case 27: --first; ++second; break;
        case 28: --first; --second; break;
        case 37: ++first; ++second; break;
        case 38: ++first; --second; break;
        default: continue;
        }
        key = ReplacementKey;
    }
    // An option is set only when its votes come out positive. For example, one 37 and one 28 leave
    // first at 0, so the emergency bit is left as it was.
    if (first > 0)
        image[EmergencyFlags] |= 0x20;
    if (second > 0)
        image[KeyOption] = 1;
}

void FixDecodeBells(uint8_t* image)
{
    if (GetBit(image[FixedFlags], 7))
        return;
    for (int i = 0; i < DecodeEntries; ++i) {
        uint8_t* entry = image + DecodeTable + DecodeEntrySize * i;
        // The high nibble of byte 16 is kept, and its low bits take the two low bits of byte 14.
        entry[16] = static_cast<uint8_t>((entry[16] & 0xF0) | (entry[14] & 0x03));
    }
    SetBit(image[FixedFlags], 7, true);
}
