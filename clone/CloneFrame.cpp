/*
 * Builds the frames the PC sends into a caller's buffer, appending without clearing it. Requests
 * and data blocks can start with a run of FE preamble bytes, followed by the PC header FE FE EE EF
 * and the command. Data block bodies are written as hexadecimal text with a checksum from
 * BlockChecksum. The end-of-data frame never has a preamble.
 */
#include "clone/CloneFrame.h"

namespace clonelink {

namespace {

void AppendPcHeader(cmcBuff& out, int preamble, uint8_t command)
{
    // A negative preamble counts as none.
    out.AppendFill(Fe, preamble > 0 ? preamble : 0);
    const uint8_t header[] = {Fe, Fe, PcHigh, PcLow, command};
    out.Append(header, sizeof header);
}

// Big-endian: 0x1234 goes out as 12 34.
void AppendWord(cmcBuff& out, uint16_t word)
{
    out.AppendByte(static_cast<uint8_t>(word >> 8));
    out.AppendByte(static_cast<uint8_t>(word & 0xFF));
}

} // namespace

void AppendHexByte(cmcBuff& out, uint8_t value)
{
    static const char Digits[] = "0123456789ABCDEF";
    out.AppendByte(static_cast<uint8_t>(Digits[value >> 4]));
    out.AppendByte(static_cast<uint8_t>(Digits[value & 0x0F]));
}

void AppendRequest(cmcBuff& out, int preamble, uint8_t command, uint16_t model, uint16_t extra)
{
    AppendPcHeader(out, preamble, command);
    AppendWord(out, model);
    AppendWord(out, extra);
    out.AppendByte(Fd);
}

uint8_t BlockChecksum(int address, const uint8_t* data, int count)
{
    // Example: address 0x0120, count 2, data 10 20 give a sum of 0x53 = 83, so the checksum is 256
    // - 83 = 173 (0xAD); a sum that is already 0 mod 256 gives 256, which the cast turns into 0.
    unsigned sum = (address >> 8 & 0xFF) + (address & 0xFF) + (count & 0xFF);
    for (int i = 0; i < count; ++i)
        sum += data[i];
    return static_cast<uint8_t>(256 - sum % 256);
}

void AppendDataBlock(cmcBuff& out, int preamble, int address, const uint8_t* data, int count)
{
    AppendPcHeader(out, preamble, DataBlock);
    // Only the low 16 bits of the address and the low 8 bits of the count are sent.
    AppendHexByte(out, static_cast<uint8_t>(address >> 8));
    AppendHexByte(out, static_cast<uint8_t>(address));
    AppendHexByte(out, static_cast<uint8_t>(count));
    for (int i = 0; i < count; ++i)
        AppendHexByte(out, data[i]);
    AppendHexByte(out, BlockChecksum(address, data, count));
    out.AppendByte(Fd);
}

void AppendEndOfData(cmcBuff& out, bool withCount, int blocks)
{
    AppendPcHeader(out, 0, EndOfData);
    out.Append(EndName, EndNameLength);
    if (withCount)
        AppendHexByte(out, static_cast<uint8_t>(blocks));
    out.AppendByte(Fd);
}

} // namespace clonelink
