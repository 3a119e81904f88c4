#include "platform/PosixSerialDevice.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

SerialOpenError OpenErrorOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
    case EIO: // a serial driver slot without a UART behind it
        return SerialOpenError::NoDevice;
    case EACCES:
    case EPERM:
        return SerialOpenError::PermissionDenied;
    case EBUSY:
    case EWOULDBLOCK:
        return SerialOpenError::Busy;
    default:
        return SerialOpenError::Other;
    }
}

// The speed constant of a baud rate; B0 (hang up) when the system has none for it.
speed_t SpeedOf(int baud)
{
    static const struct {
        int baud;
        speed_t speed;
    } speeds[] = {
        {50, B50},           {75, B75},           {110, B110},         {134, B134},
        {150, B150},         {200, B200},         {300, B300},         {600, B600},
        {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
        {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
        {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
        {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
        {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
        {3500000, B3500000}, {4000000, B4000000},
    };
    for (const auto& s : speeds)
        if (s.baud == baud)
            return s.speed;
    return B0;
}

// The character size flag; 0 for sizes termios cannot express (4 data bits).
tcflag_t SizeFlagOf(uint8_t byteSize)
{
    switch (byteSize) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    case 8:
        return CS8;
    default:
        return 0;
    }
}

} // namespace

PosixSerialDevice::~PosixSerialDevice()
{
    Close();
}

SerialOpenError PosixSerialDevice::Open(const std::string& path)
{
    if (fd_ >= 0)
        return SerialOpenError::Busy;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenErrorOf(errno);
    SerialOpenError error = SerialOpenError::None;
    if (!::isatty(fd))
        error = SerialOpenError::NotATerminal;
    // The advisory lock also keeps out a second opener with administrator rights, for whom
    // the terminal's exclusive mode does not count.
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        error = OpenErrorOf(errno);
    else if (::ioctl(fd, TIOCEXCL) != 0)
        error = OpenErrorOf(errno);
    if (error != SerialOpenError::None) {
        ::close(fd);
        return error;
    }
    fd_ = fd;
    return SerialOpenError::None;
}

void PosixSerialDevice::Close()
{
    if (fd_ < 0)
        return;
    // A pseudo-terminal keeps its modes while its other side lives: release the exclusive
    // mode so that the line can be opened again.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

bool PosixSerialDevice::Purge()
{
    return fd_ >= 0 && ::tcflush(fd_, TCIOFLUSH) == 0;
}

bool PosixSerialDevice::Configure(const SerialLineSettings& settings)
{
    const speed_t speed = SpeedOf(settings.baud);
    const tcflag_t size = SizeFlagOf(settings.byteSize);
    termios t{};
    if (fd_ < 0 || speed == B0 || size == 0 || ::tcgetattr(fd_, &t) != 0)
        return false;
    ::cfmakeraw(&t);
    t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    t.c_cflag |= size | CREAD | CLOCAL;
    if (settings.parity != 0)
        t.c_cflag |= PARENB | (settings.parity == 1 ? PARODD : 0);
    // termios knows only one or two stop bits; a UART sends one and a half for two at 5 bits.
    if (settings.stopBits != 0)
        t.c_cflag |= CSTOPB;
    if (settings.rtsControl == rtscontrol::Handshake)
        t.c_cflag |= CRTSCTS;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0 ||
        ::tcsetattr(fd_, TCSANOW, &t) != 0)
        return false;
    return SetModemLines(settings);
}

bool PosixSerialDevice::SetModemLines(const SerialLineSettings& settings)
{
    int dtr = TIOCM_DTR;
    int rts = TIOCM_RTS;
    // RTS stays raised in handshake mode until the driver takes it over; a toggling RTS has
    // no termios counterpart and is simply raised.
    const bool rtsOn = settings.rtsControl != rtscontrol::Disable;
    if (::ioctl(fd_, settings.dtr ? TIOCMBIS : TIOCMBIC, &dtr) != 0 ||
        ::ioctl(fd_, rtsOn ? TIOCMBIS : TIOCMBIC, &rts) != 0) {
        // A pseudo-terminal or a cable adapter without modem lines: nothing to set.
        return errno == ENOTTY || errno == EINVAL;
    }
    return true;
}

int PosixSerialDevice::InputQueued()
{
    int count = 0;
    return fd_ >= 0 && ::ioctl(fd_, FIONREAD, &count) == 0 ? count : -1;
}

int PosixSerialDevice::OutputQueued()
{
    int count = 0;
    return fd_ >= 0 && ::ioctl(fd_, TIOCOUTQ, &count) == 0 ? count : -1;
}

int PosixSerialDevice::Read(uint8_t* bytes, int count)
{
    if (fd_ < 0 || count <= 0)
        return 0;
    const ssize_t n = ::read(fd_, bytes, static_cast<size_t>(count));
    return n > 0 ? static_cast<int>(n) : 0;
}

int PosixSerialDevice::Write(const uint8_t* bytes, int count, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int written = 0;
    while (fd_ >= 0 && written < count) {
        const ssize_t n = ::write(fd_, bytes + written, static_cast<size_t>(count - written));
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
    }
    return written;
}

std::unique_ptr<SerialDevice> MakeSystemSerialDevice()
{
    return std::make_unique<PosixSerialDevice>();
}
