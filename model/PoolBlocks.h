#pragma once
// The blocks of the radio's list pool and the working tables they are unpacked into. A block
// is either a list (record size x a number of records) or one record of fixed size.
#include <cstdint>

namespace pool {

constexpr int Base = 0x0300;           // the pool starts here; block addresses are relative to it
constexpr int Limit = 15743;           // no block may end beyond this offset
constexpr int UsedLimit = 15231;       // most the used-size word may say
constexpr int RadioEnd = 0x7D80;       // end of the radio region

// Pool header words.
constexpr int FixedEnd = 0x0210;       // offset just after block 40
constexpr int PoolEnd = 0x0212;        // offset just after the signature
constexpr int BaseWord = 0x0214;
constexpr int UsedSize = 0x0216;
constexpr int DirMarker = 0x0220;      // bytes 0x00, 0x01 when a directory is present
constexpr int DirStride = 0x0222;
constexpr int DirCount = 0x0224;
constexpr int DirOffset = 0x0226;

// Working copy of the directory in the working region.
constexpr int WorkDirectory = 0xCFE5;
constexpr int MaxEntries = 49;
constexpr int EntrySize = 10;

constexpr char Signature[8] = {'Q', 'U', 'I', 'B', ' ', 'I', 'n', 'c'};

struct Block {
    uint16_t id;
    int table;        // image offset of the working table (or the source of a radio-only block)
    int recordSize;
    int slots;        // records of a list; 1 for a single record
    bool list;
};

// The table row of a block id; null for an id the pool does not know.
const Block* FindBlock(uint16_t id);

} // namespace pool
