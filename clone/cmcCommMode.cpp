/*
 * Reads the comma-separated mode text field by field into cmcCommMode, keeping the defaults for
 * missing fields, and derives write time limits from the baud rate.
 */
#include "clone/cmcCommMode.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int WriteTimeoutConstantMs = 3000;
constexpr int WriteTimeoutBaudFactor = 100000;

// Empty fields are kept: "9600,,8" gives "9600", "" and "8". An empty text gives one empty field,
// so fields[0] always exists.
std::vector<std::string> SplitFields(std::string_view text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        fields.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

// The number the field begins with, as the C library reads it, held inside the int range.
int LeadingNumber(const std::string& field)
{
    // Only leading digits count: "9600x" gives 9600 and "abc" gives 0.
    const long value = std::strtol(field.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

uint8_t ParityOf(const std::string& field)
{
    // An empty parity field means none.
    switch (field.empty() ? 'N' : field[0]) {
    case 'E':
    case 'e':
        return commparity::Even;
    case 'O':
    case 'o':
        return commparity::Odd;
    default:
        return commparity::None;
    }
}

uint8_t StopBitsOf(const std::string& field)
{
    if (field == "1.5")
        return commstop::OneAndHalf;
    if (field == "2")
        return commstop::Two;
    return commstop::One;
}

} // namespace

cmcCommMode ParseCommMode(std::string_view text)
{
    cmcCommMode mode;
    const std::vector<std::string> fields = SplitFields(text);
    mode.baud = LeadingNumber(fields[0]);
    if (fields.size() > 1)
        mode.parity = ParityOf(fields[1]);
    if (fields.size() > 2)
        mode.byteSize = static_cast<uint8_t>(std::clamp(LeadingNumber(fields[2]), 4, 8));
    if (fields.size() > 3)
        mode.stopBits = StopBitsOf(fields[3]);
    return mode;
}

int WriteTimeoutPerByteMs(int baud)
{
    // Integer division: 100000 / 9600 gives 10, and 100000 / 115200 gives 0.
    return baud > 0 ? WriteTimeoutBaudFactor / baud : 0;
}

int WriteTimeoutMs(int baud, int count)
{
    // A negative count adds no per-byte time.
    return WriteTimeoutConstantMs + WriteTimeoutPerByteMs(baud) * std::max(count, 0);
}
