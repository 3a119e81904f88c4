#pragma once
// The column keys of channel tables: stable English names for the channel cells of the bank
// pages, the same whatever the interface language, so that a table written by one run of the
// program reads back into another.
#include <cstdint>
#include <optional>
#include <string>

inline constexpr char BankKey[] = "bank";
inline constexpr char BankNameKey[] = "bank_name";
inline constexpr char SlotKey[] = "slot";

// The key of a channel cell; the variants' cells of one setting ("CL_Mch_FreqR",
// "CL_Mch_FreqR_Pmr") share one. A cell the table does not name gets its own name in lower case.
// The priority and emergency marks have none: they belong to the slot and stay there when
// channels move, so they are no value of a channel.
std::optional<std::string> ChannelColumnKey(std::uint32_t cell);
