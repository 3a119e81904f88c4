// Whatever the radio sends reaches the frame collection and the checks of the read stream: any
// bytes must be judged without a crash, and an accepted block must lie inside the image.
#include <cstdint>
#include <cstdlib>

#include "clone/AddressRange.h"
#include "clone/CloneCoverage.h"
#include "clone/CloneFrame.h"
#include "clone/CloneReply.h"

namespace {

constexpr int ImageSize = 0xD1D1;
const AddressRange Requested[] = {{0x0000, 0x7D7F}, {0xD000, 0xD1FF}, RangeListEnd};

void Judge(const cmcBuff& frame, cmcBuff& received, int& blocks)
{
    using namespace clonelink;
    InfoReplyData info;
    (void)ParseInfoReply(frame, info);
    (void)IsWriteSucceeded(frame);
    if (!IsRadioFrame(frame))
        return;
    if (frame.Data()[3] == DataBlock) {
        DecodedBlock block;
        if (DecodeDataBlock(frame.Data() + 4, frame.Length() - 4, ImageSize, block) ==
            clonecode::BlockAccepted) {
            if (block.address < 0 || block.address + block.data.Length() > ImageSize)
                std::abort();
            MarkReceived(received, block.address, block.data.Length());
            ++blocks;
        }
    } else if (frame.Data()[3] == EndOfData) {
        (void)CheckEndFrame(frame, true, blocks);
        const int code = CheckCoverage(received, Requested, ImageSize);
        if (code != 0 && code != 8 && code != 9)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cmcBuff frame;
    cmcBuff received;
    int blocks = 0;
    for (size_t i = 0; i < size; ++i) {
        const clonelink::Feed feed = clonelink::FeedFrameByte(frame, data[i]);
        if (frame.Length() > clonelink::MaxFrameLength)
            std::abort();
        if (feed == clonelink::Feed::Completed) {
            Judge(frame, received, blocks);
            frame.SetLength(0);
        } else if (feed == clonelink::Feed::Overflow) {
            frame.SetLength(0);
        }
    }
    return 0;
}
