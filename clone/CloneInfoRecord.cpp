#include "clone/CloneInfoRecord.h"

#include <cctype>
#include <cstdio>

#include "base/HexDigit.h"

namespace {

// `count` characters as hex digits; any other character counts as the digit 0.
long HexField(const uint8_t* text, int count)
{
    long value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = HexDigitValue(static_cast<char>(text[i]));
        value = value * 16 + (digit < 0 ? 0 : digit);
    }
    return value;
}

// Flag n of the two model flag bytes, counted from the most significant bit of the first.
bool ModelFlag(const uint8_t* record, int n)
{
    const uint8_t byte = record[inforecord::ModelFlagsOffset + n / 8];
    return (byte >> (7 - n % 8) & 1) != 0;
}

} // namespace

bool IsInfoRecord(const uint8_t* record, int length)
{
    return length == inforecord::Length && record[0] == inforecord::Length;
}

std::string InfoSerialText(const uint8_t* record)
{
    const uint8_t* serial = record + inforecord::SerialOffset;
    for (int i = 0; i < 12; ++i) {
        if (HexDigitValue(static_cast<char>(serial[i])) < 0)
            return " ";
    }
    char text[32];
    // The fields hold at most 4, 2 and 6 hex digits, so the casts lose nothing.
    std::snprintf(text, sizeof text, "%04u%02u%07u", static_cast<unsigned>(HexField(serial, 4)),
                  static_cast<unsigned>(HexField(serial + 4, 2)), static_cast<unsigned>(HexField(serial + 6, 6)));
    return text;
}

std::string InfoRevisionText(const uint8_t* record)
{
    const uint8_t revision = record[inforecord::RevisionOffset];
    return std::to_string(revision >> 4) + "." + std::to_string(revision & 0x0F);
}

int32_t InfoReadEnd(const uint8_t* record)
{
    return static_cast<int32_t>(HexField(record + inforecord::LastAddressOffset, 4) / 16 * 16 + 15);
}

std::string InfoChecksumText(const uint8_t* record)
{
    char text[16];
    std::snprintf(text, sizeof text, "$%04X", static_cast<unsigned>(HexField(record + inforecord::ChecksumOffset, 4)));
    return text;
}

int InfoModelIndex(const uint8_t* record)
{
    const auto f = [record](int n) { return ModelFlag(record, n); };
    if (f(8) && f(0))
        return 5;
    if (f(0))
        return 0;
    if (f(7) && f(1))
        return 4;
    if (f(2) && f(1))
        return 2;
    if (f(1))
        return 1;
    if (f(5))
        return 3;
    return 0;
}
