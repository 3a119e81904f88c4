/*
 * Drives indCloneMan against a simulated radio on a fake port under a manual clock. It checks the
 * exact bytes and speed changes on the wire, the completion callbacks and hooks, the windows the
 * manager disables and restores, and the messages it shows. The fixture's port factory hands out
 * FakeClonePort objects wired to one TestRadio and remembers the first one. Each test starts an
 * operation, then Run advances the clock until the manager is idle. Standalone tests check how
 * CloneErrorText builds its text from language lines, and the progress-bar arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "clone/CloneErrorText.h"
#include "clone/CloneProgress.h"
#include "clone/indCloneMan.h"
#include "core/EnvironCloneLink.h"
#include "support/CloneRig.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

constexpr int Model = 0x5064;
// Ranges are inclusive, so this one covers 0x7D80 bytes; the write test expects 0x7D80 - 0x200 for
// 0x0200 to 0x7D7F.
const AddressRange WholeRadio[] = {{0x0000, 0x7D7F}};

// Records each window call in a field, so tests can check what was disabled, shown, focused and
// repainted.
class RecordingWindows final : public CloneWindows {
public:
    void SetMainWindowEnabled(bool enabled) override { mainEnabled = enabled; }
    void SetToolWindowEnabled(bool enabled) override { toolEnabled = enabled; }
    void FocusMainWindow() override { ++focused; }
    void ShowProgress() override { progressShown = true; ++progressOpened; }
    void RepaintProgress() override { ++repaints; }
    void CloseProgress() override { progressShown = false; }

    bool mainEnabled = true;
    bool toolEnabled = true;
    bool progressShown = false;
    int progressOpened = 0;
    int focused = 0;
    int repaints = 0;
};

// Hex text of count FE bytes, written the way the transcript prints sent bytes.
std::string Fe(int count)
{
    std::string hex;
    for (int i = 0; i < count; ++i)
        hex += "FE";
    return hex;
}

// The two speed frames differ only in the two bytes before FD, and the read and write direction
// frames differ only in their last byte before FD.
const std::string SpeedFrame9600 = Fe(20) + "EEEFE850640000013237FD";
const std::string SpeedFrame38400 = Fe(20) + "EEEFE850640000013039FD";
const std::string DirectionRead = "FEFEEEEFE850640000553030FD";
const std::string DirectionWrite = "FEFEEEEFE850640000553031FD";
const std::string Probe = "FEFEFEFE";

// The head line of a code and the check lines, joined as the manager shows them.
std::string Expected(int code, std::vector<int> checks)
{
    // With no checks the text ends in the blank line, which is what code 16 expects.
    std::string text = Globals::Lang().Line("GI_Mess_CloneErr_Head", code) + "\n\n";
    for (size_t i = 0; i < checks.size(); ++i)
        text += (i ? "\n" : "") + Globals::Lang().Line("GI_Mess_CloneErr_Check", checks[i]);
    return text;
}

class CloneManager : public ::testing::Test {
protected:
    // This mem-initializer takes precedence over manager's default member initializer, so these
    // tests never use the system port or the environment settings. The lambdas capture this and
    // use port, radio and settings, which are declared before manager and so are already built.
    CloneManager()
        : manager(
              [this] {
                  auto made = std::make_unique<FakeClonePort>(radio);
                  // Later ports are still created but not kept, so Transcript() and Sent() always
                  // refer to the first port.
                  if (!port)
                      port = made.get(); // the first port is the clone driver's
                  return made;
              },
              [this] { return settings; })
    {
        radio.FillPattern(0x3C);
        settings.highSpeed = false;
        manager.SetWindows(&windows);
        manager.SetModel(Model, 0);
        manager.SetImageSize(cmcEeprom::ImageSize);
        // These hooks only count calls; the hook test replaces them case by case.
        manager.SetInfoHook([this](dst_CDrv_Result&) { ++infoHooks; });
        manager.SetReadHook([this](dst_CDrv_Result&) { ++readHooks; });
    }

    indCloneMan::Callback Record()
    {
        // Copies the result together with whether the port was still open, and notes how many
        // messages had been shown by then, which lets a test prove that an error message came
        // before the callback.
        return [this](dst_CDrv_Result& result) {
            outcomes.push_back(CopyOutcome(result, port->IsOpen()));
            messagesAtCompletion.push_back(messages.shown.size());
        };
    }

    void Run()
    {
        // Advances the manual clock while the manager is busy, then requires it to be idle.
        RunWhile(time, [this] { return manager.IsBusy(); });
        ASSERT_FALSE(manager.IsBusy());
    }

    ManualTime time;
    ScopedLanguage language;
    MessageCapture messages;
    TestRadio radio;
    FakeClonePort* port = nullptr;
    CloneLinkSettings settings;
    RecordingWindows windows;
    indCloneMan manager{MakeSystemClonePort, SettingsFromEnviron};
    std::vector<CloneOutcome> outcomes;
    std::vector<size_t> messagesAtCompletion;
    int infoHooks = 0;
    int readHooks = 0;
};

TEST_F(CloneManager, InformationScriptOnTheWireIgnoresSpeedAndPassword)
{
    // Whatever the settings, an information exchange runs at 9600 without the password.
    settings.highSpeed = true;
    settings.password = "ABCD";
    // An information exchange neither sends nor consumes the pending password, as the check after
    // the run shows.
    manager.SetPasswordPending();
    ASSERT_TRUE(manager.Info(Record()));
    EXPECT_FALSE(windows.mainEnabled);
    EXPECT_FALSE(windows.progressShown);
    Run();
    // Parenthesised entries are speed changes. The speed frame goes out at 38400 before the port
    // drops to 9600, the direction frame follows, the pair repeats, and the exchange ends with the
    // probe, a run of FE and the request frame.
    EXPECT_EQ(port->Transcript(),
              (std::vector<std::string>{"(38400,N,8,1)", SpeedFrame9600, "(9600,N,8,1)",
                                        DirectionRead, "(38400,N,8,1)", SpeedFrame9600,
                                        "(9600,N,8,1)",
                                        Probe + Fe(12) + "FEFEEEEFE050640000FD"}));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, clonecode::Success);
    EXPECT_EQ(infoHooks, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(manager.IsPasswordPending());
    // No progress window opens for an information exchange, although the main window is disabled
    // while it runs.
    EXPECT_EQ(windows.progressOpened, 0);
    EXPECT_TRUE(windows.mainEnabled);
}

TEST_F(CloneManager, ReadAtHighSpeedWithPendingPassword)
{
    settings.highSpeed = true;
    // 0x41 + 0x42 + 0x43 + 0x44 = 0x10A, and its low byte 0x0A gives S = 0x100 - 0x0A = 0xF6.
    settings.password = "ABCD"; // codes add up to 0x10A: N = 04, S = F6
    radio.SetPassword("ABCD");
    manager.SetPasswordPending();
    ASSERT_TRUE(manager.Read(WholeRadio, Record()));
    // The pending flag is cleared as soon as the read starts, before any byte is sent.
    EXPECT_FALSE(manager.IsPasswordPending());
    Run();
    // The password frame goes out in the same write as the read direction frame, and the 38400
    // speed frame is sent at 9600 before the port switches.
    EXPECT_EQ(port->Transcript(),
              (std::vector<std::string>{
                  "(38400,N,8,1)", SpeedFrame9600, "(9600,N,8,1)",
                  "FEFEEEEFE85064000099" "04F6" "41424344" "FD" + DirectionRead, "(9600,N,8,1)",
                  SpeedFrame38400, "(38400,N,8,1)", Probe + Fe(48) + "FEFEEEEFE250640000FD"}));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, clonecode::Success);
    EXPECT_EQ(readHooks, 1);
    EXPECT_TRUE(std::equal(radio.Memory().begin(), radio.Memory().end(),
                           outcomes[0].image.begin()));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CloneManager, PasswordIsConsumedByAFailedRead)
{
    settings.password = "WRONG";
    radio.SetPassword("ABCD");
    manager.SetPasswordPending();
    ASSERT_TRUE(manager.Read(WholeRadio, Record()));
    Run();
    ASSERT_EQ(outcomes.size(), 1u);
    // With a wrong password the radio stays silent, so the code is NoResponse rather than a code
    // of its own.
    EXPECT_EQ(outcomes[0].code, clonecode::NoResponse);
    // The radio's silence after the password says that the password was wrong.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, Globals::Lang().Body("GI_Mess_CloneErr_Password"));
    EXPECT_EQ(messages.shown[0].flags, static_cast<unsigned>(mb::IconStop));
    EXPECT_EQ(messages.shown[0].caption, Globals::Lang().Line("GI_Sys_AppTitle", 0));
    // The password message had already been shown when the completion callback ran.
    EXPECT_EQ(messagesAtCompletion[0], 1u);

    const size_t before = port->Transcript().size();
    ASSERT_TRUE(manager.Read(WholeRadio, Record()));
    Run();
    // The second read sends no password frame, even though settings.password is still set.
    for (size_t i = before; i < port->Transcript().size(); ++i)
        EXPECT_EQ(port->Transcript()[i].find("E85064000099"), std::string::npos);
}

TEST_F(CloneManager, WindowsDuringAndAfterATransfer)
{
    const std::vector<uint8_t> bytes = ImagePattern(TestRadio::MemorySize, 9);
    cmcEeprom image;
    image.Resize(cmcEeprom::ImageSize);
    image.WriteBlock(0, bytes.data(), TestRadio::MemorySize);
    const AddressRange range[] = {{0x0200, 0x7D7F}};
    ASSERT_TRUE(manager.Write(image, range, Record()));
    EXPECT_FALSE(windows.mainEnabled);
    EXPECT_FALSE(windows.toolEnabled);
    EXPECT_TRUE(windows.progressShown);
    // The total is known as soon as the write starts and covers the whole inclusive range.
    EXPECT_EQ(manager.TotalBytes(), 0x7D80 - 0x200);
    // Refused while busy, without a message or a second completion.
    EXPECT_FALSE(manager.Info(Record()));
    EXPECT_FALSE(manager.Read(WholeRadio, Record()));
    EXPECT_FALSE(manager.Write(image, range, Record()));
    Run();
    EXPECT_TRUE(windows.mainEnabled);
    EXPECT_TRUE(windows.toolEnabled);
    EXPECT_FALSE(windows.progressShown);
    EXPECT_EQ(windows.focused, 1);
    EXPECT_GT(windows.repaints, 0);
    EXPECT_EQ(manager.Transferred(), 0x7D80 - 0x200);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, clonecode::Success);
    EXPECT_TRUE(messages.shown.empty());
    // Only the range that was written is compared.
    EXPECT_TRUE(std::equal(bytes.begin() + 0x200, bytes.end(), radio.Memory().begin() + 0x200));
    // The progress timer stops once the driver is idle.
    time.Advance(100);
    // With no timers running, advancing the clock cannot fire anything more.
    EXPECT_EQ(time.RunningTimers(), 0);
}

TEST_F(CloneManager, CompletionOfTheInformationExchangeStartsTheRead)
{
    bool readStarted = false;
    // Inside the callback the manager already reports idle and no progress window has opened, so a
    // read can be started from here.
    ASSERT_TRUE(manager.Info([&](dst_CDrv_Result& result) {
        outcomes.push_back(CopyOutcome(result, port->IsOpen()));
        EXPECT_FALSE(manager.IsBusy());
        EXPECT_EQ(windows.progressOpened, 0);
        readStarted = manager.Read(WholeRadio, Record());
    }));
    RunWhile(time, [this] { return outcomes.empty(); });
    ASSERT_TRUE(readStarted);
    // The end of the information exchange leaves the read's windows alone.
    EXPECT_TRUE(manager.IsBusy());
    EXPECT_TRUE(windows.progressShown);
    EXPECT_FALSE(windows.mainEnabled);
    Run();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].code, clonecode::Success);
    EXPECT_EQ(outcomes[1].operation, cloneop::Read);
    EXPECT_EQ(outcomes[1].code, clonecode::Success);
    EXPECT_TRUE(std::equal(radio.Memory().begin(), radio.Memory().end(),
                           outcomes[1].image.begin()));
    EXPECT_EQ(infoHooks, 1);
    EXPECT_EQ(readHooks, 1);
    EXPECT_EQ(windows.progressOpened, 1);
    EXPECT_FALSE(windows.progressShown);
    EXPECT_TRUE(windows.mainEnabled);
    EXPECT_GT(windows.repaints, 0);
    EXPECT_TRUE(messages.shown.empty());
    time.Advance(100);
    // The progress timer stops once the chained read is over.
    EXPECT_EQ(time.RunningTimers(), 0);
}

TEST_F(CloneManager, WriteGivesTheRadioFiveSecondsForItsFirstGoOn)
{
    radio.SetFault(TestRadio::Fault::NoAnswer);
    cmcEeprom image;
    image.Resize(cmcEeprom::ImageSize);
    const AddressRange range[] = {{0x0200, 0x02FF}};
    ASSERT_TRUE(manager.Write(image, range, Record()));
    // RunWhile stops as soon as these bytes appear in the port's sent data, so the timed wait
    // below starts at this request.
    const std::vector<uint8_t> request{0xEE, 0xEF, 0xE3};
    const auto requested = [&] {
        const std::vector<uint8_t>& sent = port->Sent();
        return std::search(sent.begin(), sent.end(), request.begin(), request.end()) != sent.end();
    };
    RunWhile(time, [&] { return manager.IsBusy() && !requested(); });
    ASSERT_TRUE(manager.IsBusy());
    // The clock moves only here.
    uint32_t waited = 0;
    // One tick per step; the cap of 10000 ends the loop if the manager never gives up. The
    // expected 5000 ticks, within 20, is the five seconds in the test name.
    for (; manager.IsBusy() && waited < 10000; ++waited)
        time.Advance(1);
    EXPECT_NEAR(waited, 5000u, 20u);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, clonecode::NoResponse);
}

TEST_F(CloneManager, HooksJudgeOnlySuccessfulOperations)
{
    struct Case {
        const char* name;
        int operation;
        TestRadio::Fault fault;
        bool hook;
        int hookCode; // what the hook sets, -1 for nothing
        int code;
        std::vector<int> checks;
    };
    // Without a hook, a successful transfer still ends with a failure code: 11 for information, 8
    // for a read. A hook may set its own code, but when the radio fails the hook is not called and
    // the fault's code (5 or 6) stands.
    const Case cases[] = {
        {"information without a hook", cloneop::Info, TestRadio::Fault::None, false, -1, 11,
         {0, 1, 2, 3, 4, 5}},
        {"information hook refuses the radio", cloneop::Info, TestRadio::Fault::None, true, 14,
         14, {0, 4, 5}},
        {"silent radio keeps its own cause", cloneop::Info, TestRadio::Fault::NoAnswer, true, 11,
         5, {0, 1, 2, 3}},
        {"read without a hook", cloneop::Read, TestRadio::Fault::None, false, -1, 8,
         {0, 1, 2, 3}},
        {"read hook finds newer data", cloneop::Read, TestRadio::Fault::None, true, 16, 16, {}},
        {"bad read keeps its own cause", cloneop::Read, TestRadio::Fault::BadChecksum, true, 15,
         6, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // Stays an empty std::function when the case has no hook; the other operation's hook is
        // cleared, so only one hook is set at a time.
        indCloneMan::Callback hook;
        if (c.hook) {
            hook = [&calls, &c](dst_CDrv_Result& result) {
                ++calls;
                if (c.hookCode >= 0)
                    result.result = c.hookCode;
            };
        }
        manager.SetInfoHook(c.operation == cloneop::Info ? hook : nullptr);
        manager.SetReadHook(c.operation == cloneop::Read ? hook : nullptr);
        radio.SetFault(c.fault);
        // The fixture is shared across all cases, so the messages and outcomes of earlier cases
        // are cleared.
        messages.shown.clear();
        outcomes.clear();
        ASSERT_TRUE(c.operation == cloneop::Info ? manager.Info(Record())
                                                 : manager.Read(WholeRadio, Record()));
        Run();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].code, c.code);
        // The hook runs only when the transfer itself succeeded.
        EXPECT_EQ(calls, c.hook && c.fault == TestRadio::Fault::None ? 1 : 0);
        // Every case shows exactly one message, including the cases where the hook set the code.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, Expected(c.code, c.checks));
    }
}

TEST_F(CloneManager, PortThatCannotOpenNamesThePort)
{
    settings.port = 7;
    // Opening port 7 fails, so the message uses the port texts and nothing goes on the wire.
    port->SetMissing(7);
    ASSERT_TRUE(manager.Info(Record()));
    Run();
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& text = messages.shown[0].text;
    EXPECT_NE(text.find("Port 7 "), std::string::npos) << text;
    EXPECT_EQ(text.find("%d"), std::string::npos);
    EXPECT_EQ(text.find("COM"), std::string::npos) << "ports are numbers, not Windows names";
    EXPECT_TRUE(port->Sent().empty());
}

TEST(CloneErrorText, ComposedFromHeadAndCheckLines)
{
    // Each "#" line starts a named list whose following lines are indexed from 0, and
    // "#End_Of_Ovl" closes the last list; for example, code 5 picks H5.
    static const char* const Lines[] = {
        "#GI_Mess_CloneErr_Head", "H0", "H1", "Port %d %s %d", "H3", "H4", "H5", "H6", "H7",
        "H8", "H9", "H10", "H11", "H12", "H13", "H14", "H15", "H16", "H17",
        "#GI_Mess_CloneErr_Check", "C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7",
        "#GI_Mess_CloneErr_Password", "P", "#GI_Mess_CloneErr_PartlyWritten", "W",
        "#GI_Mess_PortErr_Head", "Port %port% at %path%:", "#GI_Mess_PortErr_Reason", "R0", "R1",
        "R2 %group% %group%", "R3", "R4", "R5", "R6", "R7", "#GI_Mess_PortErr_Holder", "by %name% %pid%",
        "#End_Of_Ovl"};
    ScopedLanguage language(Lines);
    struct Case {
        int code;
        const char* text;
        // By default the context names port 12 with nothing sent; for code 2, "Port %d %s %d" gets
        // 12 in both %d while %s stays as it is.
        CloneFailureContext context = CloneFailureContext(12);
    };
    // Builds a context for port 3 whose opening failed, with its reason, device path, group and
    // optional holder; the port head and a reason line then replace the code-2 head and its check
    // lines.
    const auto failed = [](SerialOpenError reason, std::string group = "", std::optional<DeviceHolder> holder = {}) {
        CloneFailureContext context(3);
        context.open = {reason, "/dev/ttyUSB2", std::move(group), std::move(holder)};
        return context;
    };
    // A port-1 context that records whether the password was sent and whether part of the data was
    // written.
    const auto sent = [](bool password, bool partly) {
        CloneFailureContext context(1);
        context.passwordSent = password;
        context.partlyWritten = partly;
        return context;
    };
    // Code 0 gives empty text whatever the context. Code 5 after a sent password shows only the
    // password body, and after a partial write the partly-written body replaces the head but keeps
    // the checks. Code 6 ignores a sent password. PermissionDenied picks R2 with a group (both
    // %group% replaced) and R7 without one, and a known holder appends " by name pid" to R3.
    const Case cases[] = {
        {0, ""},
        {0, "", sent(true, true)},
        {2, "Port 12 %s 12\n\nC0\nC1\nC2\nC3"},
        {2, "Port 3 at /dev/ttyUSB2:\n\nR1", failed(SerialOpenError::NoDevice)},
        {2, "Port 3 at /dev/ttyUSB2:\n\nR2 dialout dialout", failed(SerialOpenError::PermissionDenied, "dialout")},
        {2, "Port 3 at /dev/ttyUSB2:\n\nR7", failed(SerialOpenError::PermissionDenied)},
        {2, "Port 3 at /dev/ttyUSB2:\n\nR3", failed(SerialOpenError::Busy)},
        {2, "Port 3 at /dev/ttyUSB2:\n\nR3 by minicom 4711",
         failed(SerialOpenError::Busy, "", DeviceHolder{4711, "minicom"})},
        {2, "Port 3 at /dev/ttyUSB2:\n\nR4", failed(SerialOpenError::NotATerminal)},
        {2, "Port 3 at /dev/ttyUSB2:\n\nR5", failed(SerialOpenError::BadSettings)},
        {5, "H5\n\nC0\nC1\nC2\nC3"},
        {5, "P", sent(true, false)},
        {5, "W\n\nC0\nC1\nC2\nC3", sent(false, true)},
        {6, "H6\n\nC0\nC1\nC2\nC3", sent(true, false)},
        {4, "H4\n\nC0\nC1\nC2\nC3"},
        {10, "H10\n\nC0\nC2\nC3"},
        {11, "H11\n\nC0\nC1\nC2\nC3\nC4\nC5"},
        {12, "H12\n\nC0\nC1\nC2\nC3\nC4\nC5"},
        {13, "H13\n\nC6\nC7"},
        {14, "H14\n\nC0\nC4\nC5"},
        {16, "H16\n\n"},
        {17, "H17\n\nC0\nC1\nC2\nC3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CloneErrorText(c.code, c.context), c.text);
    }
}

TEST(CloneErrorText, EveryCodeHasAnEnglishText)
{
    ScopedLanguage language;
    for (int code = 1; code <= 17; ++code) {
        SCOPED_TRACE(code);
        const std::string text = CloneErrorText(code, CloneFailureContext(3));
        EXPECT_GT(text.find("\n\n"), 10u);
    }
    // Code 2 fills in the port number from the context.
    EXPECT_NE(CloneErrorText(2, CloneFailureContext(3)).find("Port 3 "), std::string::npos);
}

TEST(CloneProgress, FilledCells)
{
    struct Case {
        long long transferred;
        long long total;
        int cells;
    };
    // Filled cells are transferred * 33 / total rounded down: 3199 of 3300 gives 31 and 3200 gives
    // 32, while a total of 0 gives 0 rather than dividing.
    const Case cases[] = {{1100, 3300, 11}, {0, 3300, 0}, {3199, 3300, 31}, {3200, 3300, 32},
                          {3300, 3300, 33}, {5, 0, 0},    {0x7D80, 0x7D80, 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transferred);
        EXPECT_EQ(ProgressFilledCells(c.transferred, c.total), c.cells);
    }
    // The cell width drops from 8 to 7 between 255 and 254.
    EXPECT_EQ(ProgressCellWidth(256), 8);
    EXPECT_EQ(ProgressCellWidth(255), 8);
    EXPECT_EQ(ProgressCellWidth(254), 7);
}

} // namespace
