#pragma once
// A set of digits first ... last kept as one bit per digit, the first digit in the highest bit:
// shown as the digits that are set ("_" for the others), toggled by typing a digit, all set or
// cleared with Space and inverted with Backspace, or ticked in the flag-bits popup. The subclass says where the bits are kept.
#include <cstdint>
#include <string>

#include "model/CellValue.h"

enum class DigitSetStyle {
    Letters,      // digits past 9 are "A", "B", ...
    TenthAsZero,  // the tenth digit is "0"
};

struct DigitSetShape {
    int first;
    int last;
    DigitSetStyle style;
};

class DigitSetValue : public EditableValue {
public:
    explicit DigitSetValue(DigitSetShape shape) : shape_(shape) {}

    std::string Format(CellRequest& request, std::int32_t value) override;
    // +1 sets every digit when none is set and clears them all otherwise; -1 inverts them.
    std::int32_t Step(CellRequest& request, std::int32_t value, int direction) override;
    // Enter opens the flag-bits popup, one check box per digit.
    int OpenEditor(CellRequest& request, std::int32_t value) override;
    // The popup answers with `CL_FBits` carrying the new value.
    std::uint32_t ItemCell() const override { return CL_FBits; }
    // The digits the text names are set, every other digit cleared.
    bool Parse(CellRequest& request, const std::string& text, std::int32_t& value) override;
    bool BeginsValue(std::int32_t key) const override;

    // The bit of the digit a character names, or 0.
    std::int32_t BitOf(char c) const;

private:
    int Count() const { return shape_.last - shape_.first + 1; }
    char DigitChar(int position) const;

    DigitSetShape shape_;
};

// Runs the value protocol, except that a character naming a digit toggles it at once.
void RunDigitSet(CellRequest& request, DigitSetValue& value);
