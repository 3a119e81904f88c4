#pragma once
// A test radio on the far side of a pseudo-terminal: the program opens the terminal side by
// its path like a serial port, and a thread plays the radio on the other side. The thread waits
// for the PC's bytes and takes the PC's speed from the terminal's settings when the terminal
// reports that they changed, after the bytes sent before the change: a late thread (the program
// may be another process, the machine busy) still counts them at the speed they were sent at,
// since the PC sends nothing while its line settles after a change. Paced, both directions move
// at their line speed (ten bit times a byte); the port itself hands bytes over at once, as a USB
// cable adapter does. Unpaced, bytes move as fast as the terminal takes them. The cable echo
// returns each byte of the PC as it reaches the radio.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "TestRadio.h"
#include "clone/ClonePort.h"
#include "platform/ComPortPaths.h"

class PtyRadioLink {
public:
    PtyRadioLink(TestRadio& radio, bool paced);
    ~PtyRadioLink();
    PtyRadioLink(const PtyRadioLink&) = delete;
    PtyRadioLink& operator=(const PtyRadioLink&) = delete;

    const std::string& Path() const { return path_; }

    // The program's own serial port, with port numbers resolved through `overrides` (which must
    // outlive it): how the program reaches the terminal side. Closing it waits until the link
    // has taken every byte written, as closing a real serial port waits for its output to leave,
    // so that no byte is read at the speed the port is reopened with.
    std::unique_ptr<ClonePort> MakePort(const ComPortOverrides& overrides);

    // Runs `use` on the radio while the link leaves it alone.
    template <typename Use>
    auto WithRadio(Use use)
    {
        std::lock_guard lock(mutex_);
        return use(radio_);
    }

    // Bytes that crossed the line each way, echo included.
    uint64_t BytesFromPc() const { return fromPc_; }
    uint64_t BytesToPc() const { return toPc_; }
    // Time the bytes each way take on a line at the speeds they were sent at, the echo not
    // counted (it shares the time of the byte it returns).
    double WireSeconds() const { return static_cast<double>(wireUs_) / 1e6; }

private:
    class DrainingDevice;
    void AwaitTaken();
    void Serve();
    int PcBaud() const;
    // Waits until the terminal side shows `events` (true) or the link stops or `timeoutMs` passed.
    bool Await(short events, int timeoutMs) const;
    void WriteAll(const uint8_t* bytes, size_t count);
    void TakeInput();
    int NextDueInMs();
    void SendDue();
    void Receive(const uint8_t* bytes, size_t count);
    void DeliverDue();

    struct InFlight {
        uint8_t value;
        int baud;   // the PC's speed when it sent the byte
        double atUs; // when the byte has crossed the line
    };

    TestRadio& radio_;
    bool paced_;
    int master_ = -1;
    int slave_ = -1; // kept open: the line's settings stay readable and reads never fail
    int wake_[2] = {-1, -1}; // a byte on it ends the link's wait when the link stops
    int pcBaud_ = 0;         // the PC's speed for the bytes now waiting on the terminal
    std::string path_;
    std::mutex mutex_;
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> fromPc_{0};
    std::atomic<uint64_t> writtenByPc_{0}; // counted when the port hands them to the terminal
    std::atomic<uint64_t> toPc_{0};
    std::atomic<uint64_t> wireUs_{0}; // microseconds
    double nextSendUs_ = 0;    // steady-clock time at which the radio's next byte may go
    double lineFreeUs_ = 0;    // when the PC's last byte has crossed the line
    std::deque<InFlight> inFlight_;
    std::thread thread_;
};
