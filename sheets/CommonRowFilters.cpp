/*
 * Matches a row group against a fixed list of filter names by prefix and decides from the radio's
 * conditions whether the group's lines count. A filter that holds gives a skip of 0; one that
 * fails gives the number GroupNumber reads from the group after the name. A group that matches no
 * name gives nothing, leaving it to other filters.
 */
#include "sheets/CommonRowFilters.h"

#include <array>
#include <string_view>

#include "sheets/SheetRowPlan.h"

namespace {

enum Variant { Lmr = 0, Pmr = 1, VeltPmr = 2, RIva446 = 3 };

// Variants outside 0 to 3 fall back to Lmr, so an unknown model passes exactly the filters an Lmr
// radio passes.
int Effective(int variant) { return variant >= Lmr && variant <= RIva446 ? variant : Lmr; }

// Reads one bit of the option byte: for example, options 0x18 sets both bit 3 and bit 4.
bool Bit(std::uint8_t byte, int bit) { return (byte >> bit) & 1; }

struct Filter {
    std::string_view name;
    bool (*counts)(const RadioConditions&);
};

// Recognised by their start, in this order.
constexpr std::array<Filter, 11> Filters{{
    {"Only_Pmr", [](const RadioConditions& c) { return Effective(c.modelVariant) == Pmr || Effective(c.modelVariant) == VeltPmr; }},
    {"Only_Lmr", [](const RadioConditions& c) { return Effective(c.modelVariant) == Lmr; }},
    {"Only_VELT", [](const RadioConditions& c) { return Effective(c.modelVariant) == VeltPmr; }},
    {"Only_notVELT", [](const RadioConditions& c) { return Effective(c.modelVariant) != VeltPmr; }},
    {"Only_notRIva446", [](const RadioConditions& c) { return Effective(c.modelVariant) != RIva446; }},
    {"Only_Dealer", [](const RadioConditions& c) { return c.dealer; }},
    {"Only_User", [](const RadioConditions& c) { return !c.dealer; }},
    {"Only_SACC", [](const RadioConditions& c) { return Bit(c.options, RadioConditions::SaccBit); }},
    {"Only_EACC", [](const RadioConditions& c) { return Bit(c.options, RadioConditions::EaccBit); }},
    {"Only_Maker", [](const RadioConditions& c) { return c.maker; }},
    {"Never", [](const RadioConditions&) { return false; }},
}};

} // namespace

std::optional<int> CommonFilterSkip(std::string_view group, const RadioConditions& conditions)
{
    // The first name the group starts with decides; for "Only_Pmr 3" on an Lmr radio the filter
    // fails, and the skip comes from GroupNumber.
    for (const Filter& filter : Filters)
        if (group.starts_with(filter.name))
            return filter.counts(conditions) ? 0 : GroupNumber(group, filter.name);
    return std::nullopt;
}
