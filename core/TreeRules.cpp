/*
 * Holds the model-dependent tree rules and the restricted formatter for overlay lines. NodeRemoved
 * maps a node's eight flags to per-model conditions, and FormatTextAndNumber substitutes at most
 * one text and one number.
 */
#include "core/TreeRules.h"

#include "cells/CellLook.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"

namespace {

constexpr int RIva446Banks = 7;
constexpr int FullBanks = 8;
constexpr std::uint8_t DigitalOptionBit = 0x10;

} // namespace

bool NodeRemoved(const CellLook& look, int modelTypeNumber, bool digitalOption)
{
    // The table below compares the value ModelOf returns, not the raw model type number.
    const int modelType = static_cast<int>(ModelOf(modelTypeNumber));
    const bool removedIf[8] = {
        true,                              // maintenance
        modelType != 0,                    // Lmr only
        modelType != 1 && modelType != 2,  // Pmr and VeltPmr only
        modelType != 2,                    // VeltPmr only
        modelType == 3,                    // not RIva446
        !digitalOption,                    // the digital option only
        true,                              // maintenance
        true,                              // maintenance
    };
    // A node goes when any set flag's condition holds; for example, flag 2 removes it on a RIva446
    // (3) and keeps it on a Pmr (1).
    for (int flag = 0; flag < 8; ++flag)
        if (look.Flag(flag) && removedIf[flag])
            return true;
    return false;
}

bool DigitalOption(const std::uint8_t* image)
{
    return (image[MemMap::OptionFlags] & DigitalOptionBit) != 0;
}

const char* ModelSuffix(int modelType)
{
    switch (modelType) {
    case 1: return "Pmr";
    case 2: return "PmrV";
    case 3: return "RIva446";
    default: return "Lmr";
    }
}

int BankCount(int modelType)
{
    return modelType == 3 ? RIva446Banks : FullBanks;
}

std::string FormatTextAndNumber(std::string_view format, std::string_view text, int number)
{
    std::string out;
    bool textDone = false;
    bool numberDone = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        // "%%" becomes one '%', while a second "%s" or "%d" and any other '%' are copied as they
        // are; "%d%% of %s" with 5 and "x" gives "5% of x".
        if (format[i] == '%' && next == '%') {
            out += '%';
            ++i;
        } else if (format[i] == '%' && next == 's' && !textDone) {
            out += text;
            textDone = true;
            ++i;
        } else if (format[i] == '%' && next == 'd' && !numberDone) {
            out += std::to_string(number);
            numberDone = true;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}
