// The clone manager against a test radio behind a pseudo-terminal, through the program's own
// serial port and Qt timers: the whole path a real radio would see.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>
#include <grp.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/FieldText.h"
#include "clone/indCloneMan.h"
#include "core/EnvironCloneLink.h"
#include "platform/PosixSerialDevice.h"
#include "platform/ui/QtTimerBackend.h"
#include "support/CloneRig.h"
#include "support/MapComPortOverrides.h"
#include "support/MessageCapture.h"
#include "support/PtyRadioLink.h"
#include "support/TestOverlay.h"
#include "support/OwnProcessName.h"

namespace {

// argc and argv must outlive the QCoreApplication made from them, so they live at namespace scope.
int argc = 1;
char arg0[] = "clonepty_test";
char* argv[] = {arg0, nullptr};

// WholeRadio is read entirely. WriteRange starts at 0x0200, so the first 0x200 bytes must keep
// what the radio held, which the link test checks.
const AddressRange WholeRadio[] = {{0x0000, 0x7D7F}};
const AddressRange WriteRange[] = {{0x0200, 0x7D7F}};

// Each test gets a test radio behind a pseudo-terminal, port 1 mapped to that terminal's path, and
// a clone manager that opens its port through the mapping and reads the fixture's settings.
class ClonePty : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app_ = new QCoreApplication(argc, argv); }
    static void TearDownTestSuite() { delete app_; }

    // Unpaced: the radio sends as fast as the terminal takes it.
    ClonePty()
        : link(radio, false), overrides({{1, link.Path()}}),
          manager([this] { return link.MakePort(overrides); }, [this] { return settings; })
    {
        // The radio is reached through WithRadio while the link runs. FillPattern(0x47) gives it
        // known memory for a read to compare against.
        link.WithRadio([](TestRadio& r) {
            r.FillPattern(0x47);
            return 0;
        });
        // Low speed unless a link case asks for high speed.
        settings.highSpeed = false;
        manager.SetModel(0x5064, 0);
        manager.SetImageSize(cmcEeprom::ImageSize);
        // The info and read hooks do nothing here; the results reach the test through the
        // callbacks from Record().
        manager.SetInfoHook([](dst_CDrv_Result&) {});
        manager.SetReadHook([](dst_CDrv_Result&) {});
    }

    indCloneMan::Callback Record()
    {
        // Each result is copied into outcomes, so the last entry is the operation Run() just
        // waited for.
        return [this](dst_CDrv_Result& result) { outcomes.push_back(CopyOutcome(result, false)); };
    }

    // Runs the message loop until the operation has ended; the deadline only keeps a broken
    // build from hanging.
    void Run()
    {
        // 120000 ms, that is two minutes, before the loop gives up.
        QDeadlineTimer deadline(120000);
        QTimer wake; // the loop looks at the deadline even when nothing else happens
        wake.start(50);
        // WaitForMoreEvents blocks until an event arrives, and the 50 ms timer makes sure one
        // arrives at least that often, so the deadline is checked.
        while (manager.IsBusy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ASSERT_FALSE(manager.IsBusy());
    }

    CloneOutcome Info()
    {
        // The EXPECT checks that the manager started the operation at all before the loop waits
        // for its end.
        EXPECT_TRUE(manager.Info(Record()));
        Run();
        return outcomes.back();
    }

    CloneOutcome Read()
    {
        EXPECT_TRUE(manager.Read(WholeRadio, Record()));
        Run();
        return outcomes.back();
    }

    CloneOutcome Write(const std::vector<uint8_t>& bytes, AddressRanges list)
    {
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        // The image is sized to the full ImageSize and then overwritten from offset 0 with the
        // given bytes; the list chooses which ranges are written.
        image.WriteBlock(0, bytes.data(), static_cast<int32_t>(bytes.size()));
        EXPECT_TRUE(manager.Write(image, list, Record()));
        Run();
        return outcomes.back();
    }

    TestRadio& Radio() { return radio; } // only while no operation runs

    static QCoreApplication* app_;
    QtTimerBackend backend;
    ScopedLanguage language;
    MessageCapture messages;
    // Members are built in declaration order: link takes radio and overrides takes link's path, so
    // radio, link and overrides must keep this order.
    TestRadio radio;
    PtyRadioLink link;
    MapComPortOverrides overrides;
    CloneLinkSettings settings;
    // The constructor's initializer replaces this default, so the tests use the pseudo-terminal
    // link and the fixture's settings instead of the system port and the environment.
    indCloneMan manager{MakeSystemClonePort, SettingsFromEnviron};
    std::vector<CloneOutcome> outcomes;
};

QCoreApplication* ClonePty::app_ = nullptr;

struct LinkCase {
    const char* name;
    bool echo;
    bool highSpeed;
};

class ClonePtyLink : public ClonePty, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ClonePtyLink, InformationReadAndWrite)
{
    // Each link case sets whether the radio echoes what it receives.
    link.WithRadio([](TestRadio& r) {
        r.SetEcho(GetParam().echo);
        return 0;
    });
    settings.highSpeed = GetParam().highSpeed;

    const CloneOutcome info = Info();
    EXPECT_EQ(info.code, clonecode::Success);
    EXPECT_EQ(info.model, 0x5064);
    // The information payload must equal the radio's own record.
    EXPECT_EQ(info.payload, Radio().InfoRecord());

    const CloneOutcome read = Read();
    EXPECT_EQ(read.code, clonecode::Success);
    ASSERT_EQ(read.image.size(), static_cast<size_t>(cmcEeprom::ImageSize));
    // The whole memory must come back byte for byte.
    EXPECT_TRUE(std::equal(Radio().Memory().begin(), Radio().Memory().end(), read.image.begin()));

    const std::vector<uint8_t> before = Radio().Memory();
    const std::vector<uint8_t> bytes = ImagePattern(TestRadio::MemorySize, 0x77);
    EXPECT_EQ(Write(bytes, WriteRange).code, clonecode::Success);
    // Bytes below 0x200 lie outside WriteRange and must be unchanged, while the rest must equal
    // the written pattern.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 0x200, Radio().Memory().begin()));
    EXPECT_TRUE(std::equal(bytes.begin() + 0x200, bytes.end(), Radio().Memory().begin() + 0x200));
    // The radio must have ended at the speed the settings chose.
    EXPECT_EQ(Radio().Baud(), GetParam().highSpeed ? TestRadio::HighSpeed : TestRadio::LowSpeed);
    EXPECT_TRUE(messages.shown.empty());
}

// Each instantiated test is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Links, ClonePtyLink,
                         ::testing::Values(LinkCase{"PlainLowSpeed", false, false},
                                           LinkCase{"EchoHighSpeed", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClonePty, WriteToALockedRadioWithThePassword)
{
    Radio().SetPassword("Key#7");
    // The radio and the settings hold the same password.
    settings.password = "Key#7";
    const AddressRange pairs[] = {{0x0200, 0x02FF}};
    const std::vector<uint8_t> bytes = ImagePattern(0x300, 0x11);
    // Without the password the radio refuses the write.
    EXPECT_EQ(Write(bytes, pairs).code, clonecode::BadData);
    // After SetPasswordPending, the same write succeeds.
    manager.SetPasswordPending();
    EXPECT_EQ(Write(bytes, pairs).code, clonecode::Success);
    EXPECT_TRUE(std::equal(bytes.begin() + 0x200, bytes.end(), Radio().Memory().begin() + 0x200));
    // N = 5 and S makes the codes add up to 0 mod 256.
    bool found = false;
    // Finds each setup frame with 0x99 at offset 4. The byte at offset 6 is added in with the
    // password bytes that follow it, and the sum must be a multiple of 256: if the password bytes
    // summed to 300, the byte at 6 would be 212.
    for (const std::vector<uint8_t>& frame : Radio().SetupFrames()) {
        if (frame.size() > 6 && frame[4] == 0x99) {
            found = true;
            EXPECT_EQ(frame[5], 5);
            unsigned sum = frame[6];
            for (size_t i = 7; i < frame.size(); ++i)
                sum += frame[i];
            EXPECT_EQ(sum % 256, 0u);
            EXPECT_EQ(std::string(frame.begin() + 7, frame.end()), "Key#7");
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ClonePty, FaultsEndTheOperationAndTheNextOneWorks)
{
    settings.port = 2; // no device behind it
    EXPECT_EQ(Info().code, clonecode::PortNotOpened);
    // The failed open sends no byte to the radio.
    EXPECT_EQ(link.BytesFromPc(), 0u);

    settings.port = 1;
    Radio().SetFault(TestRadio::Fault::NoAnswer);
    EXPECT_EQ(Info().code, clonecode::NoResponse);
    Radio().SetFault(TestRadio::Fault::None);
    EXPECT_EQ(Info().code, clonecode::Success);
    // Three outcomes were recorded, but only the two failures showed a message.
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(messages.shown.size(), 2u);
}

// Every fault a technician meets, in each language: the message names what went wrong and what
// to do, and the next operation works.
class ClonePtyMessages : public ClonePty, public ::testing::WithParamInterface<const char*> {
protected:
    ClonePtyMessages() : chosen(std::string(GetParam())) {}

    // Builds the expected port error text the way the program does. The head gets %port% and
    // %path% filled, then come a blank line and the reason line picked by the SerialOpenError
    // value.
    std::string PortText(int port, const std::string& path, SerialOpenError reason, const std::string& group = "")
    {
        cmcGTex& lang = chosen.store();
        std::string head = FillField(lang.Body("GI_Mess_PortErr_Head"), "%port%", std::to_string(port));
        std::string text = FillField(head, "%path%", path) + "\n\n" +
                           lang.Line("GI_Mess_PortErr_Reason", static_cast<int>(reason));
        // Fills each %group% in the text; with an empty group the placeholders are left in place.
        while (!group.empty() && text.find("%group%") != std::string::npos)
            text = FillField(text, "%group%", group);
        return text;
    }
    // Returns the name of the group owning the file, or an empty string when stat or the group
    // lookup fails.
    static std::string GroupOf(const std::string& path)
    {
        struct stat info {};
        const group* owner = ::stat(path.c_str(), &info) == 0 ? ::getgrgid(info.st_gid) : nullptr;
        return owner ? owner->gr_name : "";
    }

    ScopedLanguage chosen; // installed over the fixture's English store while the test runs
};

TEST_P(ClonePtyMessages, EachFaultShowsItsTextAndTheNextOperationWorks)
{
    constexpr int MissingPort = 3, NullPort = 4, ForbiddenPort = 5;
    const std::string missing = "/nonexistent/ttyUSB9";
    // The kernel refuses to open a read-only attribute for writing even to the administrator.
    const std::string forbidden = "/sys/devices/system/cpu/online";
    overrides.paths[MissingPort] = missing;
    // /dev/null opens as a device but is not a terminal.
    overrides.paths[NullPort] = "/dev/null";
    overrides.paths[ForbiddenPort] = forbidden;
    cmcGTex& lang = chosen.store();
    // holder keeps a second open of the link's terminal in the busy case and is reset after each
    // case.
    std::unique_ptr<SerialDevice> holder;
    // The first line of the check list, after a blank line, follows the partly-written text.
    const std::string checks = "\n\n" + lang.Line("GI_Mess_CloneErr_Check", 0);

    const struct Case {
        const char* name;
        std::function<CloneOutcome()> run;
        int code;
        std::string text; // the whole text, or its start when `prefix`
        bool prefix = false;
    } cases[] = {
        {"wrong clone password",
         [&] {
             // The wrong password makes the read end with no response and a message of its own.
             Radio().SetPassword("ABCD");
             settings.password = "WRONG";
             manager.SetPasswordPending();
             return Read();
         },
         clonecode::NoResponse, lang.Body("GI_Mess_CloneErr_Password")},
        {"write cut off midway",
         [&] {
             // The radio falls silent partway through the write. Only the start of the text is
             // compared.
             Radio().SetFault(TestRadio::Fault::FallsSilent);
             return Write(ImagePattern(TestRadio::MemorySize, 0x21), WriteRange);
         },
         clonecode::NoResponse, lang.Body("GI_Mess_CloneErr_PartlyWritten") + checks, true},
        {"no such device",
         [&] {
             settings.port = MissingPort;
             return Info();
         },
         clonecode::PortNotOpened, PortText(MissingPort, missing, SerialOpenError::NoDevice)},
        {"not a serial line",
         [&] {
             settings.port = NullPort;
             return Info();
         },
         clonecode::PortNotOpened, PortText(NullPort, "/dev/null", SerialOpenError::NotATerminal)},
        {"permission denied",
         [&] {
             settings.port = ForbiddenPort;
             return Info();
         },
         clonecode::PortNotOpened,
         PortText(ForbiddenPort, forbidden, SerialOpenError::PermissionDenied, GroupOf(forbidden))},
        {"busy",
         [&] {
             // The terminal is opened here first, so the manager's own open fails as busy. The
             // expected text names this process and its id as the holder.
             holder = MakeSystemSerialDevice();
             EXPECT_EQ(holder->Open(link.Path()), SerialOpenError::None);
             return Info();
         },
         clonecode::PortNotOpened,
         PortText(1, link.Path(), SerialOpenError::Busy) + " " +
             FillField(FillField(lang.Line("GI_Mess_PortErr_Holder"), "%name%", OwnProcessName()), "%pid%",
                    std::to_string(::getpid()))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        EXPECT_EQ(c.run().code, c.code);
        ASSERT_EQ(messages.shown.size(), 1u);
        const std::string& shown = messages.shown[0].text;
        if (c.prefix)
            EXPECT_TRUE(shown.starts_with(c.text)) << shown;
        else
            EXPECT_EQ(shown, c.text);
        EXPECT_EQ(shown.find("COM"), std::string::npos) << "ports are numbers, not Windows names";

        // Every fault the case set up is cleared, then an information request on port 1 must
        // succeed without a message.
        holder.reset();
        Radio().SetFault(TestRadio::Fault::None);
        Radio().SetPassword("");
        settings.port = 1;
        messages.shown.clear();
        EXPECT_EQ(Info().code, clonecode::Success);
        EXPECT_TRUE(messages.shown.empty());
    }
}

// Cases are named English and German by their index.
INSTANTIATE_TEST_SUITE_P(Languages, ClonePtyMessages, ::testing::Values("RT5064N_EN.OVL", "RT5064N_DE.OVL"),
                         [](const auto& info) { return std::string(info.index == 0 ? "English" : "German"); });

} // namespace
