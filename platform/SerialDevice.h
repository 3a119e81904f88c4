#pragma once
// One serial line of the operating system, opened for the exclusive use of this program. The
// port logic talks to the line only through this interface, so that tests can watch or steer it.
#include <cstdint>
#include <string>

// Why a line could not be opened; the caller turns it into its message.
enum class SerialOpenError {
    None,
    NoDevice,         // the path names nothing (or a driver without hardware)
    PermissionDenied, // the user may not use the device (not in the serial-port group)
    Busy,             // another program holds the line
    NotATerminal,     // the path exists but is no serial line
    BadSettings,      // the line refused the speed or frame, or could not be purged
    Other,
};

// RTS line modes, with the values of the classic device control block.
namespace rtscontrol {
enum : int { Disable = 0, Enable = 1, Handshake = 2, Toggle = 3 };
}

struct SerialLineSettings {
    int baud = 9600;
    uint8_t byteSize = 8;
    uint8_t parity = 0;   // 0 none, 1 odd, 2 even
    uint8_t stopBits = 0; // 0 one, 1 one and a half, 2 two
    bool dtr = false;
    int rtsControl = rtscontrol::Enable;
};

class SerialDevice {
public:
    virtual ~SerialDevice() = default;

    // Opens the path for reading and writing without waiting, locked against other openers.
    virtual SerialOpenError Open(const std::string& path) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Drops everything in the input and output queues.
    virtual bool Purge() = 0;
    // Raw 8-bit line, no echo, no software flow control, the given speed, frame and lines.
    virtual bool Configure(const SerialLineSettings& settings) = 0;
    // Bytes waiting to be read, or -1 when the question fails.
    virtual int InputQueued() = 0;
    // Bytes handed to the system and not yet sent, or -1 when the question fails.
    virtual int OutputQueued() = 0;
    // Reads what is there, up to count bytes; never waits. Failure reads nothing.
    virtual int Read(uint8_t* bytes, int count) = 0;
    // Hands the bytes to the system, waiting at most timeoutMs for room; returns how many it took.
    virtual int Write(const uint8_t* bytes, int count, int timeoutMs) = 0;
    // The handle a message loop can watch for input while the line is open; -1 when there is
    // none to watch.
    virtual int InputHandle() const { return -1; }
};
