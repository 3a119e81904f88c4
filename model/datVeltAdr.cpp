/*
 * Reads the individual-address count once at construction, capped at 4096, and writes each new
 * count back to the image.
 */
#include "model/datVeltAdr.h"

#include <algorithm>

#include "model/ImageBytes.h"
#include "model/MemoryMap.h"

datVeltAdr::datVeltAdr(std::uint8_t* image)
    : image_(image), count_(std::min<int>(GetWord(image, MemMap::MskIndividualCount), HighestAddress + 1))
{
}

void datVeltAdr::SetIndividuals(int count)
{
    // Clamping keeps the 16-bit stored word within range.
    count_ = std::clamp(count, 0, HighestAddress + 1);
    SetWord(image_, MemMap::MskIndividualCount, static_cast<std::uint16_t>(count_));
}
