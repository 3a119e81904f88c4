#pragma once
// Collecting and judging what the radio sends on the clone link, without any I/O.
//
// A collected frame is FE, the two address bytes, the command and the body, without the FD:
// every FE starts the frame over, other bytes are dropped until a frame has started, and FD
// completes it.
#include <cstdint>

#include "base/cmcBuff.h"
#include "clone/CloneResultCodes.h"

namespace clonelink {

enum class Feed {
    Dropped,   // no frame had started
    Stored,    // the frame goes on
    Completed, // FD arrived; the frame buffer holds the whole frame
    Overflow,  // the frame would pass MaxFrameLength; the byte was not stored
};

// Applies one received byte to the frame buffer.
Feed FeedFrameByte(cmcBuff& frame, uint8_t byte);

// True when the frame starts FE EF EE (sent by the radio) and holds a command byte.
bool IsRadioFrame(const cmcBuff& frame);

// A data block the radio sent, decoded.
struct DecodedBlock {
    int address = 0;
    cmcBuff data;
};

// Decodes the hexadecimal text after E4 (count characters). clonecode::BlockAccepted with the
// block filled in; BadData for an odd number of data bytes, a character that is not an
// upper-case hex digit, a wrong length or checksum; OutOfRange when a data address is not below
// limit.
int DecodeDataBlock(const uint8_t* text, int count, int limit, DecodedBlock& block);

// Checks a collected E5 frame: the end name and, with the count option, the two upper-case hex
// digits of blocks mod 256. clonecode::Success, BadData (length or name) or CountDiffers.
int CheckEndFrame(const cmcBuff& frame, bool withCount, int blocks);

// What an information reply reports.
struct InfoReplyData {
    int model = 0;
    int extra = 0;
    cmcBuff payload;
};

// FE EF EE E1, four packed-BCD bytes (model high, low, extra high, low) and the payload; the
// codes are taken byte by byte (0x12 0x34 gives 0x1234). False for anything else.
bool ParseInfoReply(const cmcBuff& frame, InfoReplyData& info);

// Exactly FE EF EE E6 00.
bool IsWriteSucceeded(const cmcBuff& frame);

} // namespace clonelink
