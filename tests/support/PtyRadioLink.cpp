#include "PtyRadioLink.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "clone/CommClonePort.h"
#include "platform/PosixSerialDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr size_t MaxPiece = 256;
constexpr size_t ChunkSize = 4096;
constexpr auto CloseDrainLimit = std::chrono::seconds(5);

double NowUs()
{
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

int BaudOf(speed_t speed)
{
    switch (speed) {
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    default:
        return 0;
    }
}

} // namespace

PtyRadioLink::PtyRadioLink(TestRadio& radio, bool paced) : radio_(radio), paced_(paced)
{
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("openpty failed");
    path_ = name;
    // Packet mode with external processing: every change of the line's settings reaches this
    // side as an event ahead of the bytes still waiting, so bytes are timed by the speed they
    // were sent at however late this side reads them.
    const int packet = 1;
    ::ioctl(master_, TIOCPKT, &packet);
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    raw.c_lflag |= EXTPROC;
    ::tcsetattr(slave_, TCSANOW, &raw);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    pcBaud_ = PcBaud();
    nextSendUs_ = NowUs();
    thread_ = std::thread([this] { Serve(); });
}

PtyRadioLink::~PtyRadioLink()
{
    stop_ = true;
    const char wake = 0;
    [[maybe_unused]] const ssize_t woken = ::write(wake_[1], &wake, 1);
    thread_.join();
    ::close(master_);
    ::close(slave_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

int PtyRadioLink::PcBaud() const
{
    termios settings{};
    return ::tcgetattr(slave_, &settings) == 0 ? BaudOf(::cfgetospeed(&settings)) : 0;
}

bool PtyRadioLink::Await(short events, int timeoutMs) const
{
    pollfd watched[] = {{master_, events, 0}, {wake_[0], POLLIN, 0}};
    ::poll(watched, 2, timeoutMs);
    return !stop_ && watched[0].revents != 0;
}

// Gives up once the link stops: a program that ended mid-transfer reads no more, and the rest
// of what the radio was sending would otherwise wait for room forever.
void PtyRadioLink::WriteAll(const uint8_t* bytes, size_t count)
{
    while (count > 0 && !stop_) {
        const ssize_t written = ::write(master_, bytes, count);
        if (written <= 0) {
            Await(POLLOUT, -1);
            continue;
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
}

// Hands the line the radio's bytes whose time has come.
void PtyRadioLink::SendDue()
{
    const double now = NowUs();
    std::vector<uint8_t> due;
    int baud = 0;
    {
        std::lock_guard lock(mutex_);
        if (!radio_.HasOutput()) {
            nextSendUs_ = std::max(nextSendUs_, now);
            return;
        }
        baud = radio_.Baud();
        const double byteUs = 10.0 * 1e6 / baud;
        // A small piece at a time, so that bytes from the PC are never kept waiting long.
        while (radio_.HasOutput() && due.size() < MaxPiece && (!paced_ || nextSendUs_ <= now)) {
            due.push_back(radio_.TakeOutput());
            nextSendUs_ += byteUs;
        }
    }
    WriteAll(due.data(), due.size());
    toPc_ += due.size();
    wireUs_ += static_cast<uint64_t>(due.size() * 10.0 * 1e6 / baud);
}

// Takes the PC's bytes off the terminal at the speed they were sent at; paced, each reaches
// the radio when its time on the line is over.
void PtyRadioLink::Receive(const uint8_t* bytes, size_t count)
{
    const int baud = pcBaud_;
    const double byteUs = baud > 0 ? 10.0 * 1e6 / baud : 0.0;
    double at = std::max(lineFreeUs_, NowUs());
    for (size_t i = 0; i < count; ++i) {
        if (paced_)
            at += byteUs;
        inFlight_.push_back({bytes[i], baud, at});
    }
    lineFreeUs_ = at;
    fromPc_ += count;
    wireUs_ += static_cast<uint64_t>(static_cast<double>(count) * byteUs);
}

// Hands the radio the PC's bytes that have crossed the line; the cable's echo goes back then.
void PtyRadioLink::DeliverDue()
{
    const double now = NowUs();
    std::vector<uint8_t> echo;
    {
        std::lock_guard lock(mutex_);
        while (!inFlight_.empty() && inFlight_.front().atUs <= now) {
            const InFlight byte = inFlight_.front();
            inFlight_.pop_front();
            if (const auto back = radio_.FromPc(byte.value, byte.baud))
                echo.push_back(*back);
        }
    }
    WriteAll(echo.data(), echo.size());
    toPc_ += echo.size();
}

// Reads what the terminal holds. A change of the line's settings comes first: the bytes still
// waiting were all sent before it, at the speed known so far (the PC settles for a while after
// a change before it sends again), and only then is the new speed taken.
void PtyRadioLink::TakeInput()
{
    uint8_t chunk[ChunkSize];
    bool changed = false;
    for (;;) {
        const ssize_t count = ::read(master_, chunk, sizeof chunk);
        if (count <= 0)
            break;
        if (chunk[0] != TIOCPKT_DATA)
            changed = changed || (chunk[0] & TIOCPKT_IOCTL) != 0;
        else if (count > 1)
            Receive(chunk + 1, static_cast<size_t>(count - 1));
    }
    if (changed)
        pcBaud_ = PcBaud();
}

// Milliseconds until bytes in flight or the radio's next byte are due; -1 while nothing is.
int PtyRadioLink::NextDueInMs()
{
    double due = -1;
    {
        std::lock_guard lock(mutex_);
        if (radio_.HasOutput())
            due = paced_ ? nextSendUs_ : 0;
    }
    if (!inFlight_.empty() && (due < 0 || inFlight_.front().atUs < due))
        due = inFlight_.front().atUs;
    if (due < 0)
        return -1;
    return static_cast<int>(std::ceil(std::max(due - NowUs(), 0.0) / 1000.0));
}

void PtyRadioLink::Serve()
{
    while (!stop_) {
        if (Await(POLLIN, NextDueInMs()))
            TakeInput();
        DeliverDue();
        SendDue();
    }
}

// The terminal passes bytes on in the background, so the count of bytes the link has taken
// and noted the speed of is what tells.
void PtyRadioLink::AwaitTaken()
{
    const auto limit = std::chrono::steady_clock::now() + CloseDrainLimit;
    while (fromPc_ < writtenByPc_ && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class PtyRadioLink::DrainingDevice final : public SerialDevice {
public:
    DrainingDevice(PtyRadioLink& link) : link_(link), device_(MakeSystemSerialDevice()) {}

    SerialOpenError Open(const std::string& path) override { return device_->Open(path); }
    void Close() override
    {
        if (device_->IsOpen())
            link_.AwaitTaken();
        device_->Close();
    }
    bool IsOpen() const override { return device_->IsOpen(); }
    bool Purge() override { return device_->Purge(); }
    bool Configure(const SerialLineSettings& settings) override { return device_->Configure(settings); }
    int InputQueued() override { return device_->InputQueued(); }
    int OutputQueued() override { return device_->OutputQueued(); }
    int Read(uint8_t* bytes, int count) override { return device_->Read(bytes, count); }
    int Write(const uint8_t* bytes, int count, int timeoutMs) override
    {
        const int written = device_->Write(bytes, count, timeoutMs);
        link_.writtenByPc_ += static_cast<uint64_t>(std::max(written, 0));
        return written;
    }
    int InputHandle() const override { return device_->InputHandle(); }

private:
    PtyRadioLink& link_;
    std::unique_ptr<SerialDevice> device_;
};

std::unique_ptr<ClonePort> PtyRadioLink::MakePort(const ComPortOverrides& overrides)
{
    return std::make_unique<CommClonePort>(
        std::make_unique<cmcComm>(std::make_unique<DrainingDevice>(*this), ComPortPaths(&overrides)));
}
