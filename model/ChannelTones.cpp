/*
 * Converts channel tones between the record's datTone, a tone-list value, three-digit octal DTCS
 * text and text typed into a tone cell. ToneListValue and ToneOfListValue map a tone to and from a
 * list index, and DtcsCode and DtcsDigits map between octal text and the code. ParseTypedTone
 * tries the DTCS forms first and only then a prefix match against the caller's CTCSS items.
 */
#include "model/ChannelTones.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int DtcsDigitCount = 3;
constexpr char DtcsPrefix = 'D';
constexpr int OctalBase = 8;

// Only spaces are trimmed; empty or all-space text gives an empty string.
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Expects trimmed upper-case text: three digits and an optional polarity letter. E.g. "023I" gives
// code 19 inverted, "023" gives code 19 normal, and "0231" gives nothing. The allowed list is
// matched against the three digits as typed.
std::optional<datTone> TypedDtcs(const std::string& typed, const std::vector<std::string>* allowed)
{
    if (typed.size() < DtcsDigitCount || typed.size() > DtcsDigitCount + 1)
        return std::nullopt;
    const auto code = DtcsCode(std::string_view(typed).substr(0, DtcsDigitCount));
    if (!code)
        return std::nullopt;
    const char polarity = typed.size() > DtcsDigitCount ? typed[DtcsDigitCount] : 'N';
    if (polarity != 'N' && polarity != 'I')
        return std::nullopt;
    if (allowed && std::find(allowed->begin(), allowed->end(), typed.substr(0, DtcsDigitCount)) == allowed->end())
        return std::nullopt;
    return DtcsTone(*code, polarity == 'I');
}

} // namespace

std::int32_t ToneListValue(const datTone& tone)
{
    if (!(tone.flags & datTone::On))
        return ToneValue::Off;
    if (tone.flags & datTone::Dtcs)
        return ToneValue::Dtcs;
    return tone.ctcss;
}

datTone ToneOfListValue(std::int32_t value)
{
    datTone tone;
    // Off leaves the default-constructed tone; any other value sets On and takes the value as the
    // CTCSS index.
    if (value != ToneValue::Off) {
        tone.flags = datTone::On;
        tone.ctcss = static_cast<std::uint16_t>(value);
    }
    return tone;
}

std::vector<std::string> CommaItems(const std::string& line)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    // Looping while start <= size takes the item after the last comma, and empty items are
    // dropped, so "a, ,b," gives a and b.
    while (start <= line.size()) {
        const std::size_t comma = std::min(line.find(',', start), line.size());
        const std::string item = Trimmed(std::string_view(line).substr(start, comma - start));
        if (!item.empty())
            items.push_back(item);
        start = comma + 1;
    }
    return items;
}

std::optional<std::uint16_t> DtcsCode(std::string_view digits)
{
    if (digits.size() != DtcsDigitCount)
        return std::nullopt;
    std::uint16_t code = 0;
    for (const char c : digits) {
        if (c < '0' || c > '7')
            return std::nullopt;
        // Each digit multiplies the code so far by 8, so "023" gives 0*64 + 2*8 + 3 = 19, and
        // "089" gives nothing.
        code = static_cast<std::uint16_t>(code * OctalBase + (c - '0'));
    }
    return code;
}

std::string DtcsDigits(std::uint16_t code)
{
    std::string digits(DtcsDigitCount, '0');
    // Digits are written from the right with leading zeros, so 19 gives "023"; for larger codes
    // only the lowest three octal digits are written.
    for (int n = DtcsDigitCount - 1; n >= 0; --n, code /= OctalBase)
        digits[n] = static_cast<char>('0' + code % OctalBase);
    return digits;
}

char DtcsPolarityChar(const datTone& tone)
{
    return tone.flags & datTone::Inverted ? 'i' : 'N';
}

datTone DtcsTone(std::uint16_t code, bool inverted)
{
    datTone tone;
    tone.flags = static_cast<std::uint8_t>(datTone::On | datTone::Dtcs | (inverted ? datTone::Inverted : 0));
    tone.dtcs = code;
    return tone;
}

std::optional<datTone> ParseTypedTone(std::string_view text, std::span<const std::string> ctcssItems,
                                      const std::vector<std::string>* allowedDtcs)
{
    const std::string typed = Upper(Trimmed(text));
    if (typed.empty())
        return std::nullopt;
    // A DTCS form wins over a CTCSS match, tried first as typed and then without a leading D.
    if (const auto dtcs = TypedDtcs(typed, allowedDtcs))
        return dtcs;
    // The help and the lists write a code with its "D" in front.
    if (typed.starts_with(DtcsPrefix))
        if (const auto dtcs = TypedDtcs(typed.substr(1), allowedDtcs))
            return dtcs;
    int matches = 0;
    int first = -1;
    for (std::size_t i = 0; i < ctcssItems.size(); ++i) {
        if (Upper(ctcssItems[i]).rfind(typed, 0) == 0) {
            ++matches;
            if (first < 0)
                first = static_cast<int>(i);
        }
    }
    // A one-character prefix that begins several items picks nothing; a longer prefix takes the
    // first item it begins, and that item's index becomes the list value.
    if (matches == 1 || (matches > 1 && typed.size() > 1))
        return ToneOfListValue(first);
    return std::nullopt;
}
