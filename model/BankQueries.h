#pragma once
// The bank structure of the channel table and the counts that sheets and channel operations
// use. Every query reads the given image's raw bytes. Bank sizes come from files and radios, so
// the ranges derived from them never reach past the 240 channel slots.
#include <cstdint>

// Size of bank b (0 ... 7) as stored; 0 for any other b.
int BankSize(const uint8_t* image, int bank);
void SetBankSize(uint8_t* image, int bank, int size);
// First channel index of bank b: the sizes of the banks before it added up, at most 240.
int BankFirst(const uint8_t* image, int bank);
// BankFirst(b + 1) - 1, at least 0.
int BankLast(const uint8_t* image, int bank);
// Channels in all banks: BankFirst(8).
int TotalChannels(const uint8_t* image);
// The first bank whose cumulative size reaches the 1-based channel number n; 0 when none does.
int BankOfNumber(const uint8_t* image, int number);
// The bank whose range holds the 0-based index; 8 when none does.
int BankOfIndex(const uint8_t* image, int index);
// The bank's trunking flag; a bank outside 0 ... 7 reads as clear and cannot be set.
bool BankFlag(const uint8_t* image, int bank);
void SetBankFlag(uint8_t* image, int bank, bool on);

// A channel is in use when its receive frequency is not 0; indexes outside the table are not.
bool ChannelInUse(const uint8_t* image, int index);
int UsedInBank(const uint8_t* image, int bank);
int UsedTotal(const uint8_t* image);
// Used channels among first ... last; -1 when a bound lies outside 0 ... 239 or last < first.
int UsedInRange(const uint8_t* image, int first, int last);

// MDC aliases in use (at most 100).
int AliasCount(const uint8_t* image);
void SetAliasCount(uint8_t* image, int count);

// Resets the bank sizes, never the channels: one bank of 240, or banks 0 and 1 of 4 each.
void SetBankMode(uint8_t* image, bool multiBank);
