#include "model/ChannelReferences.h"

#include "model/ImageBytes.h"
#include "model/MemoryMap.h"

using namespace MemMap;

namespace {

constexpr int ModeBytes = 12;      // the mode nibbles of the four references, in bytes 12-13
constexpr int ChannelBytes = 14;   // transmit, cancel, priority-1, priority-2 channel
constexpr int References = 4;
constexpr int ScanTypeByte = 10;
constexpr unsigned SpecificChannel = 5;
constexpr unsigned PriorityScan = 2;  // the scan type that uses the priority channels

// Reference j's mode: the high nibble of byte 12 + j / 2 for even j, the low one for odd j.
unsigned ModeShift(int j)
{
    return j % 2 == 0 ? 4 : 0;
}

// The transmit and cancel channels count for every scan type but 0, the priority channels only
// for priority scans.
bool Used(const uint8_t* list, int j)
{
    const unsigned type = GetField(list[ScanTypeByte], 0, 15);
    return j < 2 ? type != 0 : type == PriorityScan;
}

bool RenumberScanList(uint8_t* list, const uint8_t* blankList, const std::function<int(int)>& map)
{
    bool usedReset = false;
    for (int j = 0; j < References; ++j) {
        uint8_t& channel = list[ChannelBytes + j];
        uint8_t& modes = list[ModeBytes + j / 2];
        const int moved = map(channel);
        if (moved != references::Dropped) {
            channel = static_cast<uint8_t>(moved);
            continue;
        }
        if (GetField(modes, ModeShift(j), 15) != SpecificChannel)
            continue;
        const unsigned blankMode = GetField(blankList[ModeBytes + j / 2], ModeShift(j), 15);
        const bool changed = channel != blankList[ChannelBytes + j] || blankMode != SpecificChannel;
        channel = blankList[ChannelBytes + j];
        SetField(modes, ModeShift(j), 15, blankMode);
        usedReset = usedReset || (changed && Used(list, j));
    }
    return usedReset;
}

bool RenumberFavourites(uint8_t* image, const uint8_t* blank, const std::function<int(int)>& map)
{
    bool reset = false;
    for (int n = 0; n < FavouriteCount; ++n) {
        uint8_t& channel = image[FavouriteChannels + n];
        const int moved = map(channel);
        const uint8_t now = moved == references::Dropped ? blank[FavouriteChannels + n]
                                                         : static_cast<uint8_t>(moved);
        reset = reset || (moved == references::Dropped && now != channel);
        channel = now;
    }
    return reset;
}

} // namespace

bool RenumberReferences(uint8_t* image, const uint8_t* blank, const std::function<int(int)>& map)
{
    bool reset = false;
    for (int k = 0; k < ScanMemberLists; ++k) {
        const int offset = ScanLists + ScanListSize * k;
        reset = RenumberScanList(image + offset, blank + offset, map) || reset;
    }
    return RenumberFavourites(image, blank, map) || reset;
}

bool ReleaseEmergency(uint8_t* image, int channel)
{
    uint8_t& flags = image[EmergencyFlags];
    if (!GetBit(flags, EmergencyAssignedBit) || image[EmergencyChannel] != channel)
        return false;
    SetBit(flags, EmergencyAssignedBit, false);
    return true;
}
