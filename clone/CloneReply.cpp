/*
 * Assembles and judges what the radio sends. FeedFrameByte builds a frame, one byte at a time, in
 * a buffer the caller keeps between bytes. When it reports Completed, the caller judges that frame
 * with IsRadioFrame, ParseInfoReply, IsWriteSucceeded or CheckEndFrame. DecodeDataBlock decodes
 * the hexadecimal text of a data block body into an address and bytes, checking the checksum, the
 * length and the address limit.
 */
#include "clone/CloneReply.h"

#include <cstring>

#include "clone/CloneFrame.h"

namespace clonelink {

namespace {

// The radio's address bytes are the reverse of the PC's EE EF.
constexpr uint8_t RadioHeader[] = {Fe, 0xEF, 0xEE};
constexpr int HeaderLength = 4; // FE, two address bytes, command

// Lower-case digits are rejected; the PC itself sends only upper-case ones.
int UpperHexDigit(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsPackedBcd(uint8_t byte)
{
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}

} // namespace

Feed FeedFrameByte(cmcBuff& frame, uint8_t byte)
{
    // Each FE starts the frame over, so a run of preamble bytes leaves a single FE in the buffer.
    if (byte == Fe) {
        frame.SetLength(0);
        frame.AppendByte(byte);
        return Feed::Stored;
    }
    if (frame.Length() == 0)
        return Feed::Dropped;
    // The FD is not stored, and the buffer is left as it is; only the next FE clears it.
    if (byte == Fd)
        return Feed::Completed;
    // On overflow the frame gathered so far stays, and the byte is dropped.
    if (frame.Length() >= MaxFrameLength)
        return Feed::Overflow;
    frame.AppendByte(byte);
    return Feed::Stored;
}

bool IsRadioFrame(const cmcBuff& frame)
{
    return frame.Length() >= HeaderLength &&
           std::memcmp(frame.Data(), RadioHeader, sizeof RadioHeader) == 0;
}

int DecodeDataBlock(const uint8_t* text, int count, int limit, DecodedBlock& block)
{
    // 2 * (n + 4) characters: an odd n leaves bit 1 of the count set.
    if (count & 2)
        return clonecode::BadData;
    cmcBuff bytes;
    unsigned sum = 0;
    for (int i = 0; i + 1 < count; i += 2) {
        const int high = UpperHexDigit(text[i]);
        const int low = UpperHexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return clonecode::BadData;
        const auto value = static_cast<uint8_t>(high << 4 | low);
        bytes.AppendByte(value);
        // The sum covers address, count, data and checksum, so a block built with BlockChecksum
        // sums to 0 mod 256.
        sum += value;
    }
    if (bytes.Length() < 4)
        return clonecode::BadData;
    const uint8_t* b = bytes.Data();
    const int n = b[2];
    // For n = 2 the bytes are address high and low, count, two data bytes and the checksum: six in
    // all.
    if (bytes.Length() != n + 4 || sum % 256 != 0)
        return clonecode::BadData;
    const int address = b[0] << 8 | b[1];
    // The last address, address + n - 1, must be below limit: with limit 0x2000, address 0x1FF0
    // and n = 16 are accepted. A block without data skips this check.
    if (n > 0 && address + n > limit)
        return clonecode::OutOfRange;
    block.address = address;
    // The data starts after the three header bytes and leaves out the checksum.
    block.data.Assign(b + 3, n);
    return clonecode::BlockAccepted;
}

int CheckEndFrame(const cmcBuff& frame, bool withCount, int blocks)
{
    // The length must match exactly: 4 + 9 = 13 without the count, 15 with it.
    const int bodyLength = EndNameLength + (withCount ? 2 : 0);
    if (frame.Length() != HeaderLength + bodyLength)
        return clonecode::BadData;
    const uint8_t* body = frame.Data() + HeaderLength;
    if (std::memcmp(body, EndName, EndNameLength) != 0)
        return clonecode::BadData;
    if (withCount) {
        cmcBuff expected;
        // The count is compared as the same two hex digits the PC sends, so a count that differs
        // only above 255 still matches.
        AppendHexByte(expected, static_cast<uint8_t>(blocks));
        if (std::memcmp(body + EndNameLength, expected.Data(), 2) != 0)
            return clonecode::CountDiffers;
    }
    return clonecode::Success;
}

bool ParseInfoReply(const cmcBuff& frame, InfoReplyData& info)
{
    // The model and extra codes take the four bytes right after the header.
    constexpr int CodesEnd = HeaderLength + 4;
    if (!IsRadioFrame(frame) || frame.Data()[3] != InfoReply || frame.Length() < CodesEnd)
        return false;
    const uint8_t* b = frame.Data();
    for (int i = HeaderLength; i < CodesEnd; ++i) {
        if (!IsPackedBcd(b[i]))
            return false;
    }
    info.model = b[4] << 8 | b[5];
    info.extra = b[6] << 8 | b[7];
    info.payload.Assign(b + CodesEnd, frame.Length() - CodesEnd);
    return true;
}

bool IsWriteSucceeded(const cmcBuff& frame)
{
    // A length of 5 is the header plus a single status byte, which must be 0.
    return frame.Length() == 5 && IsRadioFrame(frame) && frame.Data()[3] == WriteResult &&
           frame.Data()[4] == 0;
}

} // namespace clonelink
