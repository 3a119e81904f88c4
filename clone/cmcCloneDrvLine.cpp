// The clone driver's traffic with the port: sending with echo bookkeeping, reading, reply
// collection, reopening with a drain, and the echo probe.
#include "base/MillisecondClock.h"
#include "clone/CloneFrame.h"
#include "clone/CloneReply.h"
#include "clone/cmcCloneDrv.h"

namespace {

constexpr int ReadChunkSize = 256;
// Buffers kept for a whole operation move their content to a fresh block past this length.
constexpr int CompactLimit = 4096;
constexpr int MaxDrainBytes = 65535;
constexpr int SettleMs = 100;
constexpr int ProbeWindowMs = 100;
constexpr int ProbeBytes = 4;
constexpr int ProbeAttempts = 2;
constexpr uint32_t ReadRestMs = 1;

} // namespace

void cmcCloneDrv::Send(const cmcBuff& bytes)
{
    port_->Write(bytes.Data(), bytes.Length());
    if (echo_) {
        echoed_.Append(bytes);
        if (echoed_.Length() > CompactLimit)
            echoed_.Compact();
    }
}

void cmcCloneDrv::ReadChunk()
{
    uint8_t chunk[ReadChunkSize];
    const int count = port_->Read(chunk, ReadChunkSize);
    if (count > 0)
        receive_.Append(chunk, count);
    if (receive_.Length() > CompactLimit)
        receive_.Compact();
}

// Feeds everything received to the frame buffer; true when a frame completed (the last one
// wins) or the frame outgrew its limit, in which case the reply is the single byte 00.
bool cmcCloneDrv::CollectReply(cmcBuff& reply)
{
    ReadChunk();
    bool complete = false;
    while (receive_.Length() > 0) {
        const auto feed = clonelink::FeedFrameByte(frame_, static_cast<uint8_t>(receive_.PopFront()));
        if (feed == clonelink::Feed::Completed) {
            reply.Assign(frame_);
            frame_.SetLength(0);
            complete = true;
        } else if (feed == clonelink::Feed::Overflow) {
            frame_.SetLength(0);
            reply.SetLength(0);
            reply.AppendByte(0);
            return true;
        }
    }
    return complete;
}

// Waits without returning to the event loop, as the line needs, sleeping rather than spinning.
void cmcCloneDrv::Pause(int ms)
{
    SleepMs(static_cast<uint32_t>(ms));
}

// Reads one byte; when none has come, sleeps a moment so that a wait for bytes does not spin.
bool cmcCloneDrv::ReadOrRest(uint8_t& byte)
{
    if (port_->Read(&byte, 1) == 1)
        return true;
    SleepMs(ReadRestMs);
    return false;
}

bool cmcCloneDrv::Reopen(const std::string& mode)
{
    port_->Close();
    if (!port_->Open(portNumber_, mode))
        return false;
    Pause(SettleMs);
    uint8_t byte;
    for (int i = 0; i < MaxDrainBytes && port_->Read(&byte, 1) == 1; ++i) {
    }
    return true;
}

// A one-wire cable returns every byte the PC sends: four FE out, four back means echo; none
// back means none; a partial return is tried once more and then taken as echo.
void cmcCloneDrv::ProbeEcho()
{
    echo_ = false;
    for (int attempt = 0; attempt < ProbeAttempts; ++attempt) {
        Pause(SettleMs);
        cmcTick window;
        window.Start(ProbeWindowMs);
        uint8_t byte;
        while (window.Remaining() != 0)
            ReadOrRest(byte);
        cmcBuff probe;
        probe.AppendFill(clonelink::Fe, ProbeBytes);
        Send(probe);
        const int returned = CountReturnedFe();
        if (returned == ProbeBytes) {
            echo_ = true;
            return;
        }
        if (returned == 0)
            return;
    }
    echo_ = true;
}

int cmcCloneDrv::CountReturnedFe()
{
    cmcTick window;
    window.Start(ProbeWindowMs);
    int count = 0;
    uint8_t byte;
    while (count < ProbeBytes && window.Remaining() != 0) {
        if (ReadOrRest(byte) && byte == clonelink::Fe)
            ++count;
    }
    return count;
}
