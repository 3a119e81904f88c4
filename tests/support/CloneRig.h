#pragma once
// A clone driver wired to a test radio through the simulated cable, on manual time: what the
// driver and clone manager tests share.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FakeClonePort.h"
#include "ManualTime.h"
#include "TestRadio.h"
#include "clone/dst_CDrv_Result.h"

// What a completion saw, copied before the record goes away.
struct CloneOutcome {
    int operation = 0;
    int code = -1;
    int model = 0;
    int extra = 0;
    std::vector<uint8_t> payload;
    std::vector<uint8_t> image;
    bool portOpen = false; // whether the port was still open when the completion ran
};

CloneOutcome CopyOutcome(const dst_CDrv_Result& result, bool portOpen);

// A data block the PC sent, found in the bytes it wrote.
struct SentBlock {
    int address = 0;
    int count = 0;
    size_t end = 0; // offset just past its FD in the bytes written
    bool operator==(const SentBlock& other) const
    {
        return address == other.address && count == other.count;
    }
};

inline std::ostream& operator<<(std::ostream& out, const SentBlock& block)
{
    return out << std::hex << "0x" << block.address << "+" << std::dec << block.count;
}

std::vector<SentBlock> SentBlocks(const std::vector<uint8_t>& sent);

// The image bytes 0 ... count - 1 of a pattern the test radio does not use.
std::vector<uint8_t> ImagePattern(int count, uint8_t seed);

// Advances manual time in 10 ms steps while `busy` holds, at most limitMs.
template <typename Busy>
void RunWhile(ManualTime& time, Busy busy, uint32_t limitMs = 400000)
{
    for (uint32_t spent = 0; busy() && spent < limitMs; spent += 10)
        time.Advance(10);
}
