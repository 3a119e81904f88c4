/*
 * Reads a bank number from a page argument, and builds a bank node's icon index and label from the
 * radio's memory image.
 */
#include "sheets/TreeBankNodes.h"

#include "model/BankQueries.h"
#include "model/MemoryMap.h"

namespace {

constexpr std::string_view BankPrefix = "Bank";
constexpr int Banks = 8;
constexpr int FirstBankIcon = 4;
constexpr int FlaggedBankIcons = 2;
constexpr std::uint8_t DecimalPoint = 0x80;

bool Blank(char c) { return c == ' ' || c == '\t'; }

char Shown(std::uint8_t c)
{
    return c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '*';
}

} // namespace

std::optional<int> BankOfArgument(std::string_view argument)
{
    if (!argument.starts_with(BankPrefix))
        return std::nullopt;
    std::string_view number = argument.substr(BankPrefix.size());
    // Blanks around the digit are allowed, so "Bank 3" and "Bank3 " both give 3.
    while (!number.empty() && Blank(number.front()))
        number.remove_prefix(1);
    while (!number.empty() && Blank(number.back()))
        number.remove_suffix(1);
    // Exactly one digit from 0 to 7 is accepted; "Bank 8", "Bank 10" and "Bank" give nothing.
    if (number.size() != 1 || number[0] < '0' || number[0] >= '0' + Banks)
        return std::nullopt;
    return number[0] - '0';
}

int BankIconIndex(const std::uint8_t* image, int bank)
{
    // Bank icons are numbered from FirstBankIcon: add 2 when the bank's flag is set and 1 when the
    // bank has used channels, so a flagged bank in use gets 7.
    return FirstBankIcon + (BankFlag(image, bank) ? FlaggedBankIcons : 0) + (UsedInBank(image, bank) > 0 ? 1 : 0);
}

std::string BankNodeLabel(const std::uint8_t* image, int bank)
{
    // The label shows the bank one-based: bank 2 starts as "3: ".
    std::string label = std::to_string(bank + 1) + ": ";
    const std::uint8_t* name = image + MemMap::BankNames + bank * MemMap::BankNameLength;
    // A name is a fixed-length field in the image, read up to its length or up to the first zero
    // byte.
    for (int i = 0; i < MemMap::BankNameLength && name[i] != 0; ++i) {
        // The top bit of a name byte marks a decimal point after the character. The character is
        // the low seven bits, shown as "*" when not printable, so 0xC1 gives "A.".
        label += Shown(name[i] & ~DecimalPoint);
        if (name[i] & DecimalPoint)
            label += '.';
    }
    return label;
}
