/*
 * Drives the clone driver through whole information, read and write operations against a simulated
 * radio on a fake port, advancing a manual clock instead of real time. The fixture builds the port
 * over the radio and hands the port to the driver, keeping a pointer to inspect it. Every Run
 * helper first applies a fresh setup for its operation, then starts it with a completion that
 * records an outcome. It then ticks the clock until the driver is idle. Tests vary the link's echo
 * and speed, inject radio and port faults, and watch the driver's state, the bytes sent and their
 * timing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clone/CloneDriverSetup.h"
#include "clone/imcCloneDrv.h"
#include "support/CloneRig.h"

namespace {

constexpr int Model = 0x5064;
const AddressRange WholeRadio[] = {{0x0000, 0x7D7F}};
// Writes start at 0x200, so the full-write tests never touch the addresses below it.
const AddressRange WriteRange[] = {{0x0200, 0x7D7F}};

// The driver set up as the clone manager does, against a test radio.
class CloneDriver : public ::testing::Test {
protected:
    // Members initialize in declaration order (time, radio, port, driver), so the radio exists
    // before the port wraps it and the port exists before the driver takes it. The driver owns the
    // port through the unique_ptr, and port stays a borrowed pointer that is valid while driver
    // lives.
    CloneDriver() : port(new FakeClonePort(radio)), driver(std::unique_ptr<ClonePort>(port))
    {
        radio.FillPattern(0x5A);
        driver.SetModel(Model, 0);
        driver.SetImageSize(cmcEeprom::ImageSize);
        // A first setup, so the driver is configured even before a test calls Prepare or a Run
        // helper.
        Prepare(false, false);
    }

    void Prepare(bool highSpeed, bool write, std::optional<std::string> password = std::nullopt,
                 int portNumber = 1)
    {
        // Each call replaces the whole setup, so the speed, direction and password of the previous
        // operation do not carry over.
        PrepareCloneDriver(driver, portNumber,
                           BuildCloneSetup(Model, highSpeed, write, password));
        // Turned on again after every setup, so each operation probes for echo anew.
        driver.SetEchoProbe(true);
        // The write timeouts are applied only for writes; the per-state timeout checks for the
        // write cases rely on this.
        if (write)
            PrepareCloneWriteTimeouts(driver);
    }

    cmcCloneDrv::Completion Record()
    {
        // Captures the result and whether the port was still open at the moment of completion, so
        // tests can check the port was closed before the report.
        return [this](dst_CDrv_Result& result) {
            outcomes.push_back(CopyOutcome(result, port->IsOpen()));
        };
    }

    void Run()
    {
        // Ticks the manual clock while the driver reports busy; the assertion catches a run that
        // stopped while the operation was still pending.
        RunWhile(time, [this] { return driver.IsBusy(); });
        ASSERT_FALSE(driver.IsBusy()) << "the operation never ended";
    }

    CloneOutcome RunInfo()
    {
        Prepare(false, false);
        EXPECT_TRUE(driver.StartInfo(Record()));
        Run();
        // With no completion recorded, a default outcome is returned, so a missing callback fails
        // the field checks instead of indexing an empty vector.
        return outcomes.empty() ? CloneOutcome() : outcomes.back();
    }

    CloneOutcome RunRead(AddressRanges list = WholeRadio, bool highSpeed = false)
    {
        Prepare(highSpeed, false);
        EXPECT_TRUE(driver.StartRead(list, Record()));
        Run();
        return outcomes.empty() ? CloneOutcome() : outcomes.back();
    }

    CloneOutcome RunWrite(const std::vector<uint8_t>& bytes, AddressRanges list,
                          bool highSpeed = false)
    {
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        // Only the given bytes are placed, from address 0, in a full-size image; StartWrite then
        // sends just the parts the range list names.
        image.WriteBlock(0, bytes.data(), static_cast<int32_t>(bytes.size()));
        Prepare(highSpeed, true);
        EXPECT_TRUE(driver.StartWrite(image, list, Record()));
        Run();
        return outcomes.empty() ? CloneOutcome() : outcomes.back();
    }

    // Every wait and timeout in these tests is measured against this clock, which moves only when
    // a test advances it.
    ManualTime time;
    TestRadio radio;
    FakeClonePort* port; // owned by the driver
    imcCloneDrv driver;
    // One entry per completion, in order; tests count them to show each operation completes
    // exactly once.
    std::vector<CloneOutcome> outcomes;
};

TEST_F(CloneDriver, InformationExchangeReportsTheRadioAndClosesThePort)
{
    const CloneOutcome info = RunInfo();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(info.operation, cloneop::Info);
    EXPECT_EQ(info.code, clonecode::Success);
    EXPECT_EQ(info.model, 0x5064);
    EXPECT_EQ(info.extra, 0x0002);
    EXPECT_EQ(info.payload, radio.InfoRecord());
    // The port is already closed when the completion runs.
    EXPECT_FALSE(info.portOpen);
    // The request goes out at the clone mode with 12 FE in front.
    const std::vector<std::string>& transcript = port->Transcript();
    ASSERT_GE(transcript.size(), 2u);
    // The entry before the request records the port settings applied for it: 9600 baud, no parity,
    // 8 data bits, 1 stop bit.
    EXPECT_EQ(transcript[transcript.size() - 2], "(9600,N,8,1)");
    EXPECT_TRUE(transcript.back().ends_with("FEFEFEFEFEFEFEFEFEFEFEFE" "FEFEEEEFE050640000FD"))
        << transcript.back();
    EXPECT_EQ(port->RtsControl(), 1);
}

struct LinkCase {
    const char* name;
    bool echo;
    bool highSpeed;
};

class CloneDriverLink : public CloneDriver, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(CloneDriverLink, ReadDeliversTheRadioMemory)
{
    // Echo is set only on the radio; the driver has to find it through its own probe, which is
    // checked below.
    radio.SetEcho(GetParam().echo);
    const CloneOutcome read = RunRead(WholeRadio, GetParam().highSpeed);
    EXPECT_EQ(read.code, clonecode::Success);
    ASSERT_EQ(read.image.size(), static_cast<size_t>(cmcEeprom::ImageSize));
    EXPECT_TRUE(std::equal(radio.Memory().begin(), radio.Memory().end(), read.image.begin()));
    // The image is ImageSize long, but the radio holds only MemorySize bytes, and the rest of the
    // image must come back as zero.
    EXPECT_TRUE(std::all_of(read.image.begin() + TestRadio::MemorySize, read.image.end(),
                            [](uint8_t b) { return b == 0; }));
    // Transferred counts data bytes only, here the whole radio memory.
    EXPECT_EQ(driver.Transferred(), TestRadio::MemorySize);
    EXPECT_EQ(driver.GetEcho(), GetParam().echo);
    EXPECT_EQ(radio.Baud(), GetParam().highSpeed ? TestRadio::HighSpeed : TestRadio::LowSpeed);
}

TEST_P(CloneDriverLink, WriteLeavesTheRadioHoldingExactlyTheWrittenRanges)
{
    radio.SetEcho(GetParam().echo);
    const std::vector<uint8_t> before = radio.Memory();
    const std::vector<uint8_t> bytes = ImagePattern(TestRadio::MemorySize, 0x21);
    // The middle pair starts and ends off a 16-byte boundary: 0x1005 to 0x1234 inclusive is 0x230
    // bytes.
    const AddressRange pairs[] = {{0x0200, 0x02FF}, {0x1005, 0x1234}, {0x7D00, 0x7D7F}};
    const CloneOutcome write = RunWrite(bytes, pairs, GetParam().highSpeed);
    EXPECT_EQ(write.code, clonecode::Success);
    // Every address is checked. Inside a pair the radio is flagged as written and holds the
    // pattern; outside a pair it keeps its earlier byte.
    for (int a = 0; a < TestRadio::MemorySize; ++a) {
        const bool inside = (a >= 0x200 && a <= 0x2FF) || (a >= 0x1005 && a <= 0x1234) ||
                            a >= 0x7D00;
        ASSERT_EQ(radio.Written()[a], inside) << a;
        ASSERT_EQ(radio.Memory()[a], inside ? bytes[a] : before[a]) << a;
    }
    // 0x100 + 0x230 + 0x80 = 0x3B0 data bytes, only what the pairs name.
    EXPECT_EQ(driver.Transferred(), 0x100 + 0x230 + 0x80);
}

// Every combination of echo and speed, each named after its case so a failure shows which link it
// was.
INSTANTIATE_TEST_SUITE_P(Links, CloneDriverLink,
                         ::testing::Values(LinkCase{"PlainLowSpeed", false, false},
                                           LinkCase{"PlainHighSpeed", false, true},
                                           LinkCase{"EchoLowSpeed", true, false},
                                           LinkCase{"EchoHighSpeed", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloneDriver, FullWriteAtLowSpeedKeepsTheLineBusyAndCompletes)
{
    // At 9600 baud the line holds blocks back; every one of them still goes out, followed by
    // the end frame.
    const std::vector<uint8_t> bytes = ImagePattern(TestRadio::MemorySize, 0x33);
    // 0x200 is a multiple of 16 and the range ends at 0x7D7F, so the write is (0x7D80 - 0x200) /
    // 16 = 1976 full blocks.
    const CloneOutcome write = RunWrite(bytes, WriteRange);
    EXPECT_EQ(write.code, clonecode::Success);
    EXPECT_TRUE(std::equal(bytes.begin() + 0x200, bytes.end(), radio.Memory().begin() + 0x200));
    EXPECT_EQ(SentBlocks(port->Sent()).size(), (0x7D80u - 0x200u) / 16u);
}

TEST_F(CloneDriver, ReadBackFindsAByteTheRadioStoredWrongly)
{
    // The radio accepts the write but stores one byte wrongly, so the write itself still reports
    // success.
    radio.SetFault(TestRadio::Fault::CorruptStoredByte);
    const std::vector<uint8_t> bytes = ImagePattern(TestRadio::MemorySize, 0x44);
    EXPECT_EQ(RunWrite(bytes, WriteRange).code, clonecode::Success);
    const CloneOutcome read = RunRead();
    ASSERT_EQ(read.code, clonecode::Success);
    std::vector<int> differing;
    for (int a = 0x200; a < TestRadio::MemorySize; ++a) {
        if (read.image[a] != bytes[a])
            differing.push_back(a);
    }
    // Only 0x200, the first address written, differs between the written pattern and what the read
    // returns.
    EXPECT_EQ(differing, std::vector<int>{0x200});
}

struct FaultCase {
    const char* name;
    TestRadio::Fault fault;
    // The cloneop value that chooses which Run helper the case uses.
    int operation;
    bool echo;
    // The expected completion code. For reads, 8 and 9 match CheckCoverage's verdicts for missing
    // and extra addresses.
    int code;
};

class CloneDriverFault : public CloneDriver, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CloneDriverFault, EndsWithItsCodeAndLeavesTheDriverUsable)
{
    const FaultCase& c = GetParam();
    radio.SetFault(c.fault);
    radio.SetEcho(c.echo);
    CloneOutcome outcome;
    if (c.operation == cloneop::Info)
        outcome = RunInfo();
    else if (c.operation == cloneop::Read)
        outcome = RunRead();
    else
        outcome = RunWrite(ImagePattern(TestRadio::MemorySize, 1), WriteRange);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcome.code, c.code);
    // After any failure the port is closed, both at completion and afterwards.
    EXPECT_FALSE(outcome.portOpen);
    EXPECT_FALSE(port->IsOpen());

    // A clean info run after clearing the fault shows the failure left no state behind. The count
    // of two shows the failed operation did not complete a second time.
    radio.SetFault(TestRadio::Fault::None);
    EXPECT_EQ(RunInfo().code, clonecode::Success);
    EXPECT_EQ(outcomes.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CloneDriverFault,
    ::testing::Values(
        FaultCase{"InfoNoAnswer", TestRadio::Fault::NoAnswer, cloneop::Info, false, 5},
        FaultCase{"InfoGarbage", TestRadio::Fault::Garbage, cloneop::Info, false, 6},
        // Longer than a frame can be: judged as a broken reply, not cut to size and accepted.
        FaultCase{"InfoOverlong", TestRadio::Fault::OverlongInfo, cloneop::Info, false, 6},
        FaultCase{"ReadGarbage", TestRadio::Fault::Garbage, cloneop::Read, false, 6},
        FaultCase{"ReadLowerCaseHex", TestRadio::Fault::LowerCaseHex, cloneop::Read, false, 6},
        FaultCase{"ReadOddByteCount", TestRadio::Fault::OddByteCount, cloneop::Read, false, 6},
        FaultCase{"ReadBadChecksum", TestRadio::Fault::BadChecksum, cloneop::Read, false, 6},
        FaultCase{"ReadWrongEndCount", TestRadio::Fault::WrongEndCount, cloneop::Read, false, 7},
        FaultCase{"ReadMissingRange", TestRadio::Fault::MissingRange, cloneop::Read, false, 8},
        FaultCase{"ReadOutOfRangeBlock", TestRadio::Fault::OutOfRangeBlock, cloneop::Read, false,
                  9},
        FaultCase{"ReadNoAnswer", TestRadio::Fault::NoAnswer, cloneop::Read, true, 5},
        FaultCase{"WriteRefused", TestRadio::Fault::Refuse, cloneop::Write, false, 6},
        FaultCase{"WriteNoGoOn", TestRadio::Fault::NoAnswer, cloneop::Write, false, 5},
        FaultCase{"WriteBadResult", TestRadio::Fault::BadWriteResult, cloneop::Write, true, 10},
        FaultCase{"InfoEchoMismatch", TestRadio::Fault::EchoMismatch, cloneop::Info, true, 4},
        FaultCase{"WriteEchoMismatch", TestRadio::Fault::EchoMismatch, cloneop::Write, true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloneDriver, EachWaitEndsAfterTheTimeoutOfItsState)
{
    struct Case {
        const char* name;
        TestRadio::Fault fault;
        int operation;
        int echoedBytes; // -1: a plain cable
        int waitState;
        // The expected time from entering waitState until the driver starts draining; for the
        // first go-on of a write this is 5000 ms, give or take 10 ms.
        uint32_t timeoutMs;
        int code;
    };
    const Case cases[] = {
        {"information reply", TestRadio::Fault::NoAnswer, cloneop::Info, -1,
         clonestate::InfoReply, 1000, clonecode::NoResponse},
        {"read stream", TestRadio::Fault::NoAnswer, cloneop::Read, -1, clonestate::ReadStream,
         1000, clonecode::NoResponse},
        {"first go-on of a write", TestRadio::Fault::NoAnswer, cloneop::Write, -1,
         clonestate::FirstGoOn, 5000, clonecode::NoResponse},
        {"write result", TestRadio::Fault::NoWriteResult, cloneop::Write, -1,
         clonestate::WriteReply, 2000, clonecode::NoResponse},
        // The probe's four bytes come back, nothing after them: the bytes sent are still out.
        {"echo that stops coming", TestRadio::Fault::NoAnswer, cloneop::Info, 4,
         clonestate::InfoReply, 1000, clonecode::EchoError},
    };
    const AddressRange pair[] = {{0x200, 0x21F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        radio.SetFault(c.fault);
        radio.SetEcho(c.echoedBytes >= 0);
        // -1 keeps a plain cable; any other value lets only that many echoed bytes come back.
        port->EchoOnly(c.echoedBytes);
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        // The write timeouts are set only for the write cases, through Prepare.
        Prepare(false, c.operation == cloneop::Write);
        if (c.operation == cloneop::Info)
            ASSERT_TRUE(driver.StartInfo(Record()));
        else if (c.operation == cloneop::Read)
            ASSERT_TRUE(driver.StartRead(WholeRadio, Record()));
        else
            ASSERT_TRUE(driver.StartWrite(image, pair, Record()));
        std::optional<uint32_t> waitFrom;
        std::optional<uint32_t> gaveUpAt;
        // One-millisecond steps give 1 ms resolution; the loop stops as soon as the driver reaches
        // Draining, and waitFrom keeps the first millisecond it was seen in the watched state.
        while (driver.IsBusy() && !gaveUpAt) {
            time.Advance(1);
            if (driver.State() == c.waitState && !waitFrom)
                waitFrom = time.Now();
            if (driver.State() == clonestate::Draining)
                gaveUpAt = time.Now();
        }
        // Lets the draining finish, so the completion is recorded and the next case starts from an
        // idle driver.
        Run();
        ASSERT_TRUE(waitFrom && gaveUpAt);
        // Within the 10 ms of a tick.
        EXPECT_NEAR(*gaveUpAt - *waitFrom, c.timeoutMs, 10);
        EXPECT_EQ(outcomes.back().code, c.code);
    }
}

TEST_F(CloneDriver, PausesAreWaitsThatLeaveTheLoopRunning)
{
    // A wait that spins or sleeps on a stopwatch would never end: the clock moves only between
    // ticks. Another task keeps its 10 ms beat through every wait.
    std::vector<uint32_t> beats;
    cmcTaskPtr beat = cmcTask::Create();
    beat->SetCallback([&](cmcTask*) { beats.push_back(time.Now()); });
    beat->SetPeriod(10);
    const uint32_t start = time.Now();
    EXPECT_EQ(RunInfo().code, clonecode::Success);
    // Three speed changes of the script wait 300 ms each, four openings settle 100 ms each.
    EXPECT_GE(time.Now() - start, 3 * 300u + 4 * 100u);
    uint32_t longestGap = 0;
    for (size_t i = 1; i < beats.size(); ++i)
        longestGap = std::max(longestGap, beats[i] - beats[i - 1]);
    // The run takes at least 1300 ms, so a 10 ms period gives at least 130 beats.
    EXPECT_GE(beats.size(), 130u);
    // A gap of exactly 10 ms between every pair of beats means no wait held up the loop for even
    // one tick.
    EXPECT_EQ(longestGap, 10u);
}

TEST_F(CloneDriver, AGoOnIsAnsweredAsSoonAsItArrives)
{
    // The line tells the driver of each byte (the simulated one looks every millisecond), so the
    // blocks after a go-on do not wait for the next tick. After the last go-on the end of the
    // data goes at the next tick.
    const AddressRange pair[] = {{0x200, 0x5FF}};
    // 0x200 to 0x5FF is 0x400 bytes; at one go-on per 128 bytes that is 8, plus the first, 9 in
    // all.
    EXPECT_EQ(RunWrite(ImagePattern(0x600, 0x21), pair, true).code, clonecode::Success);
    const std::vector<uint32_t>& goOns = port->GoOnTimes();
    const std::vector<uint32_t>& writes = port->WriteTimes();
    ASSERT_EQ(goOns.size(), 9u); // the first, then one after every 128 bytes
    // The last go-on is left out: only the end frame follows it, at the next tick.
    for (size_t i = 0; i + 1 < goOns.size(); ++i) {
        // The write times are in order, so lower_bound finds the first write at or after the
        // go-on, which must come within 1 ms.
        const auto next = std::ranges::lower_bound(writes, goOns[i]);
        ASSERT_NE(next, writes.end());
        EXPECT_LE(*next - goOns[i], 1u) << "go-on " << i;
    }
}

TEST_F(CloneDriver, PortThatDoesNotOpenSendsNothing)
{
    // Port 1 is made to fail to open; the driver must report this without sending anything or
    // counting an open.
    port->SetMissing(1);
    EXPECT_EQ(RunInfo().code, clonecode::PortNotOpened);
    EXPECT_TRUE(port->Sent().empty());
    EXPECT_EQ(port->Opens(), 0);
    ASSERT_EQ(outcomes.size(), 1u);

    // Port 2 does open, so the same driver works again after a failed open.
    Prepare(false, false, std::nullopt, 2);
    ASSERT_TRUE(driver.StartInfo(Record()));
    Run();
    EXPECT_EQ(outcomes.back().code, clonecode::Success);
}

TEST_F(CloneDriver, PortWriteFailureEndsWithCode17)
{
    // Every write to the port fails; the operation ends with that code, once, and with the port
    // closed.
    port->FailWrites();
    EXPECT_EQ(RunInfo().code, clonecode::PortWriteFailed);
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(port->IsOpen());
}

TEST_F(CloneDriver, RangeListOutsideTheImageIsRefusedBeforeAnythingIsSent)
{
    // This second pair lies past the image and the write's pair starts below zero. Both are
    // refused before the port is touched.
    const AddressRange pastImage[] = {{0x0000, 0x7D7F}, {0xD1C0, 0xD1D1}};
    const AddressRange negative[] = {{-16, 0x0F}};
    EXPECT_EQ(RunRead(pastImage).code, clonecode::OutOfRange);
    EXPECT_EQ(RunWrite(ImagePattern(16, 0), negative).code, clonecode::OutOfRange);
    // Neither run sent a byte or reached the radio, yet each still completed once.
    EXPECT_TRUE(port->Sent().empty());
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(radio.Requests(), 0);
}

TEST_F(CloneDriver, EchoProbe)
{
    struct Case {
        const char* name;
        bool echo;
        bool halved;
        bool detected;
        int code;
    };
    // The cases run in turn on one fixture; RunInfo prepares the driver again each time, so the
    // probe runs anew for every case.
    const Case cases[] = {
        {"no echo", false, false, false, clonecode::Success},
        {"full echo", true, false, true, clonecode::Success},
        // Two of four come back in both attempts: taken as echo, which then never matches.
        {"half the echo", true, true, true, clonecode::EchoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        radio.SetEcho(c.echo);
        if (c.halved)
            port->HalveEcho();
        EXPECT_EQ(RunInfo().code, c.code);
        EXPECT_EQ(driver.GetEcho(), c.detected);
    }
}

TEST_F(CloneDriver, StartWhileBusyIsRefusedAndChangesNothing)
{
    Prepare(false, false);
    ASSERT_TRUE(driver.StartRead(WholeRadio, Record()));
    // Half a second in, the read is still running.
    time.Advance(500);
    const AddressRange other[] = {{0, 15}};
    // Both refused starts return false without replacing the running read or recording a
    // completion of their own.
    EXPECT_FALSE(driver.StartRead(other, Record()));
    EXPECT_FALSE(driver.StartInfo(Record()));
    Run();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, clonecode::Success);
    EXPECT_EQ(outcomes[0].operation, cloneop::Read);
}

TEST_F(CloneDriver, CompletionMayStartTheNextOperation)
{
    Prepare(false, false);
    // The completion prepares a high-speed read and starts it from inside the callback, so the
    // driver already counts as idle when the callback runs.
    ASSERT_TRUE(driver.StartInfo([this](dst_CDrv_Result& result) {
        outcomes.push_back(CopyOutcome(result, port->IsOpen()));
        Prepare(true, false);
        EXPECT_TRUE(driver.StartRead(WholeRadio, Record()));
    }));
    Run();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].code, clonecode::Success);
    EXPECT_EQ(outcomes[1].operation, cloneop::Read);
    EXPECT_EQ(outcomes[1].code, clonecode::Success);
    // No timer from either operation is left running once both have ended.
    EXPECT_EQ(time.RunningTimers(), 0);
}

TEST_F(CloneDriver, WriteLoopBlocksAndGoOnWaits)
{
    struct Case {
        const char* name;
        std::vector<AddressRange> list;
        std::vector<SentBlock> blocks;
        // The address just past the last block sent before each go-on wait.
        std::vector<int> waitsAfter;
    };
    // Sixteen full blocks of 16 covering 0x200 to 0x2FF.
    std::vector<SentBlock> whole;
    for (int a = 0x200; a < 0x300; a += 16)
        whole.push_back({a, 16, 0});
    // In every case a wait follows exactly the blocks that end on a multiple of 0x80: 0x280 and
    // 0x300 in the whole range, 0x180 in the last case, and none in the first case, whose blocks
    // end at 0x210 and 0x220. The first case also shows blocks cut at 16-byte boundaries: starting
    // at 0x205 gives 11 bytes to reach 0x210.
    const Case cases[] = {
        {"block boundaries, no wait", {{0x205, 0x21F}}, {{0x205, 11}, {0x210, 16}},
         {}},
        {"waits after 0x27F and 0x2FF only", {{0x200, 0x2FF}}, whole,
         {0x280, 0x300}},
        {"no wait right after moving to a pair", {{0x170, 0x17F}, {0x180, 0x183}},
         {{0x170, 16}, {0x180, 4}}, {0x180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(false, true);
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        // The port's Sent log keeps growing across cases on this fixture, so only bytes after this
        // mark belong to the current case.
        const size_t sentBefore = port->Sent().size();
        ASSERT_TRUE(driver.StartWrite(image, c.list, Record()));
        std::vector<size_t> waitMarks;
        int previous = driver.State();
        while (driver.IsBusy()) {
            time.Advance(1);
            // Notes how many bytes had been sent each time the driver enters GoOn, once per entry.
            if (driver.State() == clonestate::GoOn && previous != clonestate::GoOn)
                waitMarks.push_back(port->Sent().size());
            previous = driver.State();
        }
        EXPECT_EQ(outcomes.back().code, clonecode::Success);
        const std::vector<uint8_t> sent(port->Sent().begin() + static_cast<long>(sentBefore),
                                        port->Sent().end());
        const std::vector<SentBlock> blocks = SentBlocks(sent);
        EXPECT_EQ(blocks, c.blocks);
        // The end of the last block sent before each wait.
        std::vector<int> waitsAfter;
        for (const size_t mark : waitMarks) {
            // Walks back to the last block that had fully gone out by the mark and records the
            // address just past it.
            for (auto b = blocks.rbegin(); b != blocks.rend(); ++b) {
                if (b->end <= mark - sentBefore) {
                    waitsAfter.push_back(b->address + b->count);
                    break;
                }
            }
        }
        EXPECT_EQ(waitsAfter, c.waitsAfter);
    }
}

} // namespace
