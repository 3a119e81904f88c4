#pragma once
// How a typed number fared against the range of the cell it was typed into: taken as typed,
// held at a bound, or refused with the reason. The cells say so in the status line.
#include <cstdint>
#include <optional>

enum class TypedFit {
    Taken,
    RaisedToLowest,
    LoweredToHighest,
    OutOfRange,  // refused: outside a range that does not hold typed values at its bounds
    Unreadable,  // refused: no number in the text
    OffRaster,   // refused: no channel frequency near what was typed
    NotCovered,  // refused: a frequency the radio's coverage excludes
};

struct TypedNumber {
    std::optional<std::int32_t> value;  // nothing: the cell keeps its value
    TypedFit fit = TypedFit::Taken;

    bool operator==(const TypedNumber&) const = default;
};

// `value` held within lowest ... highest, telling which bound it was held at.
TypedNumber HeldWithin(std::int64_t value, std::int32_t lowest, std::int32_t highest);

// `value` taken only within lowest ... highest.
TypedNumber TakenWithin(std::int64_t value, std::int32_t lowest, std::int32_t highest);

// Nothing taken, for the reason given.
inline TypedNumber Refused(TypedFit why) { return {std::nullopt, why}; }
