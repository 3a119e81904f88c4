/*
 * Sums and checks range lists. Each count is widened to 64 bits before the subtraction, so a pair
 * such as (INT32_MIN, INT32_MAX) cannot overflow.
 */
#include "model/AddressRange.h"

int64_t RangeListByteCount(AddressRanges list)
{
    int64_t count = 0;
    for (const AddressRange& range : list)
        count += int64_t{range.last} - range.first + 1;
    return count;
}

bool RangeListInside(AddressRanges list, int32_t size)
{
    for (const AddressRange& range : list) {
        if (range.first < 0 || range.last < range.first || range.last >= size)
            return false;
    }
    return true;
}
