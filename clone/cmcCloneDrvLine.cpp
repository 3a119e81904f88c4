// The clone driver's traffic with the port: sending with echo bookkeeping, reading, reply
// collection.
#include "clone/CloneReply.h"
#include "clone/cmcCloneDrv.h"

namespace {

constexpr int ReadChunkSize = 256;
// Buffers kept for a whole operation move their content to a fresh block past this length.
constexpr int CompactLimit = 4096;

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
