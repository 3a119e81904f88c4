/*
 * Runs PosixSerialDevice against a pseudo-terminal pair. It covers why opening fails, that a
 * second opener is refused, the raw settings Configure writes, reads and writes that return
 * without waiting, and what a closed device answers. The fixture opens the device on the pair's
 * path in SetUp, so each of its tests starts with an open line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/PosixSerialDevice.h"
#include "support/PtyPair.h"

namespace {

using namespace std::string_literals;

// pty is declared first, so the device is destroyed before the pseudo-terminal it holds open.
class PosixSerialDeviceOnPty : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(device.Open(pty.Path()), SerialOpenError::None); }

    PtyPair pty;
    PosixSerialDevice device;
};

TEST(PosixSerialDevice, OpenTellsWhyItFailed)
{
    const struct {
        const char* name;
        std::string path;
        SerialOpenError error;
    } cases[] = {
        {"missing", "/dev/no-such-serial-line", SerialOpenError::NoDevice},
        {"missing folder", "/no/such/folder/ttyS0", SerialOpenError::NoDevice},
        {"not a terminal", "/dev/null", SerialOpenError::NotATerminal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PosixSerialDevice device;
        EXPECT_EQ(device.Open(c.path), c.error);
        EXPECT_FALSE(device.IsOpen());
    }
}

TEST_F(PosixSerialDeviceOnPty, SecondOpenerIsRefusedUntilTheFirstCloses)
{
    // While the fixture's device holds the line, a second Open gets Busy. Once the first is
    // closed, the same path opens.
    PosixSerialDevice second;
    EXPECT_EQ(second.Open(pty.Path()), SerialOpenError::Busy);
    EXPECT_FALSE(second.IsOpen());

    device.Close();
    EXPECT_EQ(second.Open(pty.Path()), SerialOpenError::None);
}

TEST_F(PosixSerialDeviceOnPty, ConfigureMakesARawLineWithoutFlowControl)
{
    // Start from a cooked terminal so that every raw setting has to be made.
    termios cooked = pty.Settings();
    // Echo, canonical input, signals, software flow control, CR translation, output processing and
    // hardware flow control are all switched on, and each check below expects them off again.
    cooked.c_lflag |= ECHO | ICANON | ISIG;
    cooked.c_iflag |= IXON | IXOFF | ICRNL;
    cooked.c_oflag |= OPOST;
    cooked.c_cflag |= CRTSCTS;
    pty.Apply(cooked);

    SerialLineSettings settings;
    settings.baud = 38400;
    // With stopBits at 1, the test expects CSTOPB, the termios flag for two stop bits. byteSize
    // keeps its default, and CS8 is expected.
    settings.stopBits = 1;
    // A pseudo-terminal has no modem lines: their settings are skipped, not a failure.
    ASSERT_TRUE(device.Configure(settings));

    const termios t = pty.Settings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B38400));
    EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B38400));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    // CREAD turns the receiver on, and CLOCAL ignores modem control lines.
    EXPECT_EQ(t.c_cflag & (CREAD | CLOCAL), static_cast<tcflag_t>(CREAD | CLOCAL));
    EXPECT_EQ(t.c_lflag & (ECHO | ICANON | ISIG), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
}

TEST_F(PosixSerialDeviceOnPty, ConfigureRefusesWhatTheLineCannotDo)
{
    // 12345 is no termios speed, and termios sizes run from CS5 to CS8, so 4 data bits is refused.
    const struct {
        const char* name;
        int baud;
        uint8_t byteSize;
    } cases[] = {
        {"no baud rate", 0, 8},
        {"unknown baud rate", 12345, 8},
        {"four data bits", 9600, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SerialLineSettings settings;
        settings.baud = c.baud;
        settings.byteSize = c.byteSize;
        EXPECT_FALSE(device.Configure(settings));
    }
}

TEST_F(PosixSerialDeviceOnPty, ReadTakesWhatHasArrivedAndNeverWaits)
{
    ASSERT_TRUE(device.Configure(SerialLineSettings{}));
    uint8_t bytes[16] = {};
    EXPECT_EQ(device.InputQueued(), 0);
    EXPECT_EQ(device.Read(bytes, sizeof bytes), 0);

    pty.Send("\xFE\xFE\x00\x11\x13\xFD"s); // flow-control bytes are data on a raw line
    // Bytes cross the pair asynchronously, so the test waits until all 6 are queued. The s literal
    // keeps the 0x00 inside the string.
    ASSERT_TRUE(WaitFor([&] { return device.InputQueued() == 6; }));
    EXPECT_EQ(device.Read(bytes, 4), 4);
    // Asking for 12 more returns just the 2 left.
    EXPECT_EQ(device.Read(bytes + 4, sizeof bytes - 4), 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 6), "\xFE\xFE\x00\x11\x13\xFD"s);
    EXPECT_EQ(device.Read(bytes, sizeof bytes), 0);
}

TEST_F(PosixSerialDeviceOnPty, WriteGivesUpWhenTheLineStaysFull)
{
    ASSERT_TRUE(device.Configure(SerialLineSettings{}));
    pty.FillTowardsTest();
    const std::string piece(8192, 'w');
    EXPECT_LT(device.Write(reinterpret_cast<const uint8_t*>(piece.data()), 8192, 0), 8192);
}

TEST(PosixSerialDevice, ClosedDeviceDoesNothing)
{
    PosixSerialDevice device;
    uint8_t byte = 0;
    EXPECT_FALSE(device.Purge());
    EXPECT_FALSE(device.Configure(SerialLineSettings{}));
    EXPECT_EQ(device.InputQueued(), -1);
    EXPECT_EQ(device.OutputQueued(), -1);
    EXPECT_EQ(device.Read(&byte, 1), 0);
    EXPECT_EQ(device.Write(&byte, 1, 0), 0);
}

} // namespace
