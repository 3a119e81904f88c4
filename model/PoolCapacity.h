#pragma once
// Whether the radio's list pool has room for more entries of a record kind, judged from the
// pool counters of the last packing: more channels need room in both the fixed part and the
// used size, more aliases 12 bytes each, other kinds only a pool that is not already full.
#include <cstdint>

bool PoolHasRoom(const uint8_t* image, uint32_t kind, int n);

// The largest n from `start` downwards that still fits; -1 when none does.
int LargestFit(const uint8_t* image, uint32_t kind, int start);
