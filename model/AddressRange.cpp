#include "model/AddressRange.h"

int64_t RangeListByteCount(const AddressRange* list)
{
    int64_t count = 0;
    for (const AddressRange* p = list; p && !IsRangeEnd(*p); ++p)
        count += int64_t{p->last} - p->first + 1;
    return count;
}

bool RangeListInside(const AddressRange* list, int32_t size)
{
    for (const AddressRange* p = list; p && !IsRangeEnd(*p); ++p) {
        if (p->first < 0 || p->last >= size)
            return false;
    }
    return true;
}
