#pragma once
// Address range lists: (first, last) pairs, both inclusive, in ascending order. The clone link and
// the clone file transfer exactly the addresses such a list names.
#include <cstdint>
#include <span>

struct AddressRange {
    int32_t first;
    int32_t last;
};

using AddressRanges = std::span<const AddressRange>;

// Number of addresses the list names.
int64_t RangeListByteCount(AddressRanges list);

// True when every pair names addresses 0 ... size - 1, its first not after its last. Any other
// pair is a fault of whoever built the list; nothing may index an image or a map with it.
bool RangeListInside(AddressRanges list, int32_t size);
