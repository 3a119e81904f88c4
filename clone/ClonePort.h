#pragma once
// The serial line as the clone driver sees it. The program hands the driver its serial port;
// tests hand it a simulated cable with a radio behind it.
#include <cstdint>
#include <functional>
#include <string>

#include "clone/PortOpenFailure.h"

class ClonePort {
public:
    virtual ~ClonePort() = default;

    // Opens port number `port` with a mode text such as "9600,N,8,1"; false when it cannot be
    // opened or is open already.
    virtual bool Open(int port, const std::string& mode) = 0;
    // Why the last Open failed; a line that cannot tell says nothing.
    virtual PortOpenFailure LastOpenFailure() const { return {}; }
    // Closes the line and drops what still waits to be sent; clears the write failure.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Takes up to maxCount received bytes without waiting; 0 when closed or nothing came.
    virtual int Read(uint8_t* bytes, int maxCount) = 0;
    // Queues bytes for sending; nothing when closed.
    virtual void Write(const uint8_t* bytes, int count) = 0;
    // Bytes accepted by Write and not yet on the line.
    virtual int Backlog() = 0;
    // The line would not take bytes within its time limit.
    virtual bool WriteFailed() const = 0;
    // RTS line mode 0 ... 3, applied at once when open, else at the next open.
    virtual bool SetRtsControl(int mode) = 0;
    // Calls `onInput` from the message loop as soon as bytes have arrived while the line is
    // open, until called again (nullptr: no more calls). A line that cannot tell never calls,
    // and its reader relies on its timer.
    virtual void NotifyInput(std::function<void()> /*onInput*/) {}
};
