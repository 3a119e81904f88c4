#include "PtyRadioLink.h"

#include <chrono>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr size_t MaxPiece = 256;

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

void WriteAll(int fd, const uint8_t* bytes, size_t count)
{
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written <= 0) {
            pollfd room{fd, POLLOUT, 0};
            ::poll(&room, 1, 1);
            continue;
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
}

} // namespace

PtyRadioLink::PtyRadioLink(TestRadio& radio, bool paced) : radio_(radio), paced_(paced)
{
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    path_ = name;
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    nextSendUs_ = NowUs();
    thread_ = std::thread([this] { Serve(); });
}

PtyRadioLink::~PtyRadioLink()
{
    stop_ = true;
    thread_.join();
    ::close(master_);
    ::close(slave_);
}

int PtyRadioLink::PcBaud() const
{
    termios settings{};
    return ::tcgetattr(slave_, &settings) == 0 ? BaudOf(::cfgetospeed(&settings)) : 0;
}

// Hands the line the radio's bytes whose time has come.
void PtyRadioLink::SendDue()
{
    const double now = NowUs();
    std::vector<uint8_t> due;
    {
        std::lock_guard lock(mutex_);
        if (!radio_.HasOutput()) {
            nextSendUs_ = std::max(nextSendUs_, now);
            return;
        }
        const double byteUs = 10.0 * 1e6 / radio_.Baud();
        // A small piece at a time, so that bytes from the PC are never kept waiting long.
        while (radio_.HasOutput() && due.size() < MaxPiece && (!paced_ || nextSendUs_ <= now)) {
            due.push_back(radio_.TakeOutput());
            nextSendUs_ += byteUs;
        }
    }
    WriteAll(master_, due.data(), due.size());
    toPc_ += due.size();
}

void PtyRadioLink::Serve()
{
    uint8_t chunk[4096];
    while (!stop_) {
        pollfd input{master_, POLLIN, 0};
        ::poll(&input, 1, 1);
        const ssize_t count = ::read(master_, chunk, sizeof chunk);
        if (count > 0) {
            fromPc_ += static_cast<uint64_t>(count);
            const int baud = PcBaud();
            std::vector<uint8_t> echo;
            {
                std::lock_guard lock(mutex_);
                for (ssize_t i = 0; i < count; ++i) {
                    if (const auto back = radio_.FromPc(chunk[i], baud))
                        echo.push_back(*back);
                }
            }
            WriteAll(master_, echo.data(), echo.size());
            toPc_ += echo.size();
        }
        SendDue();
    }
}
