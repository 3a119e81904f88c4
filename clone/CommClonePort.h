/*
 * Adapts a cmcComm serial object to the ClonePort interface that the clone driver talks to. It
 * forwards every call unchanged and owns the cmcComm for its own lifetime.
 */
#pragma once
// The clone driver's line on the program's serial port.
#include <memory>

#include "clone/ClonePort.h"
#include "clone/cmcComm.h"

class CommClonePort final : public ClonePort {
public:
    // comm must not be null, since every method dereferences it.
    explicit CommClonePort(std::unique_ptr<cmcComm> comm) : comm_(std::move(comm)) {}

    bool Open(int port, const std::string& mode) override { return comm_->Open(port, mode); }
    PortOpenFailure LastOpenFailure() const override { return comm_->LastOpenFailure(); }
    void Close() override { comm_->Close(); }
    bool IsOpen() const override { return comm_->IsOpen(); }
    int Read(uint8_t* bytes, int maxCount) override { return comm_->Read(bytes, maxCount); }
    void Write(const uint8_t* bytes, int count) override { comm_->Write(bytes, count); }
    int Backlog() override { return comm_->Backlog(); }
    bool WriteFailed() const override { return comm_->WriteFailed(); }
    bool SetRtsControl(int mode) override { return comm_->SetRtsControl(mode); }
    void NotifyInput(std::function<void()> onInput) override { comm_->NotifyInput(std::move(onInput)); }

private:
    std::unique_ptr<cmcComm> comm_;
};

// A line on one of the system's serial ports, numbered as the settings say.
inline std::unique_ptr<ClonePort> MakeSystemClonePort()
{
    // Each call creates a new cmcComm and a new adapter that owns it, and ownership passes to the
    // caller.
    return std::make_unique<CommClonePort>(std::make_unique<cmcComm>());
}
