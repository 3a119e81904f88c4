// The handlers of the clone driver's states: each returns the next state and clears
// `progress` while it waits for something that has not arrived.
#include <algorithm>
#include <vector>

#include "base/HexText.h"
#include "clone/CloneCoverage.h"
#include "clone/CloneFrame.h"
#include "clone/CloneReply.h"
#include "clone/CloneScript.h"
#include "clone/cmcCloneDrv.h"

namespace {

using namespace clonestate;

// Addresses on the link are four hex digits.
constexpr int32_t LinkAddressLimit = 0x10000;
constexpr int MaxBlocksPerTick = 8;
// The write loop lets the line hold at most this many frames' worth of unsent bytes.
constexpr int BacklogFrames = 4;
// Time the bytes sent before a change of speed have to leave at the old speed.
constexpr int SpeedChangeMs = 300;
constexpr int MinReadFrame = 12;  // FE EF EE E4 and the eight characters of an empty block
constexpr int MaxReadFrame = 522;

} // namespace

int cmcCloneDrv::RunState(int state, bool& progress)
{
    switch (state) {
    case Idle:
        return Idle;
    case Begin:
        return BeginOperation();
    case Script:
        return PlayScript();
    case OpenLine:
        return OpenForOperation();
    case SendInfoRequest:
        return SendRequest(clonelink::InfoRequest, InfoReply);
    case InfoReply:
        return AwaitInfoReply(progress);
    case SendReadRequest:
        return SendRequest(clonelink::ReadRequest, ReadStream);
    case ReadStream:
        return ReceiveBlocks(progress);
    case SendWriteRequest:
        return SendRequest(clonelink::WriteRequest, waitFirstAck_ ? FirstGoOn : WriteBlocks);
    case FirstGoOn:
    case GoOn:
        return AwaitGoOn(state, progress);
    case WriteBlocks:
        return SendBlocks(progress);
    case SendEnd: {
        cmcBuff end;
        clonelink::AppendEndOfData(end, countInEnd_, blocks_);
        Send(end);
        return WriteReply;
    }
    case WriteReply:
        return AwaitWriteReply(progress);
    case Draining:
        return AwaitDrained(progress);
    case Ended:
        return Ended;
    default:
        return RunExtraState(state, progress);
    }
}

// A range list that names addresses outside the image (or beyond what the link can address)
// is the caller's fault: refused before anything goes to the radio, so that a write never
// stops halfway and nothing indexes past the image.
int cmcCloneDrv::BeginOperation()
{
    if (operation_ == cloneop::Read || operation_ == cloneop::Write) {
        const int32_t limit = std::min(result_->image.Size(), LinkAddressLimit);
        if (!RangeListInside(list_, limit)) {
            result_->result = clonecode::OutOfRange;
            return Draining;
        }
    }
    return Script;
}

// A mode piece reopens the port at its speed, once the bytes of the pieces before it have had
// time to leave at the old one.
int cmcCloneDrv::PlayScript()
{
    if (!opening_.Active() && !script_.empty()) {
        const ScriptPiece piece = TakeScriptPiece(script_);
        if (piece.isMode)
            opening_.Begin(portNumber_, piece.text, SpeedChangeMs, false);
        else
            Send(HexToBytes(piece.text.c_str()));
    }
    if (opening_.Active()) {
        const CloneLineOpening::Outcome outcome = opening_.Step(*port_);
        if (outcome == CloneLineOpening::Outcome::Waiting)
            return Script;
        if (outcome == CloneLineOpening::Outcome::NotOpened) {
            result_->result = clonecode::PortNotOpened;
            script_.clear();
            return Draining;
        }
    }
    return !script_.empty() || port_->Backlog() != 0 ? Script : OpenLine;
}

int cmcCloneDrv::OpenForOperation()
{
    if (!opening_.Active())
        opening_.Begin(portNumber_, cloneMode_, 0, echoProbe_);
    const CloneLineOpening::Outcome outcome = opening_.Step(*port_);
    if (outcome == CloneLineOpening::Outcome::Waiting)
        return OpenLine;
    if (outcome == CloneLineOpening::Outcome::NotOpened) {
        result_->result = clonecode::PortNotOpened;
        return Draining;
    }
    if (echoProbe_)
        echo_ = opening_.Echo();
    switch (operation_) {
    case cloneop::Info:
        return SendInfoRequest;
    case cloneop::Read:
        return SendReadRequest;
    case cloneop::Write:
        return SendWriteRequest;
    default:
        return FirstExtraState(operation_);
    }
}

int cmcCloneDrv::SendRequest(uint8_t command, int next)
{
    cmcBuff request;
    clonelink::AppendRequest(request, requestPreamble_, command, static_cast<uint16_t>(model_),
                             static_cast<uint16_t>(extra_));
    Send(request);
    frame_.SetLength(0);
    return next;
}

int cmcCloneDrv::AwaitInfoReply(bool& progress)
{
    progress = false;
    cmcBuff reply;
    if (!CollectReply(reply))
        return InfoReply;
    progress = true;
    clonelink::InfoReplyData info;
    if (clonelink::ParseInfoReply(reply, info)) {
        result_->model = info.model;
        result_->extra = info.extra;
        result_->payload = info.payload;
        result_->result = clonecode::Success;
    } else {
        result_->result = clonecode::BadData;
    }
    return Draining;
}

int cmcCloneDrv::ReceiveBlocks(bool& progress)
{
    progress = false;
    ReadChunk();
    while (receive_.Length() > 0) {
        const auto feed = clonelink::FeedFrameByte(frame_, static_cast<uint8_t>(receive_.PopFront()));
        if (feed == clonelink::Feed::Overflow) {
            result_->result = clonecode::BadData;
            return Draining;
        }
        if (feed != clonelink::Feed::Completed)
            continue;
        const int code = JudgeReadFrame();
        frame_.SetLength(0);
        if (code != clonecode::BlockAccepted) {
            result_->result = code;
            return Draining;
        }
        ++blocks_;
        progress = true;
    }
    return ReadStream;
}

// BlockAccepted for a stored data block; otherwise the operation's result.
int cmcCloneDrv::JudgeReadFrame()
{
    const int length = frame_.Length();
    if (length < MinReadFrame || length > MaxReadFrame || !clonelink::IsRadioFrame(frame_))
        return clonecode::BadData;
    const uint8_t command = frame_.Data()[3];
    if (command == clonelink::DataBlock) {
        clonelink::DecodedBlock block;
        const int code = clonelink::DecodeDataBlock(frame_.Data() + 4, length - 4,
                                                    result_->image.Size(), block);
        if (code == clonecode::BlockAccepted) {
            const int count = block.data.Length();
            result_->image.WriteBlock(block.address, block.data.Data(), count);
            MarkReceived(result_->received, block.address, count);
            transferred_ += count;
        }
        return code;
    }
    if (command == clonelink::EndOfData) {
        const int code = clonelink::CheckEndFrame(frame_, countInEnd_, blocks_);
        if (code != clonecode::Success)
            return code;
        return CheckCoverage(result_->received, list_, result_->image.Size());
    }
    return clonecode::BadData;
}

int cmcCloneDrv::AwaitGoOn(int state, bool& progress)
{
    progress = false;
    ReadChunk();
    if (receive_.Length() == 0)
        return state;
    const int byte = receive_.PopFront();
    if (byte == clonelink::GoOn) {
        // The next blocks leave at once: the radio waits for them.
        const int next = SendBlocks(progress);
        progress = true;
        return next;
    }
    if (byte == clonelink::Refused) {
        result_->result = clonecode::BadData;
        return Draining;
    }
    return state;
}

// Up to eight blocks per tick, each sent only while the line holds at most four frames' worth
// of unsent bytes; after each acknowledge interval it waits for the radio's go-on. A block held
// back for the line goes out before anything else, so that neither the wait after it nor the
// end of the data is passed over.
int cmcCloneDrv::SendBlocks(bool& progress)
{
    progress = false;
    for (int pass = 0; pass < MaxBlocksPerTick; ++pass) {
        if (frame_.Length() == 0) {
            if (range_ == list_.size())
                return port_->Backlog() == 0 ? SendEnd : WriteBlocks;
            if (address_ > list_[range_].last) {
                if (++range_ < list_.size())
                    address_ = list_[range_].first;
                return WriteBlocks;
            }
            BuildBlock();
        }
        if (port_->Backlog() > BacklogFrames * frame_.Length())
            return WriteBlocks;
        Send(frame_);
        frame_.SetLength(0);
        progress = true;
        if (address_ != list_[range_].first && ackInterval_ != 0 &&
            address_ % ackInterval_ == ackPhase_)
            return GoOn;
    }
    return WriteBlocks;
}

void cmcCloneDrv::BuildBlock()
{
    const int32_t a = address_;
    int32_t n = blockSize_ - a % blockSize_;
    const int32_t last = list_[range_].last;
    if (last < a + n - 1)
        n = last - a + 1;
    std::vector<uint8_t> data(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        data[i] = result_->image.GetByte(a + i);
    const int preamble = blocks_ == 0 ? firstBlockPreamble_ : laterBlockPreamble_;
    clonelink::AppendDataBlock(frame_, preamble, a, data.data(), n);
    ++blocks_;
    address_ += n;
    transferred_ += n;
}

int cmcCloneDrv::AwaitWriteReply(bool& progress)
{
    progress = false;
    cmcBuff reply;
    if (!CollectReply(reply))
        return WriteReply;
    progress = true;
    result_->result =
        clonelink::IsWriteSucceeded(reply) ? clonecode::Success : clonecode::WriteRejected;
    return Draining;
}

int cmcCloneDrv::AwaitDrained(bool& progress)
{
    if (port_->Backlog() != 0) {
        progress = false;
        return Draining;
    }
    return Ended;
}
