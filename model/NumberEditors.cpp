/*
 * Implements the editor routines. Each parse filters the typed text down to its accepted
 * characters and rounds it to raw units, and the TypedNumber helpers then judge the fit against
 * the range. Format turns raw values back into aligned text. Step either wraps, clamps or, for
 * codes, leaves the value alone.
 */
#include "model/NumberEditors.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// ReadReal keeps at most 9 accepted characters: "1234567890" reads 123456789.
constexpr std::size_t MaxNumberChars = 9;
constexpr std::size_t MaxMinSecChars = 6;  // "mmm:ss"
// 2^30 - 2, that is 1073741822.
constexpr double DecimalLimit = (1 << 30) - 2;
constexpr double SecondsRounding = 0.0005;
constexpr char HexAlphabet[] = "0123456789ABCDEF";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The characters of `text` that `keep` accepts, at most `limit` of them.
template <typename Keep>
std::string Filter(std::string_view text, Keep keep, std::size_t limit)
{
    // Rejected characters do not count toward the limit; only kept ones do.
    std::string kept;
    for (const char c : text)
        if (keep(c) && kept.size() < limit)
            kept += c;
    return kept;
}

// Digits, "." and "-" read as a real number; nothing when there is no number at all.
std::optional<double> ReadReal(std::string_view text, bool withSign = true)
{
    const std::string kept = Filter(text, [&](char c) { return IsDigit(c) || c == '.' || (withSign && c == '-'); },
                                    MaxNumberChars);
    if (kept.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(kept.c_str(), &end);
    // Text such as "." or "-" reads nothing. strtod stops at the first character it cannot use, so
    // "1.2.3" reads 1.2 and "5-3" reads 5.
    if (end == kept.c_str())
        return std::nullopt;
    return value;
}

// Typed reals far beyond any range are held here, so that they still count as too high.
double Bounded(double real)
{
    return std::clamp(real, -DecimalLimit, DecimalLimit);
}

std::int32_t Wrap(std::int32_t value, std::int32_t minimum, std::int32_t maximum)
{
    // Steps past a bound jump to the other bound instead of taking a remainder: with a range of 0
    // to 9, 10 gives 0 and -1 gives 9.
    if (value < minimum)
        return maximum;
    if (value > maximum)
        return minimum;
    return value;
}

std::int32_t PowerOfTen(int exponent)
{
    std::int32_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

std::string PadLeft(std::string text, std::size_t width, char fill)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), fill);
    return text;
}

std::string Right(std::int32_t value, std::size_t width)
{
    return PadLeft(std::to_string(value), width, ' ');
}

} // namespace

int HexDigitValue(char c)
{
    // Passing the char through unsigned char keeps std::toupper defined for bytes above 127.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < 16; ++i)
        if (HexAlphabet[i] == upper)
            return i;
    return -1;
}

std::int32_t WrappingEditor::Step(std::int32_t raw, int direction) const
{
    return Wrap(raw + direction, minimum_, maximum_);
}

EditNumber::EditNumber(std::int32_t minimum, std::int32_t maximum, std::int32_t offset, std::int32_t step,
                       bool saturate)
    : minimum_(minimum), maximum_(maximum), offset_(offset), step_(step), saturate_(saturate)
{
}

TypedNumber EditNumber::Parse(std::string_view text) const
{
    const auto real = ReadReal(text);
    if (!real)
        return Refused(TypedFit::Unreadable);
    // The offset is taken off after rounding: with offset 1, "5" gives raw 4. With step 5, raw 12
    // rounds to 10 and 13 rounds to 15.
    std::int64_t raw = std::llround(Bounded(*real)) - offset_;
    if (step_ != 1)
        raw = std::llround(static_cast<double>(raw) / step_) * step_;
    return HeldWithin(raw, minimum_, maximum_);
}

std::string EditNumber::Format(std::int32_t raw) const
{
    return std::to_string(raw + offset_);
}

std::int32_t EditNumber::Step(std::int32_t raw, int direction) const
{
    const std::int32_t next = raw + direction * step_;
    const std::int32_t bounded = saturate_ ? std::clamp(next, minimum_, maximum_) : Wrap(next, minimum_, maximum_);
    // With a range of 0 to 12 and step 5, raw 10 plus one step gives 15. Saturating clamps that to
    // 12, which truncates to 10; wrapping gives 0.
    return bounded / step_ * step_;
}

bool EditNumber::BeginsValue(char key) const
{
    return IsDigit(key) || (key == '-' && minimum_ < 0);
}

EditDecimal::EditDecimal(int scale, int decimals, double minimum, double maximum, std::int32_t step)
    : scale_(scale),
      decimals_(decimals),
      minimum_(static_cast<std::int32_t>(std::lround(minimum * PowerOfTen(scale)))),
      maximum_(static_cast<std::int32_t>(std::lround(maximum * PowerOfTen(scale)))),
      step_(step)
{
}

TypedNumber EditDecimal::Parse(std::string_view text) const
{
    const auto real = ReadReal(text);
    if (!real)
        return Refused(TypedFit::Unreadable);
    // The value is truncated toward zero to a multiple of the step: with scale 1 and step 5,
    // "12.34" gives 123, then 120.
    const auto raw = static_cast<std::int32_t>(std::lround(Bounded(*real * PowerOfTen(scale_)))) / step_ * step_;
    return HeldWithin(raw, minimum_, maximum_);
}

// The integer part right-aligned in three places, then the fraction with `decimals` digits: a
// finer scale loses its last digits, a coarser one gains zeros.
std::string EditDecimal::Format(std::int32_t raw) const
{
    const std::int32_t unit = PowerOfTen(scale_);
    std::int32_t fraction = raw % unit;
    // With scale 3 and decimals 2, raw 12345 gives fraction 345/10 = 34, so " 12.34". With scale 1
    // and decimals 3, raw 125 gives 5*100 = 500, so " 12.500".
    fraction = decimals_ >= scale_ ? fraction * PowerOfTen(decimals_ - scale_) : fraction / PowerOfTen(scale_ - decimals_);
    return Right(raw / unit, 3) + "." + PadLeft(std::to_string(fraction), static_cast<std::size_t>(decimals_), '0');
}

std::int32_t EditDecimal::Step(std::int32_t raw, int direction) const
{
    // Unlike the wrapping editors, this clamps at the bounds.
    return std::clamp(raw + direction * step_, minimum_, maximum_);
}

bool EditDecimal::BeginsValue(char key) const
{
    return IsDigit(key) || key == '.' || key == '-';
}

EditSeconds::EditSeconds(std::int32_t unitsPerSecond, std::int32_t minimum, std::int32_t maximum, bool offAllowed,
                         int trim)
    : WrappingEditor(minimum, maximum, offAllowed), units_(unitsPerSecond), trim_(trim)
{
}

// "of..." means 0; a cell whose range starts above 0 and has no off form keeps its value, so
// that no value below its minimum is smuggled in that way.
TypedNumber EditSeconds::Parse(std::string_view text) const
{
    // Case-insensitive; at least two characters are needed, so "o" alone reads as a number.
    if (text.size() > 1 && std::tolower(static_cast<unsigned char>(text[0])) == 'o' &&
        std::tolower(static_cast<unsigned char>(text[1])) == 'f')
        return offAllowed_ ? TypedNumber{0, TypedFit::Taken} : TakenWithin(0, minimum_, maximum_);
    const auto seconds = ReadReal(text, false);
    if (!seconds)
        return Refused(TypedFit::Unreadable);
    // ReadReal runs without a sign, so "-2" reads 2. Adding 0.0005 s and then truncating: with 10
    // units, "1.25" gives 12.505, then 12.
    return HeldWithin(static_cast<std::int64_t>(Bounded((*seconds + SecondsRounding) * units_)), minimum_, maximum_);
}

std::string EditSeconds::Format(std::int32_t raw) const
{
    // Computed in 64 bits so that raw*1000 cannot overflow: raw 25 at 10 units gives 500, so "
    // 2.500".
    const std::int32_t thousandths = static_cast<std::int32_t>(std::int64_t{raw} * 1000 / units_ % 1000);
    std::string text = Right(raw / units_, 3) + "." + PadLeft(std::to_string(thousandths), 3, '0');
    // Trailing zeros are cut up to trim characters; reaching the point removes it and stops. Raw
    // 20 at 10 units with trim 4 gives "  2".
    for (int i = 0; i < trim_ && !text.empty(); ++i) {
        const char last = text.back();
        if (last != '0' && last != '.')
            break;
        text.pop_back();
        if (last == '.')
            break;
    }
    return text;
}

bool EditSeconds::BeginsValue(char key) const
{
    return IsDigit(key) || key == '.' || key == 'O' || key == 'o';
}

// Bounds in seconds become raw units by truncating division.
EditMinSec::EditMinSec(std::int32_t minimumSeconds, std::int32_t maximumSeconds, std::int32_t unitSeconds,
                       bool offAllowed)
    : WrappingEditor(minimumSeconds / unitSeconds, maximumSeconds / unitSeconds, offAllowed), unit_(unitSeconds)
{
}

TypedNumber EditMinSec::Parse(std::string_view text) const
{
    const std::string kept = Filter(text, [](char c) { return IsDigit(c) || c == ':'; }, text.size());
    if (kept.empty())
        return Refused(TypedFit::Unreadable);
    // Text that is too long is refused as out of range, not as unreadable.
    if (kept.size() > MaxMinSecChars)
        return Refused(TypedFit::OutOfRange);
    const std::size_t colon = kept.find(':');
    const std::int32_t minutes = std::atoi(kept.substr(0, colon).c_str());
    const std::int32_t seconds = colon == std::string::npos ? 0 : std::atoi(kept.substr(colon + 1).c_str());
    // With unit 5, "1:23" gives 23/5 + 1*12 = 16; the remainder 3 is at least half a unit, so 17,
    // which is 85 s. Without a colon, the whole text is minutes.
    std::int32_t raw = seconds / unit_ + minutes * (60 / unit_);
    if (2 * (seconds % unit_) >= unit_)
        ++raw;
    return HeldWithin(raw, minimum_, maximum_);
}

std::string EditMinSec::Format(std::int32_t raw) const
{
    const std::int32_t seconds = raw * unit_;
    // Raw 17 at unit 5 is 85 s, shown as " 1:25".
    return Right(seconds / 60, 2) + ":" + PadLeft(std::to_string(seconds % 60), 2, '0');
}

bool EditMinSec::BeginsValue(char key) const
{
    return IsDigit(key) || key == ':';
}

EditPadded::EditPadded(int width, std::int32_t minimum, std::int32_t maximum)
    : WrappingEditor(minimum, maximum, false), width_(width)
{
}

TypedNumber EditPadded::Parse(std::string_view text) const
{
    const auto real = ReadReal(text);
    if (!real)
        return Refused(TypedFit::Unreadable);
    return TakenWithin(std::llround(Bounded(*real)), minimum_, maximum_);
}

std::string EditPadded::Format(std::int32_t raw) const
{
    // Numbers wider than width are not cut.
    return PadLeft(std::to_string(raw), static_cast<std::size_t>(width_), '0');
}

bool EditPadded::BeginsValue(char key) const
{
    return IsDigit(key) || (key == '-' && minimum_ < 0);
}

EditHex::EditHex(int digits, bool letters) : digits_(digits), letters_(letters) {}

TypedNumber EditHex::Parse(std::string_view text) const
{
    std::string kept = Filter(text, [&](char c) { return letters_ ? HexDigitValue(c) >= 0 : IsDigit(c); }, text.size());
    if (kept.empty())
        return Refused(TypedFit::Unreadable);
    // With 4 digits, "1F" becomes "001F" and "12345" becomes "1234". The result is always taken.
    kept = PadLeft(kept, static_cast<std::size_t>(digits_), '0').substr(0, static_cast<std::size_t>(digits_));
    std::int32_t raw = 0;
    for (const char c : kept)
        raw = raw << 4 | HexDigitValue(c);
    return {raw, TypedFit::Taken};
}

std::string EditHex::Format(std::int32_t raw) const
{
    std::string text;
    // Bits above 4*digits are not shown.
    for (int shift = 4 * (digits_ - 1); shift >= 0; shift -= 4)
        text += HexAlphabet[(raw >> shift) & 0xF];
    return text;
}

bool EditHex::BeginsValue(char key) const
{
    return letters_ ? HexDigitValue(key) >= 0 : IsDigit(key);
}

EditHexDigit::EditHexDigit(bool fAllowed) : highest_(fAllowed ? 15 : 14) {}

TypedNumber EditHexDigit::Parse(std::string_view text) const
{
    // Only the first character is read: "A1" gives 10.
    const int digit = text.empty() ? -1 : HexDigitValue(text[0]);
    if (digit < 0)
        return Refused(TypedFit::Unreadable);
    return TakenWithin(digit, 0, highest_);
}

std::string EditHexDigit::Format(std::int32_t raw) const
{
    return std::string(1, HexAlphabet[raw & 0xF]);
}

bool EditHexDigit::BeginsValue(char key) const
{
    const int value = HexDigitValue(key);
    return value >= 0 && value <= highest_;
}
