#include "model/PoolBlocks.h"

namespace pool {

namespace {

constexpr Block Blocks[] = {
    {2, 0x7F80, 22, 240, true},    // memory channels
    {3, 0xAC7E, 14, 240, true},    // channel extensions
    {5, 0x9420, 32, 1, false},
    {6, 0xB99E, 146, 1, false},
    {7, 0xBA30, 32, 1, false},     // comment texts
    {8, 0xBA50, 2, 16, true},      // user characters
    {9, 0xBA70, 128, 1, false},
    {10, 0xBAF0, 8, 8, true},      // bank names
    {11, 0xBB30, 4, 40, true},     // tone pairs
    {12, 0x9440, 30, 17, true},    // scan-list membership
    {13, 0xBBD0, 18, 17, true},    // scan lists
    {14, 0xBD02, 21, 8, true},     // DTMF memories
    {15, 0x963E, 4, 32, true},
    {16, 0xBDAA, 10, 32, true},
    {17, 0xBEEA, 18, 11, true},
    {18, 0xBFB0, 8, 1, false},
    {19, 0xBFB8, 8, 2, true},
    {20, 0xBFC8, 10, 1, false},
    {21, 0x0280, 60, 1, false},    // radio only
    {22, 0x7F80, 22, 240, true},   // radio only: the channels in the banks
    {23, 0x9420, 32, 1, false},    // radio only
    {24, 0xC1B8, 16, 1, false},
    {25, 0xC1A0, 24, 1, false},
    {26, 0xC052, 14, 1, false},
    {27, 0x96BE, 4, 32, true},
    {28, 0xC060, 10, 32, true},
    {29, 0xBFD2, 16, 8, true},
    {30, 0xC1C8, 12, 24, true},
    {31, 0xC2E8, 12, 24, true},
    {32, 0x973E, 8, 8, true},
    {33, 0xC408, 2, 8, true},
    {34, 0xC418, 20, 32, true},
    {35, 0xC698, 20, 32, true},
    {36, 0xC918, 16, 1, false},
    {37, 0xC928, 4, 1, false},
    {38, 0xC92C, 8, 41, true},
    {39, 0x7D80, 512, 1, false},   // radio only: zeros
    {40, 0x977E, 4, 1, false},
    {41, 0xCA74, 12, 1, false},
    {42, 0xCA80, 29, 5, true},
    {43, 0xCB11, 12, 100, true},   // MDC aliases
    {48, 0xCFC1, 36, 1, false},
};

} // namespace

const Block* FindBlock(uint16_t id)
{
    for (const Block& block : Blocks)
        if (block.id == id)
            return &block;
    return nullptr;
}

} // namespace pool
