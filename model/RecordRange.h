#pragma once
// The entries the record operations of a row may touch: the kind's index range, the channels of
// the row's bank, or the aliases in use. Empty (last < first) when there are none.
#include <cstdint>

struct RecordRange {
    int first = 0;
    int last = -1;
    bool Holds(int index) const { return index >= first && index <= last; }
};

RecordRange RangeOfRecords(const uint8_t* image, uint32_t kind, int bank);
