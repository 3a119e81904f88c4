#pragma once
// The blocks of the radio's list pool and the working tables they are unpacked into. A block
// is either a list (record size x a number of records) or one record of fixed size.
#include <cstdint>
#include <span>

#include "model/MemoryMap.h"

namespace pool {

struct Block {
    uint16_t id;
    int table;        // image offset of the working table (or the source of a radio-only block)
    int recordSize;
    int slots;        // records of a list; 1 for a single record
    bool list;
};

// The table row of a block id; null for an id the pool does not know.
const Block* FindBlock(uint16_t id);
// Every block the pool knows, in id order.
std::span<const Block> AllBlocks();

} // namespace pool
