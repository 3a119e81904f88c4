#pragma once
// One grid cell of a sheet: its cell object and its selection bits.
#include <cstdint>

#include "cells/cmcCellObj.h"

struct clsSheetCellId {
    static constexpr std::uint8_t InMultiSelection = 1;
    static constexpr std::uint8_t Marked = 2;
    static constexpr std::uint8_t LineMarked = 4;

    cmcCellObj cell;
    std::uint8_t flags = InMultiSelection;

    bool Has(std::uint8_t bit) const { return (flags & bit) != 0; }
    void Set(std::uint8_t bit, bool on)
    {
        flags = on ? static_cast<std::uint8_t>(flags | bit) : static_cast<std::uint8_t>(flags & ~bit);
    }
};
