#pragma once
// How channel numbers are shown: 1-based, as bank and position when bank operations are on.
#include <cstdint>
#include <string>

// Bank operations are on unless line 0 of "GI_Tree_Branch_Mch_BankOperation" is "None".
bool BankOperationEnabled();

// The number of the row that adds an entry (a new channel, a new alias): line 0 of
// "GI_NewChTitle".
std::string NewRowTitle();

// A channel row: "%d-%3d" (bank + 1, position in the bank + 1) with bank operations, else
// index + 1.
std::string ChannelNumberText(const uint8_t* image, int index, bool bankOperation);

// A channel reference of a scan list: "%d-%d%s" (bank + 1, position + 1, suffix) with bank
// operations, else "%d%s" (position + 1, suffix). The suffix is line 0 of "GI_AddCH".
std::string ChannelReferenceText(const uint8_t* image, int index, bool bankOperation,
                                 const std::string& suffix);
