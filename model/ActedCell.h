#pragma once
// The cell a user action was taken on, as its page's grid holds it: what an undo step is named
// after when it changed that cell among others.
#include <cstdint>

struct ActedCell {
    std::uint32_t category = 0;
    std::uint32_t cell = 0;
    std::int32_t argument = 0;
};
