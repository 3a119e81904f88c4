#pragma once
// Address range lists: (first, last) pairs, both inclusive, in ascending order, ended by a pair
// whose last address is below its first. The clone link and the clone file transfer exactly the
// addresses such a list names.
#include <cstdint>

struct AddressRange {
    int32_t first;
    int32_t last;
};

// The marker the callers put at the end of a list.
constexpr AddressRange RangeListEnd{1, 0};

inline bool IsRangeEnd(const AddressRange& range)
{
    return range.last < range.first;
}

// Number of addresses the list names (0 for a null list).
int64_t RangeListByteCount(const AddressRange* list);

// True when every address of every pair lies in 0 ... size - 1. A pair outside the image is a
// fault of whoever built the list; nothing may index an image or a map with it.
bool RangeListInside(const AddressRange* list, int32_t size);
