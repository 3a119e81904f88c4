// Whatever the radio sends reaches the frame collection and the checks of the read stream: any
// bytes must be judged without a crash, and an accepted block must lie inside the image. The
// same bytes then answer an operation of the clone driver itself, which must end by itself,
// close the line and report exactly once with a code that operation can have.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "clone/CloneCoverage.h"
#include "clone/CloneFrame.h"
#include "clone/CloneReply.h"
#include "clone/cmcCloneDrv.h"
#include "model/AddressRange.h"
#include "support/ManualTime.h"

namespace {

constexpr int ImageSize = 0xD1D1;
const AddressRange Requested[] = {{0x0000, 0x7D7F}, {0xD000, 0xD1FF}};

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

void JudgeStream(const uint8_t* data, size_t size)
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
}

// A line that always opens and sends at once; the radio answers with the input, a few bytes a
// read, from the moment the operation's request has gone out (the drains before would eat it).
class AnsweringPort final : public ClonePort {
public:
    AnsweringPort(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Open(int, const std::string&) override
    {
        const bool was = open_;
        open_ = true;
        return !was;
    }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    int Read(uint8_t* bytes, int maxCount) override
    {
        if (!open_ || !requested_)
            return 0;
        const size_t count = std::min({static_cast<size_t>(maxCount), ChunkSize, size_ - at_});
        std::memcpy(bytes, data_ + at_, count);
        at_ += count;
        return static_cast<int>(count);
    }
    void Write(const uint8_t* bytes, int count) override
    {
        for (int i = 0; open_ && i < count; ++i) {
            const uint8_t b = bytes[i];
            if (last_[0] == clonelink::PcHigh && last_[1] == clonelink::PcLow &&
                (b == clonelink::InfoRequest || b == clonelink::ReadRequest ||
                 b == clonelink::WriteRequest))
                requested_ = true;
            last_[0] = last_[1];
            last_[1] = b;
        }
    }
    int Backlog() override { return 0; }
    bool WriteFailed() const override { return false; }
    bool SetRtsControl(int) override { return true; }

private:
    static constexpr size_t ChunkSize = 7; // frames straddle ticks
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    bool open_ = false;
    bool requested_ = false;
    uint8_t last_[2] = {0, 0};
};

bool CodeFits(int operation, int code)
{
    switch (code) {
    case clonecode::Success:
    case clonecode::EchoError:
    case clonecode::NoResponse:
    case clonecode::BadData:
        return true;
    case clonecode::CountDiffers:
    case clonecode::Incomplete:
    case clonecode::OutOfRange:
        return operation == cloneop::Read;
    case clonecode::WriteRejected:
        return operation == cloneop::Write;
    default:
        return false;
    }
}

// The first byte chooses the operation (its value mod 3) and whether the cable echoes (bits 3
// and 2 are 1 and 0); the bytes after it are the radio's.
void RunDriver(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const uint8_t choice = data[0];
    static const AddressRange ReadList[] = {{0x0000, 0x001F}};
    static const AddressRange WriteList[] = {{0x0000, 0x00FF}};
    const int operation = cloneop::Info + choice % 3;
    ManualTime time;
    auto* port = new AnsweringPort(data + 1, size - 1);
    cmcCloneDrv driver{std::unique_ptr<ClonePort>(port)};
    driver.SetModel(0x5064, 0);
    driver.SetImageSize(0x100);
    driver.SetEchoProbe(false);
    driver.SetEcho((choice & 0x0C) == 0x08);
    driver.SetWaitFirstAck(true);
    driver.SetAckInterval(128, 0);
    int calls = 0;
    int code = -1;
    const cmcCloneDrv::Completion done = [&](dst_CDrv_Result& result) {
        ++calls;
        code = result.result;
    };
    cmcEeprom image;
    image.Resize(0x100);
    if (operation == cloneop::Info)
        driver.StartInfo(done);
    else if (operation == cloneop::Read)
        driver.StartRead(ReadList, done);
    else
        driver.StartWrite(image, WriteList, done);
    // Each tick takes some input or moves on; once the input is used up the countdown ends it.
    const size_t tickLimit = 2 * size + 1000;
    for (size_t tick = 0; driver.IsBusy() && tick < tickLimit; ++tick)
        time.Advance(10);
    if (driver.IsBusy() || calls != 1 || port->IsOpen() || !CodeFits(operation, code))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    JudgeStream(data, size);
    RunDriver(data, size);
    return 0;
}
