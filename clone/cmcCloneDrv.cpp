/*
 * Runs the clone driver's control loop. Start resets the per-operation state, creates a fresh
 * result record and arms the 10 ms task. Each Tick runs one Step, then ends the operation on a
 * port write failure or on Ended by calling Finish, which closes the port and hands the record to
 * the completion. Step takes a pending cancel, strips the echo of sent bytes before the state's
 * handler runs, and turns a stall past the state's timeout into Draining.
 */
#include "clone/cmcCloneDrv.h"

#include <utility>

namespace {

constexpr int TickPeriodMs = 10;
// Sent bytes whose echo may still be on its way while the write loop goes on.
constexpr int WriteEchoAllowance = 128;

// The states that wait for bytes from the radio and are stepped as soon as they arrive. The
// script and the openings before them go by the tick alone: a speed change never follows a
// send sooner than it would on the tick.
bool AwaitsRadio(int state)
{
    using namespace clonestate;
    return state == InfoReply || state == ReadStream || state == FirstGoOn || state == GoOn ||
           state == WriteReply;
}

} // namespace

cmcCloneDrv::cmcCloneDrv(std::unique_ptr<ClonePort> port)
    : port_(std::move(port)), task_(cmcTask::Create())
{
}

cmcCloneDrv::~cmcCloneDrv()
{
    task_.reset();
    port_->Close();
}

void cmcCloneDrv::SetModel(int model, int extra)
{
    // Both values are cut to 16 bits, the width the requests carry them in.
    model_ = model & 0xFFFF;
    extra_ = extra & 0xFFFF;
}

void cmcCloneDrv::SetPort(int port, const std::string& mode)
{
    portNumber_ = port;
    cloneMode_ = mode;
}

void cmcCloneDrv::SetAckInterval(int interval, int phase)
{
    if (interval > 0)
        ackInterval_ = interval;
    if (phase > 0)
        ackPhase_ = phase;
}

void cmcCloneDrv::SetStepTimeout(int ms)
{
    if (ms > 0)
        stepTimeout_ = ms;
}

void cmcCloneDrv::SetFirstAckTimeout(int ms)
{
    if (ms > 0)
        firstAckTimeout_ = ms;
}

bool cmcCloneDrv::StartInfo(Completion done)
{
    if (IsBusy())
        return false;
    list_ = {};
    Start(cloneop::Info, std::move(done));
    return true;
}

bool cmcCloneDrv::StartRead(AddressRanges list, Completion done)
{
    if (IsBusy())
        return false;
    list_ = list;
    Start(cloneop::Read, std::move(done));
    return true;
}

bool cmcCloneDrv::StartWrite(const cmcEeprom& image, AddressRanges list, Completion done)
{
    if (IsBusy())
        return false;
    list_ = list;
    Start(cloneop::Write, std::move(done));
    // The image is copied after Start, because Start creates the record whose image this
    // overwrites.
    result_->image.Assign(image);
    range_ = 0;
    // An empty list leaves address 0, and SendBlocks then goes straight to the end frame.
    address_ = list_.empty() ? 0 : list_.front().first;
    return true;
}

void cmcCloneDrv::Start(int operation, Completion done)
{
    done_ = std::move(done);
    blocks_ = 0;
    transferred_ = 0;
    operation_ = operation;
    result_ = std::make_unique<dst_CDrv_Result>();
    result_->operation = operation;
    result_->model = model_;
    result_->extra = extra_;
    result_->image.Resize(imageSize_);
    opening_.Cancel();
    cancelPending_ = false;
    state_ = clonestate::Begin;
    task_->SetCallback([this](cmcTask*) { Tick(); });
    task_->SetPeriod(TickPeriodMs);
}

void cmcCloneDrv::Tick()
{
    if (state_ != clonestate::Idle)
        Step();
    // This is checked after the step, so a write failure overrides any result the step set.
    // result_ is null once Finish has run.
    if (result_ && port_->WriteFailed()) {
        result_->result = clonecode::PortWriteFailed;
        state_ = clonestate::Ended;
    }
    if (state_ == clonestate::Ended)
        Finish();
    // The completion may have started the next operation.
    if (state_ == clonestate::Idle)
        task_->Stop();
    FollowInput();
}

void cmcCloneDrv::FollowInput()
{
    const bool wanted = AwaitsRadio(state_);
    // Only changes reach the port: the callback is installed once when a wait begins and removed
    // once when it ends.
    if (wanted == followingInput_)
        return;
    followingInput_ = wanted;
    if (wanted)
        port_->NotifyInput([this] { task_->RunNow(); });
    else
        port_->NotifyInput(nullptr);
}

void cmcCloneDrv::Step()
{
    // A cancel is taken only in states numbered below Draining (22), so maintenance states 15 to
    // 21 can be cancelled but those above 23 cannot. No handler runs in that step.
    if (cancelPending_ && state_ < clonestate::Draining) {
        cancelPending_ = false;
        result_->result = clonecode::Cancelled;
        state_ = clonestate::Draining;
        return;
    }
    int next = state_ + 1;
    const bool timedOut = countdown_.Remaining() == 0;
    bool progress = true;
    // A different port number turns echo off until the echo probe or SetEcho turns it on again.
    if (portNumber_ != previousPortNumber_) {
        previousPortNumber_ = portNumber_;
        echo_ = false;
    }
    if (!echo_)
        echoed_.SetLength(0);
    if (!echo_ || CancelEcho(next, progress))
        next = RunState(state_, progress);
    // Any change of state restarts the countdown with the new state's timeout, even if the handler
    // saw no bytes.
    if (next != state_)
        progress = true;
    if (progress) {
        countdown_.Start(TimeoutFor(next));
    } else if (timedOut) {
        // For example, no info reply within infoTimeout_ ms ends in NoResponse, or in EchoError
        // when echo bytes were still outstanding.
        next = clonestate::Draining;
        result_->result = echo_ && echoed_.Length() > 0 ? clonecode::EchoError
                                                        : clonecode::NoResponse;
    }
    state_ = next;
}

// Takes the echo of what was sent off the front of what arrived. True when the state's
// handler may run; otherwise `next` says where to go.
bool cmcCloneDrv::CancelEcho(int& next, bool& progress)
{
    if (state_ == clonestate::Draining || echoed_.Length() == 0)
        return true;
    ReadChunk();
    progress = false;
    while (receive_.Length() > 0 && echoed_.Length() > 0) {
        if (*receive_.Data() != *echoed_.Data()) {
            result_->result = clonecode::EchoError;
            next = clonestate::Draining;
            return false;
        }
        receive_.PopFront();
        echoed_.PopFront();
        progress = true;
    }
    if (echoed_.Length() == 0)
        echoed_.Clear();
    // Only the write loop may run ahead of its echo. With 200 echo bytes outstanding in
    // WriteBlocks the state waits, and with 100 its handler runs; every other state needs the
    // whole echo back first.
    const int allowance = state_ == clonestate::WriteBlocks ? WriteEchoAllowance : 0;
    if (echoed_.Length() > allowance) {
        next = state_;
        return false;
    }
    return true;
}

int cmcCloneDrv::TimeoutFor(int state) const
{
    switch (state) {
    case clonestate::Script:
        return script_.empty() ? stepTimeout_ : scriptTimeout_;
    case clonestate::InfoReply:
        return infoTimeout_;
    case clonestate::FirstGoOn:
        return firstAckTimeout_;
    case clonestate::WriteReply:
        return writeResultTimeout_;
    default:
        return stepTimeout_;
    }
}

void cmcCloneDrv::Finish()
{
    port_->Close();
    // Idle is set, and the record and completion are moved out, before the callback runs. The
    // callback may therefore start the next operation, and the buffers cleared afterwards are ones
    // Start does not touch.
    state_ = clonestate::Idle;
    std::unique_ptr<dst_CDrv_Result> result = std::move(result_);
    Completion done = std::move(done_);
    done_ = nullptr;
    list_ = {};
    range_ = 0;
    if (done)
        done(*result);
    result.reset();
    receive_.Clear();
    frame_.Clear();
    echoed_.Clear();
}

int cmcCloneDrv::RunExtraState(int, bool&)
{
    // The base driver has no maintenance states, so reaching one returns Idle.
    return clonestate::Idle;
}

int cmcCloneDrv::FirstExtraState(int)
{
    return clonestate::SendInfoRequest;
}
