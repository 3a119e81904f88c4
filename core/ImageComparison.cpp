#include "core/ImageComparison.h"

#include <cstdio>

#include "model/cmcEeprom.h"

namespace {
constexpr char SizeMismatch[] = "Not match size !";
constexpr char LineFormat[] = "%04X : %02X -> %02X\n";
constexpr int LineCapacity = 32; // "AAAA : BB -> CC\n", with room for any address the compiler can think of
} // namespace

std::string CompareImages(const cmcEeprom& snapshot, const cmcEeprom& current)
{
    if (snapshot.Size() != current.Size())
        return SizeMismatch;
    std::string lines;
    const std::uint8_t* before = snapshot.Data();
    const std::uint8_t* after = current.Data();
    for (int address = 0; address < current.Size(); ++address) {
        if (before[address] == after[address])
            continue;
        char line[LineCapacity];
        std::snprintf(line, sizeof line, LineFormat, static_cast<unsigned>(address), before[address], after[address]);
        lines += line;
    }
    return lines;
}
