/*
 * Builds and checks single clone file lines as text. The writers format header and data lines,
 * each ended by LineEnd. The readers take a line whose LF is gone, after WithoutCarriageReturn,
 * and decode hexadecimal through HexToText. Nothing here opens or reads a file.
 */
#include "clonefile/IcfLines.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "base/HexText.h"

namespace icf {

namespace {

constexpr std::string_view MapRevisionTag = "MapRev=";
// The address takes 4 digits, the count 2 and each byte 2, so a line holds 6 digits plus 2 per
// byte: 8 for one byte, 516 for 255.
constexpr std::size_t MinDataLine = 8;   // address, count and one byte
constexpr std::size_t MaxDataLine = 516; // address, count and 255 bytes

// "%04X": at least four digits, more for a code that needs them.
std::string Hex4(int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value));
    return text;
}

bool IsBlank(char c)
{
    // Space and the characters from tab to CR, that is tab, LF, VT, FF and CR, the set that atol
    // skips.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::string ModelLine(int32_t modelCode, int32_t extraCode)
{
    return Hex4(modelCode) + Hex4(extraCode) + std::string(LineEnd);
}

std::string CommentLine(std::string_view comment)
{
    std::string line = "#Comment=";
    // A line break inside the comment would turn the rest of it into a bad data line.
    for (const char c : comment)
        line += (c == '\r' || c == '\n') ? ' ' : c;
    return line + std::string(LineEnd);
}

std::string MapRevisionLine(int32_t revision)
{
    return "#" + std::string(MapRevisionTag) + std::to_string(revision) + std::string(LineEnd);
}

std::string DataLine(int32_t address, const uint8_t* bytes, int count)
{
    char head[16];
    // For example, address 0x0010 with a count of 16 gives the head "001010", followed by 32
    // hexadecimal digits.
    std::snprintf(head, sizeof head, "%04X%02X", static_cast<unsigned>(address), static_cast<unsigned>(count));
    return head + TextToHex({reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count)}) +
           std::string(LineEnd);
}

std::string_view WithoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool ParseModelLine(std::string_view line, int32_t& modelCode, int32_t& extraCode)
{
    // Only decimal digits pass. Each group of four is then read as two hexadecimal bytes, so
    // "50640000" gives model code 0x5064 and extra code 0x0000.
    if (line.size() != 8 || !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const std::string codes = HexToText(line).value();
    auto word = [&](int i) {
        return static_cast<int32_t>(static_cast<uint8_t>(codes[i]) << 8 | static_cast<uint8_t>(codes[i + 1]));
    };
    modelCode = word(0);
    extraCode = word(2);
    return true;
}

bool IsRemarkLine(std::string_view line)
{
    return !line.empty() && line.front() == '#';
}

bool IsMapRevisionLine(std::string_view line)
{
    return IsRemarkLine(line) && line.find(MapRevisionTag) != std::string_view::npos;
}

int32_t ParseMapRevision(std::string_view line)
{
    // The number follows "#MapRev=" when the tag opens the line; elsewhere the same place is read.
    std::string_view text = line.substr(std::min(line.size(), 1 + MapRevisionTag.size()));
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    // Limit is 2^31. Capping each step there keeps the product within int64, lets "-2147483648"
    // come out exactly, and caps a positive value at 2147483647 below. For example, "99999999999"
    // gives 2147483647.
    constexpr int64_t Limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), Limit);
    value = negative ? -value : std::min(value, Limit - 1);
    return static_cast<int32_t>(value);
}

bool ParseDataLine(std::string_view line, ParsedData& data)
{
    if (line.size() < MinDataLine || line.size() > MaxDataLine)
        return false;
    const std::optional<std::string> bytes = HexToText(line);
    if (!bytes)
        return false;
    const auto byte = [&](int i) { return static_cast<uint8_t>((*bytes)[i]); };
    // The third decoded byte is the count. The length check below ties the line to it: count 0x10
    // needs exactly 38 digits. Count 0 needs 6 digits, which MinDataLine already refuses.
    const int count = byte(2);
    if (line.size() != 2 * static_cast<std::size_t>(count) + 6)
        return false;
    data.address = byte(0) << 8 | byte(1);
    // The length check guarantees that exactly count bytes follow the three header bytes.
    data.bytes = bytes->substr(3);
    return true;
}

} // namespace icf
