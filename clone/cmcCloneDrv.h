#pragma once
// The clone protocol driver: moves the radio's memory between the radio and a memory image over
// a serial line, one operation at a time (information exchange, read, write).
//
// It is a state machine stepped by a 10 ms timer task on the GUI thread: each tick reads what
// arrived, runs at most one step and returns; its waits (a speed change, the port settling, the
// echo probe) are counted down by the ticks, so the thread is never held. While it waits for
// the radio, bytes that arrive step it at once (when the port can tell); the tick then only
// keeps the timeouts. Before each operation it plays the command script
// (port speed switches and set-up frames); at the end it closes the port and hands the result
// record to the completion callback, which may start the next operation at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/cmcBuff.h"
#include "base/cmcTask.h"
#include "base/cmcTick.h"
#include "clone/CloneLineOpening.h"
#include "clone/ClonePort.h"
#include "clone/dst_CDrv_Result.h"
#include "model/AddressRange.h"

namespace clonestate {
enum : int {
    Idle = 0,
    Begin = 2,
    Script = 3,
    OpenLine = 4,
    SendInfoRequest = 5,
    InfoReply = 6,
    SendReadRequest = 7,
    ReadStream = 8,
    SendWriteRequest = 9,
    FirstGoOn = 10,
    WriteBlocks = 11,
    GoOn = 12,
    SendEnd = 13,
    WriteReply = 14,
    FirstExtra = 15, // 15 ... 21 and above 23: maintenance states
    LastExtra = 21,
    Draining = 22,
    Ended = 23,
};
}

class cmcCloneDrv {
public:
    // Receives the result record; it is destroyed when the callback returns.
    using Completion = std::function<void(dst_CDrv_Result& result)>;

    explicit cmcCloneDrv(std::unique_ptr<ClonePort> port);
    virtual ~cmcCloneDrv();
    cmcCloneDrv(const cmcCloneDrv&) = delete;
    cmcCloneDrv& operator=(const cmcCloneDrv&) = delete;

    // Settings; none talks to the port, and all persist across operations.
    void SetModel(int model, int extra);
    void SetImageSize(int32_t size) { imageSize_ = size; }
    void SetPort(int port, const std::string& mode);
    void SetPreambleLength(int count) { requestPreamble_ = count; }
    void SetBlockPreamble(int count) { firstBlockPreamble_ = laterBlockPreamble_ = count; }
    void SetScript(const std::string& script) { script_ = script; }
    void SetCountInEnd(bool on) { countInEnd_ = on; }
    void SetEcho(bool on) { echo_ = on; }
    void SetEchoProbe(bool on) { echoProbe_ = on; }
    void SetWaitFirstAck(bool on) { waitFirstAck_ = on; }
    // Values <= 0 leave that part unchanged.
    void SetAckInterval(int interval, int phase);
    void SetStepTimeout(int ms);
    void SetFirstAckTimeout(int ms);
    bool SetRtsControl(int mode) { return port_->SetRtsControl(mode); }
    bool GetEcho() const { return echo_; }
    bool IsBusy() const { return state_ != clonestate::Idle; }
    // Stops the operation running at its next step, which is a block boundary: it then ends
    // with Cancelled once the bytes already handed to the port have left.
    void Cancel() { cancelPending_ = IsBusy(); }

    // Each returns false and changes nothing while an operation runs. The list must stay valid
    // until the completion has run; StartWrite copies the image at once.
    bool StartInfo(Completion done);
    bool StartRead(AddressRanges list, Completion done);
    bool StartWrite(const cmcEeprom& image, AddressRanges list, Completion done);

    // Data bytes moved so far in this operation (the progress bar's numerator).
    int32_t Transferred() const { return transferred_; }
    // Why the port did not open, for an operation that ended with PortNotOpened.
    PortOpenFailure LastOpenFailure() const { return port_->LastOpenFailure(); }
    int State() const { return state_; }

protected:
    // Maintenance operations: the next state after `state` (15 ... 21, above 23), and the
    // first state after the port is open for an operation code from 4 on.
    virtual int RunExtraState(int state, bool& progress);
    virtual int FirstExtraState(int operation);

    void Send(const cmcBuff& bytes);

private:
    void Start(int operation, Completion done);
    void Tick();
    void Step();
    void Finish();
    void FollowInput();
    int TimeoutFor(int state) const;
    bool CancelEcho(int& next, bool& progress);

    int RunState(int state, bool& progress);
    int BeginOperation();
    int PlayScript();
    int OpenForOperation();
    int SendRequest(uint8_t command, int next);
    int AwaitInfoReply(bool& progress);
    int ReceiveBlocks(bool& progress);
    int JudgeReadFrame();
    int AwaitGoOn(int state, bool& progress);
    int SendBlocks(bool& progress);
    void BuildBlock();
    int AwaitWriteReply(bool& progress);
    int AwaitDrained(bool& progress);

    void ReadChunk();
    bool CollectReply(cmcBuff& reply);

    std::unique_ptr<ClonePort> port_;

    int model_ = 0;
    int extra_ = 0;
    int32_t imageSize_ = 1;
    int portNumber_ = 1;
    int previousPortNumber_ = 1;
    std::string cloneMode_ = "9600,n,8,1";
    int requestPreamble_ = 0;
    int laterBlockPreamble_ = 0;
    int firstBlockPreamble_ = 0;
    int operation_ = 0;
    bool countInEnd_ = true;
    bool echo_ = false;
    bool echoProbe_ = true;
    bool waitFirstAck_ = false;
    int ackInterval_ = 0;
    int ackPhase_ = 0;
    int blockSize_ = 16;
    int stepTimeout_ = 1000;
    int scriptTimeout_ = 1000;
    int infoTimeout_ = 1000;
    int firstAckTimeout_ = 1000;
    int writeResultTimeout_ = 2000;

    cmcBuff receive_;
    cmcBuff frame_;
    cmcBuff echoed_; // bytes sent whose echo has not come back yet
    std::string script_;
    int blocks_ = 0;
    int32_t transferred_ = 0;
    AddressRanges list_;
    size_t range_ = 0; // the pair of list_ a write is at
    int32_t address_ = 0;
    std::unique_ptr<dst_CDrv_Result> result_;
    CloneLineOpening opening_; // the port being reopened in the script or for the operation
    Completion done_;
    int state_ = clonestate::Idle;
    bool followingInput_ = false;
    bool cancelPending_ = false;
    cmcTick countdown_;
    cmcTaskPtr task_;
};
