#include "clone/CloneInfoRecord.h"

#include <cctype>
#include <cstdio>

namespace {

// The value of a hex digit of either case, -1 for any other character.
int HexDigit(uint8_t c)
{
    if (!std::isxdigit(c))
        return -1;
    return std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10;
}

// `count` characters as hex digits; any other character counts as the digit 0.
long HexField(const uint8_t* text, int count)
{
    long value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = HexDigit(text[i]);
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
        if (HexDigit(serial[i]) < 0)
            return " ";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04ld%02ld%07ld", HexField(serial, 4),
                  HexField(serial + 4, 2), HexField(serial + 6, 6));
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
    char text[8];
    std::snprintf(text, sizeof text, "$%04lX", HexField(record + inforecord::ChecksumOffset, 4));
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
