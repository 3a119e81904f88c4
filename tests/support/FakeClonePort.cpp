/*
 * Simulates a serial cable to a test radio in manual time. Every public call first runs Pump,
 * which works out the milliseconds since the previous call. Pump moves queued PC bytes to the
 * radio at the port's baud and the radio's output back to the PC at the radio's own baud, at ten
 * bits per byte. The radio may echo each byte it hears, and those echoes can be halved or capped.
 * Write queues bytes and records them, with their time and a hex transcript grouped per open.
 * Close drops both queues. Backlog reports bytes not yet on the line. NotifyInput polls every
 * millisecond through a task and calls back when input is waiting and the port is open. The state
 * shared between calls is the credits, the last pump time and the queues.
 */
#include "FakeClonePort.h"

#include <algorithm>

#include "base/HexText.h"
#include "base/MillisecondClock.h"
#include "clone/CloneFrame.h"
#include "clone/cmcCommMode.h"

namespace {

constexpr double BitsPerByte = 10.0;
constexpr int WatchPeriodMs = 1;

// Moves bytes whose time on the line has come; credit carries the unused part of a byte time.
// Each byte learns how many milliseconds before `now` it got across.
template <typename HasByte, typename MoveByte>
void Transmit(double& credit, double ms, int baud, HasByte hasByte, MoveByte moveByte)
{
    // The number of bytes per millisecond: 9600 baud gives 0.96. Each byte moved learns how long
    // ago it finished, (credit - 1) / perMs.
    const double perMs = baud / (1000.0 * BitsPerByte);
    credit += ms * perMs;
    while (credit >= 1.0 && hasByte()) {
        moveByte((credit - 1.0) / perMs);
        credit -= 1.0;
    }
    // Once the queue is empty, credit is capped at one byte so that idle time cannot build up a
    // burst.
    if (!hasByte())
        credit = std::min(credit, 1.0);
}

} // namespace

void FakeClonePort::Pump()
{
    const uint32_t now = NowMs();
    // The first pump counts no elapsed time.
    const double ms = clockStarted_ ? static_cast<double>(now - lastMs_) : 0.0;
    clockStarted_ = true;
    lastMs_ = now;
    // Starts at the whole interval and follows the last byte the radio heard in this pump. A GoOn
    // is stamped no earlier than that byte.
    double radioHeardAgo = ms; // the radio answers only what it has heard
    Transmit(
        sendCredit_, ms, baud_, [&] { return !toRadio_.empty(); },
        [&](double ago) {
            radioHeardAgo = ago;
            const uint8_t byte = toRadio_.front();
            toRadio_.pop_front();
            const auto echo = radio_.FromPc(byte, baud_);
            if (!echo)
                return;
            const int n = echoCount_++;
            // Every echo advances the counter. With halving, only the even-numbered echoes pass,
            // and a negative limit means no cap, so a limit of 3 delivers echoes 0, 1 and 2.
            if ((!halveEcho_ || n % 2 == 0) && (echoLimit_ < 0 || n < echoLimit_))
                toPc_.push_back(*echo);
        });
    Transmit(
        radioCredit_, ms, radio_.Baud(), [&] { return radio_.HasOutput(); },
        [&](double ago) {
            const uint8_t byte = radio_.TakeOutput();
            // Radio output that arrives while the port is closed is consumed and dropped.
            if (!open_)
                return;
            toPc_.push_back(byte);
            if (byte == clonelink::GoOn)
                goOnTimes_.push_back(now - static_cast<uint32_t>(std::min(ago, radioHeardAgo)));
        });
}

bool FakeClonePort::Open(int port, const std::string& mode)
{
    Pump();
    // The port fails to open when it is already open or when this port number is marked missing.
    if (open_ || missing_.contains(port))
        return false;
    open_ = true;
    writeFailed_ = false;
    baud_ = ParseCommMode(mode).baud;
    echoCount_ = 0;
    ++opens_;
    transcript_.push_back("(" + mode + ")");
    return true;
}

void FakeClonePort::Close()
{
    Pump();
    open_ = false;
    writeFailed_ = false;
    toRadio_.clear();
    toPc_.clear();
}

int FakeClonePort::Read(uint8_t* bytes, int maxCount)
{
    Pump();
    const int count = std::min(maxCount, static_cast<int>(toPc_.size()));
    std::copy_n(toPc_.begin(), count, bytes);
    toPc_.erase(toPc_.begin(), toPc_.begin() + count);
    return count;
}

void FakeClonePort::Write(const uint8_t* bytes, int count)
{
    Pump();
    if (!open_ || count <= 0)
        return;
    if (failWrites_) {
        writeFailed_ = true;
        return;
    }
    toRadio_.insert(toRadio_.end(), bytes, bytes + count);
    sent_.insert(sent_.end(), bytes, bytes + count);
    writeTimes_.push_back(NowMs());

    const std::string hex =
        TextToHex(std::string_view(reinterpret_cast<const char*>(bytes), count));
    // Hex from successive writes joins the last entry, unless that entry is an open marker, so
    // each open's writes form one string.
    if (transcript_.empty() || transcript_.back().starts_with("("))
        transcript_.push_back(hex);
    else
        transcript_.back() += hex;
}

int FakeClonePort::Backlog()
{
    Pump();
    // A closed port reports no backlog.
    return open_ ? static_cast<int>(toRadio_.size()) : 0;
}

void FakeClonePort::NotifyInput(std::function<void()> onInput)
{
    onInput_ = std::move(onInput);
    // The task is created once and then reused; an empty callback stops it.
    if (!watch_)
        watch_ = cmcTask::Create();
    if (!onInput_) {
        watch_->Stop();
        return;
    }
    watch_->SetCallback([this](cmcTask*) {
        Pump();
        // The callback is copied so that it stays alive if it replaces itself through NotifyInput.
        const std::function<void()> onInput = onInput_;
        if (open_ && !toPc_.empty() && onInput)
            onInput();
    });
    watch_->SetPeriod(WatchPeriodMs);
}

bool FakeClonePort::SetRtsControl(int mode)
{
    // The mode is only recorded, and the call reports success whatever the mode.
    rtsControl_ = mode;
    return true;
}
