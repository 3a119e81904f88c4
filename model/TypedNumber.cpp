/*
 * Checks a typed value against a cell's range and either holds it at the nearer bound or refuses
 * it.
 */
#include "model/TypedNumber.h"

TypedNumber HeldWithin(std::int64_t value, std::int32_t lowest, std::int32_t highest)
{
    if (value < lowest)
        return {lowest, TypedFit::RaisedToLowest};
    // 150 within 0 ... 100 gives 100 with LoweredToHighest.
    if (value > highest)
        return {highest, TypedFit::LoweredToHighest};
    // The narrowing is exact only because the value passed both checks above.
    return {static_cast<std::int32_t>(value), TypedFit::Taken};
}

TypedNumber TakenWithin(std::int64_t value, std::int32_t lowest, std::int32_t highest)
{
    if (value < lowest || value > highest)
        return Refused(TypedFit::OutOfRange);
    return {static_cast<std::int32_t>(value), TypedFit::Taken};
}
