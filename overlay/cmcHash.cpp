/*
 * Computes bucket numbers for the name tables and gives them their fatal stop on a second
 * definition of a name.
 */
#include "overlay/cmcHash.h"

#include "base/MessageBox.h"

std::uint32_t HashBucket(const std::string& name, std::uint32_t size)
{
    const std::uint32_t firstStep = size / 2;
    std::uint32_t step = firstStep;
    std::uint32_t h = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Bytes above 0x7F count as negative, and the unsigned sum wraps.
        const auto c = static_cast<std::int32_t>(static_cast<signed char>(name[i]));
        // Example with size 1031: step starts at 515, so "A" gives h = 0 + 515 + 65 = 580, bucket
        // 580.
        h = 2 * h + step + static_cast<std::uint32_t>(c);
        // name[size()] is the terminating NUL, whose lowest bit is clear.
        if (static_cast<unsigned char>(name[i + 1]) & 1) {
            step /= 2;
            // Halving past 1 restarts the step at its first value.
            if (step == 0)
                step = firstStep;
        }
    }
    return h % size;
}

void StopOverlappedHash(const char* message)
{
    FatalStop(message);
}
