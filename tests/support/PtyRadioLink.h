#pragma once
// A test radio on the far side of a pseudo-terminal: the program opens the terminal side by
// its path like a serial port, and a thread plays the radio on the other side, reading the PC's
// speed from the terminal's settings. Paced, the radio sends at its line speed (ten bit times a
// byte); unpaced, as fast as the terminal takes it. The cable echo goes back at once.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "TestRadio.h"

class PtyRadioLink {
public:
    PtyRadioLink(TestRadio& radio, bool paced);
    ~PtyRadioLink();
    PtyRadioLink(const PtyRadioLink&) = delete;
    PtyRadioLink& operator=(const PtyRadioLink&) = delete;

    const std::string& Path() const { return path_; }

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

private:
    void Serve();
    int PcBaud() const;
    void SendDue();

    TestRadio& radio_;
    bool paced_;
    int master_ = -1;
    int slave_ = -1; // kept open: the line's settings stay readable and reads never fail
    std::string path_;
    std::mutex mutex_;
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> fromPc_{0};
    std::atomic<uint64_t> toPc_{0};
    double nextSendUs_ = 0; // steady-clock time at which the radio's next byte may go
    std::thread thread_;
};
