#pragma once
// The flag-bits popup of a digit set: a small sheet of check boxes, one per digit under a
// heading of the digits, built from its own lines rather than the overlay. A click, Space or
// the digit's key toggles a box; Enter hands the new value back to the opening cell; Escape,
// a click elsewhere and the other endings of a popup list leave the value as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "overlay/cmcGTex.h"
#include "sheets/ui/cuiFlector.h"

class cuiFlagBits : public cuiFlector {
public:
    // `digits`: one character per digit, the one in the highest bit of `value` first.
    cuiFlagBits(const cmcCellCapsule& opening, const std::string& digits, std::uint32_t value);

    std::uint32_t Value() const { return value_; }

protected:
    void Choose(GridCell at) override;
    bool PreviewKey(int key) override;

private:
    static std::int32_t HandleBitCell(void* context, cmcCellCapsule& capsule, int notify);
    void Toggle(std::uint32_t bits);
    void Commit();

    std::string digits_;
    std::uint32_t value_;
    std::vector<std::string> lines_;
    std::vector<const char*> linePointers_;
    cmcGTex store_;
};
