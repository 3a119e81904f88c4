#pragma once
// A serial port with a test radio at the other end of a simulated cable. Bytes travel at the
// line speed of the sender on the installed millisecond clock (ten bit times a byte), so the
// backlog, the radio's answers and the echo of a one-wire cable arrive as on a real line.
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "TestRadio.h"
#include "base/cmcTask.h"
#include "clone/ClonePort.h"

class FakeClonePort final : public ClonePort {
public:
    explicit FakeClonePort(TestRadio& radio) : radio_(radio) {}

    // Port numbers that cannot be opened.
    void SetMissing(int port) { missing_.insert(port); }
    // Every later write reports a failure, as a stalled line would.
    void FailWrites() { failWrites_ = true; }
    // The cable returns only every other byte of its echo.
    void HalveEcho() { halveEcho_ = true; }
    // After each open the cable returns the echo of the first `count` bytes only.
    void EchoOnly(int count) { echoLimit_ = count; }

    // What the PC did, in order: "(mode)" for each open, then the bytes written while it was
    // open as upper-case hex.
    const std::vector<std::string>& Transcript() const { return transcript_; }
    // Every byte written, in order.
    const std::vector<uint8_t>& Sent() const { return sent_; }
    int Opens() const { return opens_; }
    // When each go-on byte (FB) reached the PC (to the millisecond), and when each write left it.
    const std::vector<uint32_t>& GoOnTimes() const { return goOnTimes_; }
    const std::vector<uint32_t>& WriteTimes() const { return writeTimes_; }
    int RtsControl() const { return rtsControl_; }

    bool Open(int port, const std::string& mode) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    int Read(uint8_t* bytes, int maxCount) override;
    void Write(const uint8_t* bytes, int count) override;
    int Backlog() override;
    bool WriteFailed() const override { return writeFailed_; }
    bool SetRtsControl(int mode) override;
    // Looks every millisecond, as a watch on a real line would, and calls while bytes wait.
    void NotifyInput(std::function<void()> onInput) override;

private:
    void Pump();

    TestRadio& radio_;
    std::set<int> missing_;
    bool failWrites_ = false;
    bool halveEcho_ = false;
    int echoLimit_ = -1; // no limit
    bool open_ = false;
    bool writeFailed_ = false;
    int baud_ = 9600;
    int rtsControl_ = 1;
    int opens_ = 0;
    std::deque<uint8_t> toRadio_;
    std::deque<uint8_t> toPc_;
    double sendCredit_ = 0; // byte times the PC's line has had since its last byte
    double radioCredit_ = 0;
    uint32_t lastMs_ = 0;
    bool clockStarted_ = false;
    int echoCount_ = 0;
    std::vector<std::string> transcript_;
    std::vector<uint8_t> sent_;
    std::vector<uint32_t> goOnTimes_;
    std::vector<uint32_t> writeTimes_;
    std::function<void()> onInput_;
    cmcTaskPtr watch_;
};
