#pragma once
// The bank nodes of the navigation tree: which bank a node stands for, its icon and its caption,
// all read from the current image.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The bank of a bank page's argument "Bank <n>" (blanks around n allowed); nothing for any
// other argument or a bank outside 0 ... 7.
std::optional<int> BankOfArgument(std::string_view argument);

// Icon of a bank node: 4, plus 2 when the bank's flag is set, plus 1 when it holds a channel.
int BankIconIndex(const std::uint8_t* image, int bank);

// The caption the bank-name cell gives a bank: its number from 1, ": " and its 8-character name,
// a character with bit 7 set followed by ".", anything else outside printable ASCII as "*". The
// name ends at its field or at a NUL, never in the banks after it.
std::string BankNodeLabel(const std::uint8_t* image, int bank);
