#pragma once
// The program's serial port. It opens a numbered port with a mode text such as "9600,N,8,1",
// reads whatever has arrived without ever waiting, and sends through a queue that a timer task
// hands to the system in pieces of at most 1024 bytes, each only once the system has sent the
// one before, so that the GUI thread never blocks on a slow line.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/cmcBuff.h"
#include "base/cmcTask.h"
#include "clone/PortOpenFailure.h"
#include "clone/cmcCommMode.h"
#include "platform/ComPortPaths.h"
#include "platform/SerialDevice.h"

class cmcComm {
public:
    static constexpr int SendPieceSize = 1024;
    static constexpr int PumpPeriodMs = 10;

    // The system's serial line and the port settings of the settings store, unless a test
    // hands in its own.
    cmcComm();
    cmcComm(std::unique_ptr<SerialDevice> device, ComPortPaths paths);
    ~cmcComm();
    cmcComm(const cmcComm&) = delete;
    cmcComm& operator=(const cmcComm&) = delete;

    // Opens port 1 ... 256 with the mode text; false when it is open already or any step
    // fails, in which case the port is closed and LastOpenFailure() says why.
    bool Open(int port, const std::string& mode);
    // Stops sending, closes, forgets the queue and the write failure.
    void Close();
    bool IsOpen() const { return device_->IsOpen(); }
    // Up to maxCount bytes that have arrived; 0 when closed or nothing came. Never waits.
    int Read(uint8_t* bytes, int maxCount);
    // Queues the bytes and starts sending at once; nothing when closed.
    void Write(const uint8_t* bytes, int count);
    // Bytes queued here plus bytes the system has not sent yet.
    int Backlog();
    // The system did not take a piece within the write time limit (until Open or Close).
    bool WriteFailed() const { return writeFailed_; }
    // RTS line mode 0 ... 3 (rtscontrol), applied at once when open; false when that fails or
    // the mode is unknown.
    bool SetRtsControl(int mode);
    // Calls `onInput` from the message loop whenever bytes have arrived while the port is open,
    // until called again (nullptr: no more calls); never when the timer backend or the line
    // cannot watch for input.
    void NotifyInput(std::function<void()> onInput);

    int Port() const { return port_; }
    const PortOpenFailure& LastOpenFailure() const { return failure_; }

private:
    bool Configure();
    bool FailOpen(SerialOpenError reason, const std::string& path);
    void Pump();
    void RunPumpAgain();
    void WatchInput();

    std::unique_ptr<SerialDevice> device_;
    ComPortPaths paths_;
    int port_ = 0;
    bool writeFailed_ = false;
    cmcBuff sendQueue_;
    cmcCommMode mode_;
    bool dtr_ = false;
    int rtsControl_ = rtscontrol::Enable;
    cmcTaskPtr pump_;
    std::function<void()> onInput_;
    std::unique_ptr<InputWatch> inputWatch_;
    PortOpenFailure failure_;
};
