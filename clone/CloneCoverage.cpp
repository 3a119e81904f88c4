/*
 * Keeps a bit map of the image addresses a read delivered and compares it with a map built from
 * the requested address range list. MarkReceived grows the caller's map as blocks arrive.
 * CheckCoverage then builds the requested map at image size and scans both maps side by side. A
 * received bit that was not requested gives OutOfRange at once. A requested bit that never came
 * gives Incomplete, and so does a list that reaches outside the image.
 */
#include "clone/CloneCoverage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "clone/CloneResultCodes.h"

namespace {

// Whole bytes at once: a read covers tens of thousands of addresses.
void SetBits(cmcBuff& map, int first, int last)
{
    // The map must reach the byte of `last`; for example, last = 20 needs 3 bytes.
    const int needed = last / 8 + 1;
    if (map.Length() < needed)
        map.AppendFill(0, needed - map.Length());
    uint8_t* bytes = map.Data();
    // bitsFrom(3) is 0xF8 (bits 3 to 7) and bitsUpTo(4) is 0x1F (bits 0 to 4); first = 3, last =
    // 20 sets 0xF8 in byte 0, all of byte 1 and 0x1F in byte 2.
    const auto bitsFrom = [](int bit) { return static_cast<uint8_t>(0xFF << bit); };
    const auto bitsUpTo = [](int bit) { return static_cast<uint8_t>(0xFF >> (7 - bit)); };
    const int head = first / 8;
    const int tail = last / 8;
    if (head == tail) {
        // Both ends in one byte: first 3 and last 5 give 0xF8 & 0x3F = 0x38.
        bytes[head] |= bitsFrom(first % 8) & bitsUpTo(last % 8);
        return;
    }
    bytes[head] |= bitsFrom(first % 8);
    std::memset(bytes + head + 1, 0xFF, static_cast<size_t>(tail - head - 1));
    bytes[tail] |= bitsUpTo(last % 8);
}

// The maps are compared eight bytes at a time; past its end a map reads as zero bits.
constexpr int ChunkBytes = sizeof(uint64_t);

// Both maps are read with the same memcpy, so byte order does not affect the bitwise comparison.
uint64_t Chunk(const cmcBuff& map, int at)
{
    uint64_t chunk = 0;
    if (at + ChunkBytes <= map.Length()) {
        std::memcpy(&chunk, map.Data() + at, ChunkBytes);
        return chunk;
    }
    // At or past the end the count clamps to 0, and the min keeps the source pointer inside the
    // buffer.
    const int count = std::clamp(map.Length() - at, 0, ChunkBytes);
    std::memcpy(&chunk, map.Data() + std::min(at, map.Length()), static_cast<size_t>(count));
    return chunk;
}

} // namespace

void MarkReceived(cmcBuff& map, int address, int count)
{
    if (count > 0 && address >= 0)
        SetBits(map, address, address + count - 1);
}

int CheckCoverage(const cmcBuff& received, std::optional<AddressRanges> list, int imageSize)
{
    if (!list)
        return clonecode::Incomplete;
    cmcBuff requested;
    // One bit per image address, rounded up: an image of 100 bytes needs 13 bytes of map.
    requested.AppendFill(0, imageSize > 0 ? (imageSize + 7) / 8 : 0);
    for (const AddressRange& range : *list) {
        // Ranges are clipped to the image here; what lies outside it is caught through
        // RangeListInside just below.
        const int first = std::max(range.first, 0);
        const int last = std::min(range.last, imageSize - 1);
        if (first <= last)
            SetBits(requested, first, last);
    }
    bool missing = !RangeListInside(*list, imageSize);
    // The scan covers the longer map, so received bits past the image read as unwanted and give
    // OutOfRange.
    const int length = std::max(received.Length(), requested.Length());
    for (int i = 0; i < length; i += ChunkBytes) {
        const uint64_t got = Chunk(received, i);
        const uint64_t want = Chunk(requested, i);
        if (got & ~want)
            return clonecode::OutOfRange;
        if (want & ~got)
            missing = true;
    }
    return missing ? clonecode::Incomplete : clonecode::Success;
}
