/*
 * Drives a pseudo-terminal pair from the test's side. The constructor opens it, makes both ends
 * non-blocking and sets the terminal side to raw mode. The test then writes with Send and reads
 * with Receive or ReceiveAvailable through the master end, each waiting at most five seconds or a
 * 50 ms settling time. Settings and Apply work on the terminal side's attributes, and WaitFor
 * gives any condition the same five-second grace.
 */
#include "support/PtyPair.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

namespace {
constexpr int ArrivalLimitMs = 5000;
constexpr int SettleMs = 50;
} // namespace

PtyPair::PtyPair()
{
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    path_ = name;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(slave_, F_SETFL, ::fcntl(slave_, F_GETFL) | O_NONBLOCK);
    // Raw mode lets every byte cross unchanged, with no echo, line editing or character
    // translation.
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
}

PtyPair::~PtyPair()
{
    ::close(slave_);
    ::close(master_);
}

void PtyPair::Send(const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        pollfd p{master_, POLLOUT, 0};
        // A zero write, EAGAIN or EINTR waits up to five seconds for room; any other error, or no
        // room in that time, throws.
        if ((n < 0 && errno != EAGAIN && errno != EINTR) || ::poll(&p, 1, ArrivalLimitMs) <= 0)
            throw std::runtime_error("pty write failed");
    }
}

std::string PtyPair::Receive(size_t count)
{
    std::string bytes;
    char chunk[4096];
    while (bytes.size() < count) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, ArrivalLimitMs) <= 0)
            break;
        // Each read is capped at what is still missing, so the result never holds more than count
        // bytes.
        const ssize_t n = ::read(master_, chunk, std::min(sizeof chunk, count - bytes.size()));
        if (n > 0)
            bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
}

std::string PtyPair::ReceiveAvailable()
{
    std::string bytes;
    char chunk[4096];
    pollfd p{master_, POLLIN, 0};
    // Keeps reading while data arrives within 50 ms of the last read, so a steady stream is taken
    // whole and the first quiet gap ends it.
    while (::poll(&p, 1, SettleMs) > 0) {
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
}

termios PtyPair::Settings() const
{
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
}

void PtyPair::Apply(const termios& settings)
{
    ::tcsetattr(slave_, TCSANOW, &settings);
}

void PtyPair::FillTowardsTest()
{
    // Room comes free in steps while the kernel moves earlier bytes along: the pair counts as
    // full only after several refusals in a row.
    const std::string block(4096, 'f');
    // Four refusals 25 ms apart mean at least 100 ms without room before the pair counts as full.
    for (int refused = 0; refused < 4;) {
        if (::write(slave_, block.data(), block.size()) > 0) {
            refused = 0;
        } else {
            ++refused;
            ::usleep(SettleMs * 1000 / 2);
        }
    }
}

bool WaitFor(const std::function<bool()>& condition)
{
    // Checks about once a millisecond for 5000 tries, then once more so a condition met at the
    // very end still counts.
    for (int waited = 0; waited < ArrivalLimitMs; ++waited) {
        if (condition())
            return true;
        ::usleep(1000);
    }
    return condition();
}
