#pragma once
// The row filters of the common pages: lines that count only for some model variants, only
// for the dealer, the maker or the user, or only when the image's options allow them.
#include <cstdint>
#include <optional>
#include <string_view>

struct RadioConditions {
    // Bits of the image's option byte (MemMap::OptionFlags) that enable the access-control pages.
    static constexpr int SaccBit = 3;
    static constexpr int EaccBit = 4;

    int modelVariant = 0;     // 0 Lmr, 1 Pmr, 2 VeltPmr, 3 RIva446; others behave as 0
    bool dealer = false;      // clear in normal operation
    bool maker = false;       // clear in normal operation
    std::uint8_t options = 0; // the image's option byte
};

// For a common filter group ("Only_Pmr 3"): how many of the next lines to skip, 0 when they
// count. Nothing for other groups.
std::optional<int> CommonFilterSkip(std::string_view group, const RadioConditions& conditions);
