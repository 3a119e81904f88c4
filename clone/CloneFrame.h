#pragma once
// The frames the PC sends on the clone link, built into byte buffers without any I/O.
//
// A frame is FE FE, two address bytes (EE EF from the PC, EF EE from the radio), a command, a
// body and FD. Requests carry the model and extra code as binary words; data blocks and the
// end-of-data count are ASCII hexadecimal text, so that FE and FD never occur inside a body.
#include <cstdint>

#include "base/cmcBuff.h"

namespace clonelink {

constexpr uint8_t Fe = 0xFE;      // frame start, also sent in runs as a preamble
constexpr uint8_t Fd = 0xFD;      // frame end
constexpr uint8_t GoOn = 0xFB;    // single byte from the radio during a write
constexpr uint8_t Refused = 0xFA; // single byte from the radio during a write
constexpr uint8_t PcHigh = 0xEE;
constexpr uint8_t PcLow = 0xEF;

enum Command : uint8_t {
    InfoRequest = 0xE0,
    InfoReply = 0xE1,
    ReadRequest = 0xE2,
    WriteRequest = 0xE3,
    DataBlock = 0xE4,
    EndOfData = 0xE5,
    WriteResult = 0xE6,
    SetUp = 0xE8,
};

// The name both sides put in the end-of-data frame.
constexpr char EndName[] = "Quib Inc.";
constexpr int EndNameLength = 9;

// The longest frame a receiver collects (FE, address, command and body; FD not stored).
constexpr int MaxFrameLength = 521;

// preamble x FE, then FE FE EE EF command, model word, extra word, FD.
void AppendRequest(cmcBuff& out, int preamble, uint8_t command, uint16_t model, uint16_t extra);

// The byte that makes the sum of address high and low byte, count, data and itself 0 mod 256.
uint8_t BlockChecksum(int address, const uint8_t* data, int count);

// preamble x FE, FE FE EE EF E4, then "%04X%02X" of address and count, the data bytes and the
// checksum as upper-case hex digits, FD.
void AppendDataBlock(cmcBuff& out, int preamble, int address, const uint8_t* data, int count);

// FE FE EE EF E5, the end name and, with the count option, the block count mod 256 as two
// upper-case hex digits, FD.
void AppendEndOfData(cmcBuff& out, bool withCount, int blocks);

// Two upper-case hex digits of the byte.
void AppendHexByte(cmcBuff& out, uint8_t value);

} // namespace clonelink
