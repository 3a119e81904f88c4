/*
 * Decodes the fixed-length information record into display text and values: serial number,
 * revision, read end address, checksum, model index, comments, stun or kill state and two flag
 * bits. Multi-digit fields are ASCII hex digits read by HexField, and flags are bits of single
 * bytes. Every function reads at fixed offsets from inforecord, so the record must be
 * inforecord::Length bytes long, as ShowField checks.
 */
#include "model/CloneInfoRecord.h"

#include <cctype>
#include <cstdio>

#include "base/Globals.h"
#include "base/HexDigit.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr uint8_t OverVoltageBit = 0x20;
constexpr uint8_t PasswordLockBit = 0x08;
constexpr uint8_t KillBit = 0x10;
constexpr int BlankModel = 5;

// `count` characters as hex digits; any other character counts as the digit 0.
long HexField(const uint8_t* text, int count)
{
    // E.g. "1A" gives 26, and "1Z" gives 16.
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
    // n = 0 is the top bit of the first byte, and n = 8 is the top bit of the second.
    return (byte >> (7 - n % 8) & 1) != 0;
}

} // namespace

bool IsInfoRecord(const uint8_t* record, int length)
{
    // Both the length passed and the record's first byte must equal inforecord::Length.
    return length == inforecord::Length && record[0] == inforecord::Length;
}

std::string InfoSerialText(const uint8_t* record)
{
    const uint8_t* serial = record + inforecord::SerialOffset;
    // Any non-hex character among the twelve gives a single space.
    for (int i = 0; i < 12; ++i) {
        if (HexDigitValue(static_cast<char>(serial[i])) < 0)
            return " ";
    }
    // The 4, 2 and 6 hex digits print in decimal, padded to 4, 2 and 7 digits: "00010A00000F"
    // gives "0001", "10" and "0000015".
    char text[32];
    // The fields hold at most 4, 2 and 6 hex digits, so the casts lose nothing.
    std::snprintf(text, sizeof text, "%04u%02u%07u", static_cast<unsigned>(HexField(serial, 4)),
                  static_cast<unsigned>(HexField(serial + 4, 2)), static_cast<unsigned>(HexField(serial + 6, 6)));
    return text;
}

std::string InfoRevisionText(const uint8_t* record)
{
    const uint8_t revision = record[inforecord::RevisionOffset];
    // High nibble, a dot, then the low nibble: 0x12 gives "1.2".
    return std::to_string(revision >> 4) + "." + std::to_string(revision & 0x0F);
}

int32_t InfoReadEnd(const uint8_t* record)
{
    // The four hex digits are rounded down to a multiple of 16, then the last byte of that block
    // is taken: "1234" (4660) gives 4671.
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
    // The flags are tested in this order and the first match wins, so flag 0 together with flag 8
    // gives BlankModel, which InfoModelText shows as empty text.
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

std::string InfoModelText(const uint8_t* record)
{
    const int model = InfoModelIndex(record);
    return model == BlankModel ? "" : Globals::Lang().Line("GI_AppInd_Model", model);
}

std::string InfoCommentText(const uint8_t* record, int comment)
{
    const uint8_t* field = record + (comment == 1 ? inforecord::Comment1Offset : inforecord::Comment2Offset);
    std::string text;
    for (int i = 0; i < inforecord::CommentLength; ++i)
        text += field[i] >= 0x20 && field[i] <= 0x7E ? static_cast<char>(field[i]) : ' ';
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string InfoStunKillText(const uint8_t* record)
{
    static const char* const Kinds[] = {
        nullptr,
        "GI_Mess_CloneInfo_StunKill_DTMF",
        "GI_Mess_CloneInfo_StunKill_2Tone",
        "GI_Mess_CloneInfo_StunKill_5Tone",
        "GI_Mess_CloneInfo_StunKill_VELT",
        "GI_Mess_CloneInfo_StunKill_MDC",
    };
    const uint8_t byte = record[inforecord::StunKillOffset];
    const int kind = byte & 0x0F;
    // The low nibble picks the kind, and 0 or any value above 5 shows nothing; KillBit chooses
    // between the kill and stun words.
    if (kind == 0 || kind > 5)
        return "";
    cmcGTex& lang = Globals::Lang();
    return lang.Line(Kinds[kind], 0) + " " +
           lang.Line((byte & KillBit) ? "GI_Mess_CloneInfo_Kill" : "GI_Mess_CloneInfo_Stun", 0);
}

bool InfoOverVoltage(const uint8_t* record) { return (record[inforecord::FlagsOffset] & OverVoltageBit) != 0; }

bool InfoLocked(const uint8_t* record) { return (record[inforecord::FlagsOffset] & PasswordLockBit) != 0; }
