#include "clone/CloneCoverage.h"

#include <algorithm>

#include "clone/CloneResultCodes.h"

namespace {

void SetBits(cmcBuff& map, int first, int last)
{
    const int needed = last / 8 + 1;
    if (map.Length() < needed)
        map.AppendFill(0, needed - map.Length());
    for (int a = first; a <= last; ++a)
        map.Data()[a / 8] |= static_cast<uint8_t>(1 << (a % 8));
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
    requested.AppendFill(0, imageSize > 0 ? (imageSize + 7) / 8 : 0);
    for (const AddressRange& range : *list) {
        const int first = std::max(range.first, 0);
        const int last = std::min(range.last, imageSize - 1);
        if (first <= last)
            SetBits(requested, first, last);
    }
    bool missing = !RangeListInside(*list, imageSize);
    const int length = std::max(received.Length(), requested.Length());
    for (int i = 0; i < length; ++i) {
        const uint8_t got = i < received.Length() ? received.Data()[i] : 0;
        const uint8_t want = i < requested.Length() ? requested.Data()[i] : 0;
        if (got & ~want)
            return clonecode::OutOfRange;
        if (want & ~got)
            missing = true;
    }
    return missing ? clonecode::Incomplete : clonecode::Success;
}
