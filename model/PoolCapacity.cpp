/*
 * Judges whether the list pool can take n more records of a kind from the two pool counters left
 * in the image: the room below UsedLimit after the fixed end and after the used size.
 */
#include "model/PoolCapacity.h"

#include "model/ImageBytes.h"
#include "model/PoolBlocks.h"
#include "model/RecordKinds.h"

namespace {

constexpr int ChannelPoolBytes = 22;    // a channel record in the pool
constexpr int ExtensionPoolBytes = 14;  // its extension
constexpr int AliasPoolBytes = 12;

} // namespace

bool PoolHasRoom(const uint8_t* image, uint32_t kind, int n)
{
    const int fixedRoom = pool::UsedLimit - GetWord(image, pool::FixedEnd);
    const int usedRoom = pool::UsedLimit - GetWord(image, pool::UsedSize);
    // Channels need fixed room above 22n and used room left for 14n extensions: n = 2 needs fixed
    // room over 44 and used room of at least 72.
    if (IsChannelKind(kind))
        return fixedRoom > ChannelPoolBytes * n && usedRoom - ChannelPoolBytes * n >= ExtensionPoolBytes * n;
    if (kind == RecordKind::MdcAlias)
        return fixedRoom > 0 && usedRoom >= AliasPoolBytes * n;
    return usedRoom >= 0;
}

// Tries n, n - 1, down to 0, so it returns -1 only when even zero records do not fit.
int LargestFit(const uint8_t* image, uint32_t kind, int start)
{
    for (int n = start; n >= 0; --n)
        if (PoolHasRoom(image, kind, n))
            return n;
    return -1;
}
