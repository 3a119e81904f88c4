#pragma once
// The routines that turn a raw number of the image into what the user reads and types, and
// back: each knows its range, its rounding, its stepping and its "off" form. Pure: the cells
// that use them read and write the bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/TypedNumber.h"

class NumberEditor {
public:
    virtual ~NumberEditor() = default;
    // Typed text: the raw value to store, or nothing when the text leaves the value as it was,
    // and how the text fared against the range.
    virtual TypedNumber Parse(std::string_view text) const = 0;
    // The raw range, named when a typed value is refused.
    virtual std::int32_t Lowest() const = 0;
    virtual std::int32_t Highest() const = 0;
    virtual std::string Format(std::int32_t raw) const = 0;
    // Keys 32 (+1) and 8 (-1).
    virtual std::int32_t Step(std::int32_t raw, int direction) const = 0;
    // Whether a typed character opens the in-place editor holding it.
    virtual bool BeginsValue(char key) const = 0;
    // Raw 0 is shown as the "off" text.
    virtual bool OffAllowed() const { return false; }
    // Keys 32 and 8 open the editor instead of stepping.
    virtual bool StepsOpenEditor() const { return false; }
};

// Routines whose keys 32 and 8 step by one raw unit and wrap at the bounds.
class WrappingEditor : public NumberEditor {
public:
    std::int32_t Step(std::int32_t raw, int direction) const override;
    bool OffAllowed() const override { return offAllowed_; }
    std::int32_t Lowest() const override { return minimum_; }
    std::int32_t Highest() const override { return maximum_; }

protected:
    WrappingEditor(std::int32_t minimum, std::int32_t maximum, bool offAllowed)
        : minimum_(minimum), maximum_(maximum), offAllowed_(offAllowed)
    {
    }
    std::int32_t minimum_, maximum_;
    bool offAllowed_;
};

// Whole numbers shown with an offset, stepped by `step`.
class EditNumber final : public NumberEditor {
public:
    EditNumber(std::int32_t minimum, std::int32_t maximum, std::int32_t offset = 0, std::int32_t step = 1,
               bool saturate = false);
    TypedNumber Parse(std::string_view text) const override;
    std::string Format(std::int32_t raw) const override;
    std::int32_t Step(std::int32_t raw, int direction) const override;
    bool BeginsValue(char key) const override;
    std::int32_t Lowest() const override { return minimum_; }
    std::int32_t Highest() const override { return maximum_; }

private:
    std::int32_t minimum_, maximum_, offset_, step_;
    bool saturate_;
};

// Fixed-point numbers: raw = real x 10^scale, shown with `decimals` decimals.
class EditDecimal final : public NumberEditor {
public:
    EditDecimal(int scale, int decimals, double minimum, double maximum, std::int32_t step = 1);
    TypedNumber Parse(std::string_view text) const override;
    std::string Format(std::int32_t raw) const override;
    std::int32_t Step(std::int32_t raw, int direction) const override;
    bool BeginsValue(char key) const override;
    std::int32_t Lowest() const override { return minimum_; }
    std::int32_t Highest() const override { return maximum_; }

private:
    int scale_, decimals_;
    std::int32_t minimum_, maximum_, step_;
};

// Times in units of 1/`unitsPerSecond` s, shown in seconds with three decimals, `trim` trailing
// zeros cut.
class EditSeconds final : public WrappingEditor {
public:
    EditSeconds(std::int32_t unitsPerSecond, std::int32_t minimum, std::int32_t maximum, bool offAllowed = false,
                int trim = 0);
    TypedNumber Parse(std::string_view text) const override;
    std::string Format(std::int32_t raw) const override;
    bool BeginsValue(char key) const override;

private:
    std::int32_t units_;
    int trim_;
};

// Times in units of `unitSeconds` s, shown as minutes:seconds; bounds in seconds.
class EditMinSec final : public WrappingEditor {
public:
    EditMinSec(std::int32_t minimumSeconds, std::int32_t maximumSeconds, std::int32_t unitSeconds,
               bool offAllowed = false);
    TypedNumber Parse(std::string_view text) const override;
    std::string Format(std::int32_t raw) const override;
    bool BeginsValue(char key) const override;

private:
    std::int32_t unit_;
};

// Whole numbers padded with zeros to `width`; typed values outside the range are refused.
class EditPadded final : public WrappingEditor {
public:
    EditPadded(int width, std::int32_t minimum, std::int32_t maximum);
    TypedNumber Parse(std::string_view text) const override;
    std::string Format(std::int32_t raw) const override;
    bool BeginsValue(char key) const override;

private:
    int width_;
};

// Codes rather than quantities: keys 32 and 8 open the editor instead of stepping.
class CodeEditor : public NumberEditor {
public:
    std::int32_t Step(std::int32_t raw, int) const override { return raw; }
    bool StepsOpenEditor() const override { return true; }
};

// `digits` hexadecimal digits, most significant first; without letters only 0-9 can be typed.
class EditHex final : public CodeEditor {
public:
    EditHex(int digits, bool letters);
    TypedNumber Parse(std::string_view text) const override;
    std::string Format(std::int32_t raw) const override;
    bool BeginsValue(char key) const override;
    std::int32_t Lowest() const override { return 0; }
    std::int32_t Highest() const override { return (1 << (4 * digits_)) - 1; }

private:
    int digits_;
    bool letters_;
};

// One hexadecimal digit; F only where the radio gives it a meaning.
class EditHexDigit final : public CodeEditor {
public:
    explicit EditHexDigit(bool fAllowed);
    TypedNumber Parse(std::string_view text) const override;
    std::string Format(std::int32_t raw) const override;
    bool BeginsValue(char key) const override;
    std::int32_t Lowest() const override { return 0; }
    std::int32_t Highest() const override { return highest_; }

private:
    std::int32_t highest_;
};

// The digit's value in "0123456789ABCDEF" (either case), or -1.
int HexDigitValue(char c);
