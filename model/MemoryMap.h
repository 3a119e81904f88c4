#pragma once
// Fixed places of the record lists and of the settings that several parts of the program read:
// offsets from the start of the memory image.
#include <cstdint>

namespace MemMap {

// Memory channels: 240 slots, each a main record and an extension.
constexpr int ChannelSlots = 240;
constexpr int ChannelTable = 0x7F80;
constexpr int ChannelRecordSize = 22;
constexpr int ExtensionTable = 0xAC7E;
constexpr int ExtensionSize = 14;

// Special channels, stored as channel indexes outside the records.
constexpr int PriorityA = 0x0295;
constexpr int PriorityB = 0x0296;
constexpr int EmergencyChannel = 0xCFC2;
constexpr int EmergencyFlags = 0xCFC3;  // bit 6: emergency channel assigned
constexpr unsigned EmergencyAssignedBit = 6;

// Banks: eight consecutive ranges of the channel table.
constexpr int Banks = 8;
constexpr int BankSizes = 0xB9EE;   // 8 big-endian words
constexpr int BankFlags = 0xB9B4;   // trunking flag of bank b in bit 7 - b
constexpr int BankNames = 0xBAF0;   // 8 characters each

// Scan-list membership: one bitmap over the channels per scan list.
constexpr int ScanMemberMaps = 0x9440;
constexpr int ScanMemberMapSize = 30;
constexpr int ScanMemberLists = 16;

// Scan lists: 18-byte records; bytes 12-13 hold the reference modes, 14-17 channel indexes.
constexpr int ScanLists = 0xBBD0;  // scan-list records
constexpr int ScanListSize = 18;   // bytes of one scan-list record

// Favourite channels: one channel index per entry.
constexpr int FavouriteChannels = 0x02A8;  // 16 channel indexes
constexpr int FavouriteCount = 16;         // entries of the favourite table

// Number of MDC aliases in use: the last two bytes of the image.
constexpr int AliasCount = 0xD1CF;
constexpr int AliasSlots = 100;

// Highest frequency a channel may hold, in Hz.
constexpr int32_t MaxFrequency = 799'999'950;

} // namespace MemMap
