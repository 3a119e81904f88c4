/*
 * Tests the serial port object cmcComm against pairs of pseudo-terminals. It covers opening a line
 * from mode text, mapping port numbers to device paths, reporting why an open failed, reads that
 * never wait, and the paced queue that sends long writes in 1024-byte pieces. The fixture hands a
 * WatchedLine to cmcComm and keeps a raw pointer to it. Tests then read the pieces that were
 * written and mark bytes as delivered through ReceiveOnA, which makes the line look empty again.
 * ManualTime drives the pump's timer, so time passes only when a test calls Advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <grp.h>
#include <memory>
#include <string>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "clone/cmcComm.h"
#include "platform/DeviceHolder.h"
#include "platform/PosixSerialDevice.h"
#include "support/ManualTime.h"
#include "support/MapComPortOverrides.h"
#include "support/PtyPair.h"
#include "support/OwnProcessName.h"

namespace {

// The real terminal device, watched: records every piece handed to it, and counts the bytes
// it took as queued until the test has received them on the far side. (A pseudo-terminal's
// own output queue always reads empty, so this is what lets a test hold a piece "on the line".)
class WatchedLine final : public SerialDevice {
public:
    // One Write call as cmcComm made it: the byte count asked for and the timeout it passed,
    // recorded before any cap is applied.
    struct Piece {
        int count;
        int timeoutMs;
    };

    SerialOpenError Open(const std::string& path) override { return line_.Open(path); }
    void Close() override { line_.Close(); }
    bool IsOpen() const override { return line_.IsOpen(); }
    bool Purge() override { return line_.Purge(); }
    bool Configure(const SerialLineSettings& settings) override { return line_.Configure(settings); }
    int InputQueued() override { return line_.InputQueued(); }
    // Returns -1 when the real line cannot report, as when it is closed; otherwise the bytes taken
    // but not yet received. For example, after a 1024-byte write and a 1024-byte receive it reads
    // 0, which is what the pump waits for.
    int OutputQueued() override { return line_.OutputQueued() < 0 ? -1 : taken - delivered; }
    int Read(uint8_t* bytes, int count) override { return line_.Read(bytes, count); }
    int Write(const uint8_t* bytes, int count, int timeoutMs) override
    {
        pieces.push_back({count, timeoutMs});
        // The real line gets the smaller of the two timeouts, so with a cap of 0 a full
        // pseudo-terminal returns at once instead of blocking; taken grows only by the bytes
        // actually written.
        const int n = line_.Write(bytes, count, std::min(timeoutMs, timeoutCapMs));
        taken += n;
        return n;
    }

    std::vector<Piece> pieces;
    int taken = 0;
    int delivered = 0;
    int timeoutCapMs = INT_MAX; // lets a test give up on a full line at once

private:
    // The real device that every call is forwarded to.
    PosixSerialDevice line_;
};

// A device node the user may not open (which the tests, perhaps run with administrator
// rights, cannot arrange on a real node).
class ForbiddenLine final : public SerialDevice {
public:
    // Fails every open with PermissionDenied whatever the path; the other members report a closed,
    // unusable line.
    SerialOpenError Open(const std::string&) override { return SerialOpenError::PermissionDenied; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    bool Purge() override { return false; }
    bool Configure(const SerialLineSettings&) override { return false; }
    int InputQueued() override { return -1; }
    int OutputQueued() override { return -1; }
    int Read(uint8_t*, int) override { return 0; }
    int Write(const uint8_t*, int, int) override { return 0; }
};

// Views the string's own storage without copying, so the pointer is valid only while that string
// lives, e.g. for the full expression in Bytes(Pattern(1000)).
const uint8_t* Bytes(const std::string& text)
{
    return reinterpret_cast<const uint8_t*>(text.data());
}

// Byte i is i*7 mod 256, giving 0, 7, 14, … 252, then 3 at i=37; because 7 and 256 share no factor
// the pattern repeats only every 256 bytes, so a dropped or reordered piece shows up in the
// comparison.
std::string Pattern(size_t size)
{
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(i * 7 % 256);
    return text;
}

// Ports 5 and 6 lead to two pseudo-terminals by per-port settings; every other number leads
// into an empty device folder.
class CommOnPty : public ::testing::Test {
protected:
    // Port 8 reaches a node that is not a terminal and port 9 a path that does not exist, for the
    // failure cases; a and b are declared before overrides, so their paths already exist here.
    CommOnPty()
        : overrides({{5, a.Path()}, {6, b.Path()}, {8, "/dev/null"}, {9, "/dev/no-such-line"}})
    {
        // cmcComm takes ownership; the raw pointer stays valid as long as comm lives, and comm is
        // declared last so it is destroyed before the time and the pseudo-terminals.
        auto watched = std::make_unique<WatchedLine>();
        line = watched.get();
        comm = std::make_unique<cmcComm>(std::move(watched), Paths());
    }

    // Ports without an override fall back to this folder, e.g. port 1 becomes
    // /nonexistent/dev/ttyS0.
    ComPortPaths Paths() const { return ComPortPaths(&overrides, "/nonexistent/dev"); }

    // Receives a piece on the far side of port 5, which takes it off the watched queue.
    std::string ReceiveOnA(size_t count)
    {
        const std::string bytes = a.Receive(count);
        // Raising delivered lowers WatchedLine::OutputQueued by the same amount, which lets the
        // pump send its next piece.
        line->delivered += static_cast<int>(bytes.size());
        return bytes;
    }

    ManualTime time;
    PtyPair a;
    PtyPair b;
    MapComPortOverrides overrides;
    WatchedLine* line = nullptr;
    std::unique_ptr<cmcComm> comm;
};

TEST_F(CommOnPty, OpenSetsTheLineFromTheModeText)
{
    const struct {
        const char* mode;
        speed_t speed;
        bool twoStopBits;
    } cases[] = {
        {"9600,N,8,1", B9600, false},
        {"38400,N,8,1", B38400, false},
        {"38400,N,8,1.5", B38400, true},
        {"9600,N,9,1", B9600, false},
        {"9600,n,8,2", B9600, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(comm->Open(5, c.mode));
        const termios t = a.Settings();
        EXPECT_EQ(cfgetospeed(&t), c.speed);
        EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);
        // Closing is needed because Open on an already open port fails.
        comm->Close();
    }
}

TEST_F(CommOnPty, APortNumberWithASettingReachesThatDevice)
{
    ASSERT_TRUE(comm->Open(6, "9600,N,8,1"));
    comm->Write(Bytes("\xFE\xFE\xEE\xEF"), 4);
    // Only b receives the bytes; nothing leaks onto a.
    EXPECT_EQ(b.Receive(4), "\xFE\xFE\xEE\xEF");
    EXPECT_EQ(a.ReceiveAvailable(), "");

    b.Send("\xFB");
    uint8_t byte = 0;
    // Read never waits, so the test polls until the byte sent from b has crossed.
    ASSERT_TRUE(WaitFor([&] { return comm->Read(&byte, 1) == 1; }));
    EXPECT_EQ(byte, 0xFB);
}

TEST_F(CommOnPty, OpenOnAnOpenPortFailsAndLeavesItAlone)
{
    ASSERT_TRUE(comm->Open(5, "9600,N,8,1"));
    EXPECT_FALSE(comm->Open(6, "38400,N,8,1"));
    EXPECT_TRUE(comm->IsOpen());
    EXPECT_EQ(comm->Port(), 5);
    const termios t = a.Settings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
    comm->Write(Bytes("ok"), 2);
    EXPECT_EQ(ReceiveOnA(2), "ok");
}

TEST_F(CommOnPty, ASecondPortObjectIsRefusedWhileTheFirstHoldsTheLine)
{
    cmcComm other(MakeSystemSerialDevice(), Paths());
    ASSERT_TRUE(comm->Open(5, "9600,N,8,1"));
    EXPECT_FALSE(other.Open(5, "9600,N,8,1"));
    EXPECT_EQ(other.LastOpenFailure().reason, SerialOpenError::Busy);
    EXPECT_EQ(other.LastOpenFailure().path, a.Path());
    // The holder is this test itself, found by its descriptor on the line.
    ASSERT_TRUE(other.LastOpenFailure().holder.has_value());
    EXPECT_EQ(other.LastOpenFailure().holder->pid, ::getpid());
    EXPECT_EQ(other.LastOpenFailure().holder->name, OwnProcessName());

    comm->Close();
    EXPECT_TRUE(other.Open(5, "9600,N,8,1"));
}

// Both lookups run before the ASSERTs, so close and unlink always happen even if an assertion
// stops the test.
TEST(FindDeviceHolder, NamesOnlyAProcessWithTheFileOpen)
{
    EXPECT_FALSE(FindDeviceHolder("/nonexistent/dev/ttyS0").has_value());
    EXPECT_FALSE(FindDeviceHolder("").has_value());
    char name[] = "/tmp/holderXXXXXX";
    const int fd = ::mkstemp(name);
    ASSERT_GE(fd, 0);
    const std::optional<DeviceHolder> held = FindDeviceHolder(name);
    ::close(fd);
    const std::optional<DeviceHolder> free = FindDeviceHolder(name);
    ::unlink(name);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->pid, ::getpid());
    EXPECT_FALSE(free.has_value());
}

// Out-of-range numbers yield no path at all; in-range ones report the path that was tried.
TEST_F(CommOnPty, AFailedOpenSaysWhyAndHoldsNothing)
{
    const struct {
        const char* name;
        int port;
        const char* mode;
        SerialOpenError reason;
        std::string path;
    } cases[] = {
        {"number below the range", 0, "9600,N,8,1", SerialOpenError::NoDevice, ""},
        {"number above the range", 257, "9600,N,8,1", SerialOpenError::NoDevice, ""},
        {"no device at the built-in path", 1, "9600,N,8,1", SerialOpenError::NoDevice,
         "/nonexistent/dev/ttyS0"},
        {"setting names a missing device", 9, "9600,N,8,1", SerialOpenError::NoDevice,
         "/dev/no-such-line"},
        {"not a serial line", 8, "9600,N,8,1", SerialOpenError::NotATerminal, "/dev/null"},
        {"no baud rate", 5, "fast,N,8,1", SerialOpenError::BadSettings, a.Path()},
        {"four data bits", 5, "9600,N,4,1", SerialOpenError::BadSettings, a.Path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(comm->Open(c.port, c.mode));
        EXPECT_FALSE(comm->IsOpen());
        EXPECT_EQ(comm->LastOpenFailure().reason, c.reason);
        EXPECT_EQ(comm->LastOpenFailure().path, c.path);
    }
    // Nothing stayed locked: the line opens at once.
    EXPECT_TRUE(comm->Open(5, "9600,N,8,1"));
    EXPECT_EQ(comm->LastOpenFailure().reason, SerialOpenError::None);
}

TEST(cmcComm, APermissionFailureNamesTheGroupThatOwnsTheDevice)
{
    ManualTime time;
    const MapComPortOverrides overrides({{3, "/dev/null"}});
    cmcComm comm(std::make_unique<ForbiddenLine>(), ComPortPaths(&overrides));
    EXPECT_FALSE(comm.Open(3, "9600,N,8,1"));
    EXPECT_EQ(comm.LastOpenFailure().reason, SerialOpenError::PermissionDenied);
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    const group* owner = ::getgrgid(info.st_gid);
    ASSERT_NE(owner, nullptr);
    // The expected group is the owner of /dev/null, the path the override gives for port 3, looked
    // up with stat and getgrgid.
    EXPECT_EQ(comm.LastOpenFailure().group, owner->gr_name);
}

TEST_F(CommOnPty, ReadTakesWhatHasArrivedAndNeverWaits)
{
    ASSERT_TRUE(comm->Open(5, "9600,N,8,1"));
    uint8_t bytes[8] = {};
    EXPECT_EQ(comm->Read(bytes, sizeof bytes), 0);

    // The bytes include 0x11, 0x13, a zero byte and a carriage return, and all must arrive
    // unchanged.
    const std::string sent("\x11\x13\xFE\x00\xFD\x0D", 6);
    a.Send(sent);
    std::string got;
    ASSERT_TRUE(WaitFor([&] {
        const int n = comm->Read(bytes, 4);
        EXPECT_LE(n, 4);
        got.append(reinterpret_cast<char*>(bytes), static_cast<size_t>(n));
        return got.size() >= sent.size();
    }));
    EXPECT_EQ(got, sent);
    // Asking for zero bytes returns 0.
    EXPECT_EQ(comm->Read(bytes, 0), 0);
}

TEST_F(CommOnPty, ALongWriteGoesOutInPiecesEachAfterTheLastLeftTheLine)
{
    ASSERT_TRUE(comm->Open(5, "38400,N,8,1"));
    const std::string message = Pattern(3000);
    comm->Write(Bytes(message), 3000);
    ASSERT_EQ(line->pieces.size(), 1u);
    EXPECT_EQ(line->pieces[0].count, 1024);
    // Backlog counts every byte not yet off the line, including the piece already written, so it
    // starts at 3000.
    EXPECT_EQ(comm->Backlog(), 3000);

    // While the piece is still on the line, the pump only looks every 10 ms.
    time.Advance(50);
    EXPECT_EQ(line->pieces.size(), 1u);

    std::string received = ReceiveOnA(1024);
    // 3000 - 1024 = 1976 once the first piece has been received.
    EXPECT_EQ(comm->Backlog(), 1976);
    time.Advance(10);
    ASSERT_EQ(line->pieces.size(), 2u);
    EXPECT_EQ(line->pieces[1].count, 1024);

    time.Advance(30);
    EXPECT_EQ(line->pieces.size(), 2u);
    received += ReceiveOnA(1024);
    time.Advance(10);
    ASSERT_EQ(line->pieces.size(), 3u);
    // The last piece is 3000 - 2 * 1024 = 952.
    EXPECT_EQ(line->pieces[2].count, 952);
    EXPECT_EQ(comm->Backlog(), 952);
    // The pump stops once nothing is left to queue, even though the last 952 bytes are still on
    // the line.
    EXPECT_EQ(time.RunningTimers(), 0); // the queue is empty: the pump has stopped

    received += ReceiveOnA(952);
    EXPECT_EQ(received, message);
    EXPECT_EQ(comm->Backlog(), 0);
    EXPECT_FALSE(comm->WriteFailed());
}

TEST_F(CommOnPty, EachPieceMayTakeThreeSecondsPlusTheBaudRateTimePerByte)
{
    const struct {
        const char* mode;
        int timeoutMs;
    } cases[] = {
        {"38400,N,8,1", 3000 + 2 * 1000},
        {"9600,N,8,1", 3000 + 10 * 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(comm->Open(5, c.mode));
        // Clears the previous case's pieces so that index 0 is this case's write.
        line->pieces.clear();
        comm->Write(Bytes(Pattern(1000)), 1000);
        ASSERT_EQ(line->pieces.size(), 1u);
        EXPECT_EQ(line->pieces[0].timeoutMs, c.timeoutMs);
        // Draining the far side leaves delivered equal to taken, so the next case starts with an
        // empty line.
        ReceiveOnA(1000);
        comm->Close();
    }
}

TEST_F(CommOnPty, AWriteTheLineDoesNotTakeSetsTheFailureUntilClose)
{
    ASSERT_TRUE(comm->Open(5, "9600,N,8,1"));
    // Fills the pseudo-terminal so the line cannot take more bytes; the zero cap then makes the
    // piece's write return at once.
    a.FillTowardsTest();
    line->timeoutCapMs = 0;
    comm->Write(Bytes(Pattern(2000)), 2000);
    EXPECT_TRUE(comm->WriteFailed());
    EXPECT_GE(comm->Backlog(), 2000); // the queue keeps its bytes
    time.Advance(100);
    EXPECT_EQ(line->pieces.size(), 1u); // and the pump has given up

    comm->Close();
    // Close clears both the failure flag and the kept bytes.
    EXPECT_FALSE(comm->WriteFailed());
    EXPECT_EQ(comm->Backlog(), 0);
}

TEST_F(CommOnPty, RtsHandshakeIsAppliedAtOnceOrAtTheNextOpen)
{
    // Set while closed, the handshake is stored and applied by the next Open; set while open, it
    // changes the line at once.
    EXPECT_TRUE(comm->SetRtsControl(rtscontrol::Handshake));
    ASSERT_TRUE(comm->Open(5, "9600,N,8,1"));
    EXPECT_NE(a.Settings().c_cflag & CRTSCTS, 0u);

    EXPECT_TRUE(comm->SetRtsControl(rtscontrol::Enable));
    EXPECT_EQ(a.Settings().c_cflag & CRTSCTS, 0u);
    // Values outside the accepted range are refused.
    EXPECT_FALSE(comm->SetRtsControl(4));
    EXPECT_FALSE(comm->SetRtsControl(-1));
}

TEST_F(CommOnPty, CloseDropsWhatWaitsAndStopsThePump)
{
    ASSERT_TRUE(comm->Open(5, "9600,N,8,1"));
    comm->Write(Bytes(Pattern(3000)), 3000);
    comm->Close();
    EXPECT_EQ(comm->Backlog(), 0);
    EXPECT_EQ(time.RunningTimers(), 0);

    // A closed port reads and sends nothing.
    uint8_t byte = 0;
    comm->Write(&byte, 1);
    EXPECT_EQ(comm->Backlog(), 0);
    EXPECT_EQ(comm->Read(&byte, 1), 0);
    // The only piece is the first one from the 3000-byte write; nothing written after Close
    // reaches the device.
    EXPECT_EQ(line->pieces.size(), 1u);
}

} // namespace
