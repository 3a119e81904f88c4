// The clone tool as a user runs it: the program itself against the test radio behind a
// pseudo-terminal, its output, the files it writes and reads, and its exit status and message
// for every kind of failure.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <functional>
#include <unistd.h>

#include "base/ProgramVersion.h"
#include "cli/ExitCodes.h"
#include "clone/CloneErrorText.h"
#include "core/FileCommands.h"
#include "model/CloneInfoRecord.h"
#include "model/ImageChecks.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "support/FlowResultPrint.h"
#include "support/DocumentHosts.h"
#include "support/FactoryFiles.h"
#include "support/MessageCapture.h"
#include "support/PtyPair.h"
#include "support/PtyRadioLink.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"
#include "support/ToolRun.h"
#include "support/OwnProcessName.h"

namespace {

// Model type for the fixture's image and most factory files; FactoryFile(0) supplies the other
// type's file used by the no-channel and variant cases.
constexpr int RIva446 = 3;
// Program started by every run; its name is also expected at the head of the --version and usage
// output.
const char* const Tool = "rt5064n-clone";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Each test gets its own home and file folders and a test radio served behind a pseudo-terminal,
// whose path goes to the tool with --port. Members are built in declaration order, so radio exists
// before link is built from it.
class CloneTool : public ::testing::Test {
protected:
    // Copies the first TestRadio::MemorySize bytes of the RIva446 initial image into the radio, so
    // each test starts from the same known memory.
    CloneTool()
    {
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        BuildInitialImage(image, RIva446);
        WithRadio([&](TestRadio& r) { std::memcpy(r.Memory().data(), image.Data(), TestRadio::MemorySize); });
    }

    // Adapts a void callback to link.WithRadio, whose callback must return a value; that 0 and the
    // call's result go unused.
    void WithRadio(const std::function<void(TestRadio&)>& use)
    {
        link.WithRadio([&](TestRadio& r) {
            use(r);
            return 0;
        });
    }

    // Runs the tool to completion with home as its home folder, so the backups it keeps and the
    // settings file it reads stay inside the test's temporary folder.
    ToolResult Run(std::vector<std::string> arguments)
    {
        return RunTool(Tool, arguments, home.Path());
    }

    // A clone file with the radio region of the model type's factory image, changed by
    // `change` when one is given.
    std::string FactoryFile(int modelType, const std::function<void(cmcEeprom&)>& change = {})
    {
        // The name depends only on the model type and on whether change is given, so two different
        // changes for one type write the same path, and the second overwrites the first.
        const std::string path = files / ("factory" + std::to_string(modelType) + (change ? "-changed" : "") + ".icf");
        SaveFactoryFile(path, modelType, change);
        return path;
    }

    // The backups the tool kept, in name order.
    std::vector<std::filesystem::path> Backups()
    {
        // Gives an empty list before any write has made the folder. The tests take front() as the
        // first write's backup and back() as the latest.
        std::vector<std::filesystem::path> found;
        if (std::filesystem::exists(BackupsFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(BackupsFolder()))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
    // Where the tool is expected to keep backups under the test home.
    std::filesystem::path BackupsFolder() const { return std::filesystem::path(home.Path()) / ".local/share/rt5064n/backups"; }

    std::vector<uint8_t> RadioMemory()
    {
        std::vector<uint8_t> memory;
        WithRadio([&](TestRadio& r) { memory = r.Memory(); });
        return memory;
    }

    // Only the first line of the clone error text, built with CloneFailureContext(1), is compared
    // against the tool's standard error.
    std::string Head(int code)
    {
        const std::string text = CloneErrorText(code, CloneFailureContext(1));
        return text.substr(0, text.find('\n'));
    }

    // Expected texts taken from language.store() follow the loaded messages, so these checks do
    // not hard-code those wordings.
    ScopedLanguage language;
    MessageCapture messages;
    TempFolder home;
    TempFolder files;
    TestRadio radio;
    PtyRadioLink link{radio, false};
};

// The expected values are those of the test radio's information record. The JSON form must be a
// single object that begins with "{" and a newline and ends with "}" and a newline.
TEST_F(CloneTool, InfoPrintsTheRecordAsTextAndJson)
{
    const ToolResult text = Run({"info", "--port", link.Path()});
    ASSERT_EQ(text.status, 0) << text.err;
    for (const std::string& part :
         {std::string("Revision:      1.2"), std::string("Comment 1:     TEST RADIO\n"),
          std::string("Comment 2:     BENCH UNIT 7\n"), std::string("Checksum:      $1A2B"),
          std::string("Last address:  7D7F (read ends at 7D7F)"),
          "Model:         " + language.store().Line("GI_AppInd_Model", 0)}) {
        EXPECT_TRUE(Contains(text.out, part)) << part << "\n" << text.out;
    }

    const ToolResult json = Run({"info", "--json", "--port", link.Path()});
    ASSERT_EQ(json.status, 0) << json.err;
    for (const char* part : {"\"revision\": \"1.2\"", "\"comment1\": \"TEST RADIO\"", "\"overVoltage\": false",
                             "\"clonePassword\": false", "\"readEnd\": \"7D7F\"", "\"checksum\": \"$1A2B\""}) {
        EXPECT_TRUE(Contains(json.out, part)) << part << "\n" << json.out;
    }
    EXPECT_TRUE(json.out.starts_with("{\n") && json.out.ends_with("}\n"));
}

TEST_F(CloneTool, ReadGivesAFileThatOpenAcceptsWithTheRadiosBytes)
{
    const std::string path = files / "read.icf";
    const ToolResult read = Run({"read", "--port", link.Path(), "-o", path});
    ASSERT_EQ(read.status, 0) << read.err;

    // The read file is loaded with OpenCloneFile into a fresh document, and its current image must
    // equal the radio's memory byte for byte.
    DocumentImages document;
    LoadTestDefaults(document, 0);
    CloneLinkSettings settings;
    TestCloneHost host(document, settings);
    ASSERT_EQ(OpenCloneFile(document, path, host), FlowResult::Done());
    std::vector<uint8_t> memory;
    WithRadio([&](TestRadio& r) { memory = r.Memory(); });
    EXPECT_EQ(std::memcmp(document.current.Data(), memory.data(), TestRadio::MemorySize), 0);
}

TEST_F(CloneTool, WriteLeavesTheNormalizedImageAndVerifies)
{
    const std::string path = FactoryFile(RIva446);
    // Filling the radio with 0xEE first makes any byte the write skips stand out;
    // ExpectRadioHoldsWrite is given that fill value to check against.
    WithRadio([](TestRadio& r) { std::fill(r.Memory().begin(), r.Memory().end(), 0xEE); });

    const ToolResult write = Run({"write", "--port", link.Path(), "--yes", "--verify", path});
    ASSERT_EQ(write.status, 0) << write.err;
    // The success message is expected on standard error, and the verify report on standard output.
    EXPECT_TRUE(Contains(write.err, language.store().Body("GI_Mess_CloneWrite_Succeeded")));
    EXPECT_TRUE(Contains(write.out, "Verified"));

    ExpectRadioHoldsWrite(link, path, 0xEE);
}

TEST_F(CloneTool, EachWriteKeepsABackupOfTheRadiosMemoryUnlessAskedNot)
{
    // Memory is captured before any write so the first backup can be compared with it later.
    const std::vector<uint8_t> original = RadioMemory();
    const std::string changed = FactoryFile(RIva446, [](cmcEeprom& image) { image.SetByte(0x0210, 0x33); });
    for (int write = 1; write <= 2; ++write) {
        const ToolResult result = Run({"write", "--yes", "--port", link.Path(), changed});
        ASSERT_EQ(result.status, 0) << result.err;
        // Each write adds exactly one backup, and that write's output names the newest file.
        ASSERT_EQ(Backups().size(), static_cast<size_t>(write));
        EXPECT_TRUE(Contains(result.out, Backups().back().string())) << result.out;
    }
    // The backups folder must give the owner all permissions and nothing to group or others.
    EXPECT_EQ(std::filesystem::status(BackupsFolder()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::vector<uint8_t> record;
    WithRadio([&](TestRadio& r) { record = r.InfoRecord(); });
    const std::string first = Backups().front().filename().string();
    // Backup names start with the model text and the serial text of the radio's information
    // record, each followed by an underscore.
    EXPECT_TRUE(first.starts_with(InfoModelText(record.data()) + "_" + InfoSerialText(record.data()) + "_")) << first;

    // The first backup holds the radio's memory before any write.
    DocumentImages document;
    LoadTestDefaults(document, 0);
    CloneLinkSettings settings;
    TestCloneHost host(document, settings);
    ASSERT_EQ(OpenCloneFile(document, Backups().front(), host), FlowResult::Done());
    EXPECT_EQ(std::memcmp(document.current.Data(), original.data(), TestRadio::MemorySize), 0);

    // With --no-backup the write still succeeds but adds no file, so the count stays at two.
    const ToolResult unsaved = Run({"write", "--yes", "--no-backup", "--port", link.Path(), changed});
    ASSERT_EQ(unsaved.status, 0) << unsaved.err;
    EXPECT_EQ(Backups().size(), 2u);
}

TEST_F(CloneTool, ABackupThatCannotBeSavedSendsNothing)
{
    // A regular file put where the tool's data folder goes makes creating the backups folder fail.
    std::filesystem::create_directories(std::filesystem::path(home.Path()) / ".local/share");
    std::ofstream(std::filesystem::path(home.Path()) / ".local/share/rt5064n") << "a file where the folder goes";
    const ToolResult result = Run({"write", "--yes", "--port", link.Path(), FactoryFile(RIva446)});
    EXPECT_EQ(result.status, 66);
    EXPECT_TRUE(Contains(result.err, "could not be saved as a backup in " + BackupsFolder().string())) << result.err;
    // None of the radio's written flags may be set: the failed backup stops the write before any
    // data is sent.
    WithRadio([](TestRadio& r) { EXPECT_TRUE(std::ranges::none_of(r.Written(), [](bool written) { return written; })); });
}

TEST_F(CloneTool, AWriteCutOffNamesItsBackupWhoseWriteRestoresTheRadio)
{
    // The radio holds what this tool writes, as a radio programmed with it does.
    ASSERT_EQ(Run({"write", "--yes", "--no-backup", "--port", link.Path(), FactoryFile(RIva446)}).status, 0);
    const std::vector<uint8_t> original = RadioMemory();
    // Flipping the low bit of byte 0x0F in every 0x100 block from 0x0200 to 0x6F00 spreads the
    // differences across that range, so a write cut off partway still changes some of them.
    const std::string changed = FactoryFile(RIva446, [](cmcEeprom& image) {
        for (int address = 0x0200; address < 0x7000; address += 0x100)
            image.SetByte(address + 0x0F, static_cast<uint8_t>(image.GetByte(address + 0x0F) ^ 0x01));
    });
    // FallsSilent stops the radio answering partway through the write; the backup made before it
    // must be the only one and must be named in the error.
    WithRadio([](TestRadio& r) { r.SetFault(TestRadio::Fault::FallsSilent); });
    const ToolResult cut = Run({"write", "--yes", "--port", link.Path(), changed});
    EXPECT_NE(cut.status, 0);
    ASSERT_EQ(Backups().size(), 1u);
    const std::string backup = Backups().front().string();
    EXPECT_TRUE(Contains(cut.err, "The radio is partly written. Its previous memory is in " + backup +
                                      "; write that file to restore it.")) << cut.err;
    // Part of the change reached the radio, so its memory no longer equals the original.
    EXPECT_NE(RadioMemory(), original);

    // With the fault cleared, writing the backup itself must bring back every byte; the loop stops
    // at the first differing address and prints it in hex.
    WithRadio([](TestRadio& r) { r.SetFault(TestRadio::Fault::None); });
    const ToolResult restore = Run({"write", "--yes", "--no-backup", "--port", link.Path(), backup});
    ASSERT_EQ(restore.status, 0) << restore.err;
    const std::vector<uint8_t> restored = RadioMemory();
    for (int address = 0; address < TestRadio::MemorySize; ++address)
        ASSERT_EQ(restored[address], original[address]) << std::hex << address;
}

TEST_F(CloneTool, VerifyFailsWhenTheRadioStoresAnotherByte)
{
    // CorruptStoredByte makes the radio keep another value than it was sent. With --verify the
    // read-back finds exactly one difference, and the tool exits 67 listing the address and both
    // values.
    WithRadio([](TestRadio& r) { r.SetFault(TestRadio::Fault::CorruptStoredByte); });
    const ToolResult write = Run({"write", "--port", link.Path(), "--yes", "--verify", FactoryFile(RIva446)});
    EXPECT_EQ(write.status, 67);
    EXPECT_TRUE(Contains(write.err, "Verify failed: 1 written bytes differ")) << write.err;
    EXPECT_TRUE(Contains(write.err, "0200: written 51, read AE")) << write.err;
}

TEST_F(CloneTool, LockedRadioIsReadWithThePassword)
{
    // Three runs against the locked radio. Without a password the tool stops with 65 and the
    // password notice, and a wrong password gets no answer and exit 5. The right password reads
    // successfully, here with --fast as well.
    WithRadio([](TestRadio& r) { r.SetPassword("Se cret"); });
    const std::string path = files / "locked.icf";

    const ToolResult without = Run({"read", "--port", link.Path(), "-o", path});
    EXPECT_EQ(without.status, 65);
    EXPECT_TRUE(Contains(without.err, language.store().Body("GI_AppInd_Opt_ClonePwd_Notice")));

    const ToolResult wrong = Run({"read", "--port", link.Path(), "-o", path, "--password", "guess"});
    EXPECT_EQ(wrong.status, 5) << "a locked radio does not answer the read";

    const ToolResult with = Run({"read", "--fast", "--port", link.Path(), "-o", path, "--password", "Se cret"});
    EXPECT_EQ(with.status, 0) << with.err;
}

// A user at a terminal confirms the write and types the clone password, which is not echoed.
TEST_F(CloneTool, QuestionsOnTheTerminal)
{
    WithRadio([](TestRadio& r) { r.SetPassword("Se cret"); });
    PtyPair terminal;
    termios settings = terminal.Settings();
    // Canonical input, echo and CR-to-NL mapping are switched on, so hidden typing can only come
    // from the tool itself.
    settings.c_lflag |= ICANON | ECHO;
    settings.c_iflag |= ICRNL;
    terminal.Apply(settings);
    std::string shown;
    // Adds whatever the terminal has shown to shown and waits until text appears in it; shown
    // keeps growing across calls.
    const auto showsUp = [&](const std::string& text) {
        return WaitFor([&] {
            shown += terminal.ReceiveAvailable();
            return Contains(shown, text);
        });
    };

    // The tool gets terminal.Path() as its terminal, so its question and prompts appear there
    // rather than in captured output.
    ToolProcess tool(Tool, {"write", "--port", link.Path(), FactoryFile(RIva446)}, home.Path(), terminal.Path());
    ASSERT_TRUE(showsUp("[y/N] ")) << shown;
    terminal.Send("y\n");
    ASSERT_TRUE(showsUp("Password: ")) << shown;
    EXPECT_TRUE(Contains(shown, "[y/N] y")) << "the answer to a question is echoed";
    // Clearing shown makes the next wait need a fresh "Password: " prompt instead of finding the
    // first one again.
    shown.clear();
    terminal.Send("ggggf\n"); // its check byte would end the frame
    ASSERT_TRUE(showsUp("Password: ")) << shown;
    terminal.Send("Se cret\n");
    const ToolResult result = tool.Wait();
    shown += terminal.ReceiveAvailable();

    // The notice and the unsendable-password message go to standard error. The typed password must
    // never appear on the terminal, which shows it was not echoed.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Contains(result.err, language.store().Body("GI_AppInd_Opt_ClonePwd_Notice")));
    EXPECT_TRUE(Contains(result.err, language.store().Body("GI_AppInd_Opt_ClonePwd_Unsendable"))) << result.err;
    EXPECT_FALSE(Contains(shown, "Se cret")) << shown;
}

// Ctrl-C, a hang-up or a kill while the password is typed: the terminal echoes again afterwards.
TEST_F(CloneTool, PasswordPromptGivesTheTerminalBackOnASignal)
{
    WithRadio([](TestRadio& r) { r.SetPassword("Se cret"); });
    // Each signal gets a fresh terminal with echo on. The prompt hides typed text, so echo being
    // set after the signal shows the tool restored the terminal before ending.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        PtyPair terminal;
        termios settings = terminal.Settings();
        settings.c_lflag |= ICANON | ECHO;
        terminal.Apply(settings);
        std::string shown;
        ToolProcess tool(Tool, {"read", "--port", link.Path(), "-o", files / "x.icf"}, home.Path(), terminal.Path());
        ASSERT_TRUE(WaitFor([&] {
            shown += terminal.ReceiveAvailable();
            return Contains(shown, "Password: ");
        })) << shown;
        tool.Signal(signal);
        const ToolResult result = tool.Wait();
        EXPECT_EQ(result.signal, signal) << "the signal still ends the tool";
        EXPECT_TRUE(terminal.Settings().c_lflag & ECHO);
    }
}

TEST_F(CloneTool, VersionIsTheBuildsProjectVersion)
{
    // Both the program's --version line and ProgramVersion() must give the RT_PROJECT_VERSION
    // macro.
    const ToolResult version = Run({"--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, std::string("rt5064n-clone ") + RT_PROJECT_VERSION + "\n");
    EXPECT_STREQ(ProgramVersion(), RT_PROJECT_VERSION);
}

TEST_F(CloneTool, PortsCheckSaysUnderEachPortWhetherItCanBeUsed)
{
    // Port 7 is the radio's pseudo-terminal and port 8 an ordinary text file, both listed in the
    // settings file the tool reads under the test home.
    const std::string notes = files / "notes.txt";
    std::ofstream(notes) << "not a port\n";
    std::filesystem::create_directories(std::filesystem::path(home.Path()) / ".config/Quib/Dravix");
    std::ofstream(std::filesystem::path(home.Path()) / ".config/Quib/Dravix/settings")
        << "[Serial Ports]\nPort7=str:" << link.Path() << "\nPort8=str:" << notes << "\n#end\n";
    const std::string terminal = "7: (" + link.Path() + ")\n";
    const std::string file = "8: (" + notes + ")\n";

    const ToolResult listed = Run({"ports"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    // Without --check each port gets one line, its number and then its path in parentheses, in
    // port order.
    EXPECT_NE(listed.out.find(terminal + file), std::string::npos) << listed.out;

    const ToolResult checked = Run({"ports", "--check"});
    EXPECT_EQ(checked.status, 0) << checked.err;
    // The radio's end of the line is this test's own: the tool finds it holding the line.
    const std::string holder = "    busy: held by " + OwnProcessName() + " (process " + std::to_string(::getpid()) + ")\n";
    // With --check an indented note follows each port line: the busy line naming this process for
    // port 7, and "not a serial line" for the file.
    EXPECT_NE(checked.out.find(terminal + holder + file + "    not a serial line\n"), std::string::npos)
        << checked.out;

    // --check given to any command but ports is a usage error with its own exit code.
    const ToolResult misplaced = Run({"info", "--check", "--port", "7"});
    EXPECT_EQ(misplaced.status, exitcode::Usage);
    EXPECT_NE(misplaced.err.find("--check belongs to 'ports'"), std::string::npos) << misplaced.err;
}

TEST_F(CloneTool, HelpPrintsTheUsage)
{
    // Help is asked at top level and after a command, with both spellings; usage goes to standard
    // output, and standard error stays empty.
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{option}, std::vector<std::string>{"read", option}}) {
            const ToolResult help = Run(arguments);
            EXPECT_EQ(help.status, 0) << help.err;
            EXPECT_TRUE(help.out.starts_with("usage: rt5064n-clone")) << help.out;
            EXPECT_EQ(help.err, "");
        }
    }
}

// The file of a read is tried before the radio is asked, and a file already there survives both
// the try and a read that fails.
TEST_F(CloneTool, ReadOutputIsTriedFirstAndAnOldFileKept)
{
    // An output path inside a folder that does not exist exits 21, and Requests() shows the radio
    // was never asked.
    const ToolResult bad = Run({"read", "--port", link.Path(), "-o", files / "no/dir.icf"});
    EXPECT_EQ(bad.status, 21) << bad.err;
    int requests = -1;
    WithRadio([&](TestRadio& r) { requests = r.Requests(); });
    EXPECT_EQ(requests, 0) << "the radio is not asked";

    const std::string path = files / "old.icf";
    std::ofstream(path, std::ios::binary) << "the user's old file";
    // With NoAnswer the read fails with 5. The old file must keep its content, and the folder must
    // still hold only old.icf, so no temporary or partial file is left.
    WithRadio([](TestRadio& r) { r.SetFault(TestRadio::Fault::NoAnswer); });
    const ToolResult silent = Run({"read", "--port", link.Path(), "-o", path});
    EXPECT_EQ(silent.status, 5) << silent.err;
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              "the user's old file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.Path()), {}), 1);
}

TEST_F(CloneTool, EveryFailureExitsWithItsCodeAndMessage)
{
    const std::string port = link.Path();
    const std::string factory = FactoryFile(RIva446);
    // A copy of the factory file with its first eight characters replaced; the tool must report it
    // as a file of another model.
    const std::string otherModel = files / "other.icf";
    {
        std::ifstream in(factory, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(otherModel, std::ios::binary) << "50650002" << text.substr(8);
    }
    // A file error is expected as the headline line, a blank line, then the reason line.
    const auto fileError = [this](const char* key) {
        return language.store().Line("GI_Mess_FileErr_Headline", 0) + "\n\n" + language.store().Line(key, 0);
    };
    // Setting byte 0x0221 to 0xFF is what makes this file's lists unreadable for the case below.
    const std::string damaged = FactoryFile(RIva446, [](cmcEeprom& image) { image.SetByte(0x0221, 0xFF); });
    // The last address defaults to the end of the radio's memory; only the data-past-the-memory
    // case lowers it to 0x0FFF. The "backup unreadable" case fails with the read code 6 because
    // the backup is read before anything is written.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        TestRadio::Fault fault;
        int status;
        std::string message;
        int lastAddress = TestRadio::MemorySize - 1;
    } cases[] = {
        {"radio silent", {"info", "--port", port}, TestRadio::Fault::NoAnswer, 5, Head(5)},
        {"read garbage", {"read", "--port", port, "-o", files / "x.icf"}, TestRadio::Fault::BadChecksum, 6, Head(6)},
        {"read incomplete", {"read", "--port", port, "-o", files / "x.icf"}, TestRadio::Fault::MissingRange, 8, Head(8)},
        {"write refused", {"write", "--yes", "--port", port, factory}, TestRadio::Fault::Refuse, 6, Head(6)},
        {"write unconfirmed", {"write", "--yes", "--port", port, factory}, TestRadio::Fault::BadWriteResult, 10, Head(10)},
        {"no such port", {"info", "--port", files / "no-tty"}, TestRadio::Fault::None, 2,
         language.store().Line("GI_Mess_PortErr_Reason", static_cast<int>(SerialOpenError::NoDevice))},
        {"not a serial line", {"info", "--port", "/dev/null"}, TestRadio::Fault::None, 2,
         language.store().Line("GI_Mess_PortErr_Reason", static_cast<int>(SerialOpenError::NotATerminal))},
        {"not confirmed", {"write", "--port", port, factory}, TestRadio::Fault::None, 65,
         language.store().Body("GI_Mess_Confirm_CloneWrite")},
        {"no channel in use", {"write", "--yes", "--port", port, FactoryFile(0)}, TestRadio::Fault::None, 66,
         language.store().Body("GI_AppMess_CloneErr_NoActualCh")},
        {"file of another model", {"write", "--yes", "--port", port, otherModel}, TestRadio::Fault::None, 23,
         fileError("GI_Mess_FileErr_Model")},
        {"file missing", {"write", "--yes", "--port", port, files / "none.icf"}, TestRadio::Fault::None, 21,
         fileError("GI_Mess_FileErr_FileOpen")},
        {"file not writable", {"read", "--port", port, "-o", files / "no/dir.icf"}, TestRadio::Fault::None, 21,
         fileError("GI_Mess_FileErr_FileOpen")},
        {"file with unreadable lists", {"write", "--yes", "--port", port, damaged}, TestRadio::Fault::None, 66,
         language.store().Body("GI_Mess_LoadWarn_Headline")},
        {"data past the radio's memory", {"write", "--yes", "--port", port, factory}, TestRadio::Fault::None, 66,
         language.store().Body("GI_AppMess_CloneErr_RadioMemoryEnd"), 0x0FFF},
        {"backup unreadable", {"write", "--yes", "--port", port, factory}, TestRadio::Fault::BadChecksum, 6, Head(6)},
        {"written, read-back failed", {"write", "--yes", "--verify", "--no-backup", "--port", port, factory},
         TestRadio::Fault::BadChecksum, 68, "The data was written, but reading it back failed"},
        {"password that cannot be sent", {"read", "--port", port, "-o", files / "x.icf", "--password", "ggggf"},
         TestRadio::Fault::None, 64, language.store().Body("GI_AppInd_Opt_ClonePwd_Unsendable")},
        {"password too long", {"read", "--port", port, "-o", files / "x.icf", "--password", "12345678901234567"},
         TestRadio::Fault::None, 64, language.store().Body("GI_AppInd_Opt_ClonePwd_OutofRange")},
        {"bad command line", {"read", "--port", port}, TestRadio::Fault::None, 64, "needs -o FILE"},
        {"backup switch on a read", {"read", "--no-backup", "--port", port, "-o", files / "x.icf"},
         TestRadio::Fault::None, 64, "--no-backup belongs to 'write'"},
        {"port 0", {"info", "--port", "0"}, TestRadio::Fault::None, 64, "--port takes a number from 1 to 256"},
        {"port 257", {"info", "--port", "257"}, TestRadio::Fault::None, 64, "--port takes a number from 1 to 256"},
        {"diff, first file missing", {"diff", files / "none.icf", factory}, TestRadio::Fault::None, 21,
         fileError("GI_Mess_FileErr_FileOpen")},
        {"diff, second file missing", {"diff", factory, files / "none.icf"}, TestRadio::Fault::None, 21,
         fileError("GI_Mess_FileErr_FileOpen")},
        {"diff with a file of another model", {"diff", factory, otherModel}, TestRadio::Fault::None, 23,
         fileError("GI_Mess_FileErr_Model")},
        {"diff of one file", {"diff", factory}, TestRadio::Fault::None, 64, "'diff' needs two clone files"},
        {"diff with a port", {"diff", factory, factory, "--port", "1"}, TestRadio::Fault::None, 64,
         "--port does not belong to 'diff'"},
    };
    // Fault and last address are set before every case, so one case's fault never carries into the
    // next. Only the exit status and a part of standard error are compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithRadio([&](TestRadio& r) {
            r.SetFault(c.fault);
            r.SetLastAddress(c.lastAddress);
        });
        const ToolResult result = Run(c.arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
    }
}

// The time-out time changed as the page changes it: in the working table, packed again.
void TimeOutOf90(cmcEeprom& image)
{
    Unpack(image);
    // The expected diff shows the factory value as 60.000 s and this 90 as 90.000 s.
    image.Data()[MemMap::TimeOutTimer] = 90;
    Pack(image, RIva446);
}

TEST_F(CloneTool, DiffComparesTwoFilesSettingBySetting)
{
    const std::string factory = FactoryFile(RIva446);
    const std::string changed = FactoryFile(RIva446, TimeOutOf90);
    // A changed setting prints as page / section / row, then the before and after values joined by
    // an arrow.
    const std::string change = "Common settings / Timers / Time-out time: 60.000 s \u2192 90.000 s";

    const ToolResult same = Run({"diff", factory, factory});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const ToolResult text = Run({"diff", factory, changed});
    // diff exits 1 when the files differ and 0 when they match, and prints nothing on standard
    // error in either case.
    EXPECT_EQ(text.status, 1) << text.err;
    EXPECT_EQ(text.out, change + "\n");
    EXPECT_EQ(text.err, "");

    const ToolResult json = Run({"diff", "--json", factory, changed});
    EXPECT_EQ(json.status, 1) << json.err;
    // The JSON form is an array of objects, with an empty column for a setting that has none; two
    // equal files give an empty array.
    EXPECT_EQ(json.out, "[\n  {\"page\": \"Common settings\", \"section\": \"Timers\", \"row\": \"Time-out time\", "
                        "\"column\": \"\", \"before\": \"60.000 s\", \"after\": \"90.000 s\", \"kind\": \"changed\"}\n]\n");
    const ToolResult emptyJson = Run({"diff", "--json", factory, factory});
    EXPECT_EQ(emptyJson.out, "[]\n");
}

// Reads the whole file in binary mode so CRLF row ends survive the comparison.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CloneTool, ExportAndImportCarryTheChannelsThroughATable)
{
    const std::string factory = FactoryFile(RIva446);
    const std::string table = files / "channels.csv";
    const ToolResult exported = Run({"export", factory, "-o", table, "--delimiter", ";"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    const std::string text = FileText(table);
    // The header and the first data row show the chosen delimiter and the CRLF row ends.
    EXPECT_TRUE(text.starts_with("bank;bank_name;slot;rx_freq;")) << text;
    EXPECT_TRUE(Contains(text, "\r\n1;BANK 1;1;446.006250;")) << text;

    const std::string imported = files / "imported.icf";
    // Importing the exported table into the factory file must change nothing: diff reports the
    // files equal, and exporting again gives the same text byte for byte.
    const ToolResult import = Run({"import", factory, table, "-o", imported});
    EXPECT_EQ(import.status, 0) << import.err;
    EXPECT_EQ(Run({"diff", factory, imported}).status, 0);
    EXPECT_EQ(Run({"export", imported, "-o", files / "again.csv", "--delimiter", ";"}).status, 0);
    EXPECT_EQ(FileText(files / "again.csv"), text);
}

TEST_F(CloneTool, AnImportWithAnErrorNamesItAndWritesNothing)
{
    const std::string factory = FactoryFile(RIva446);
    const std::string table = files / "bad.csv";
    // The table has a colour column and an rx_freq of 900.0. Both errors are reported together,
    // each with its row, column, value and reason, and nothing is written.
    std::ofstream(table, std::ios::binary) << "bank,slot,rx_freq,colour\r\n1,1,900.0,red\r\n";
    const std::string output = files / "out.icf";
    const ToolResult import = Run({"import", factory, table, "-o", output});
    EXPECT_EQ(import.status, 72) << import.err;
    EXPECT_TRUE(Contains(import.err, "row 1, colour: \"\": " + language.store().Line("GI_ChannelTable_Reasons", 0)))
        << import.err;
    EXPECT_TRUE(Contains(import.err, "row 2, rx_freq: \"900.0\": " + language.store().Line("GI_ChannelTable_Reasons", 7)))
        << import.err;
    EXPECT_FALSE(std::filesystem::exists(output));
    // A missing table exits 73, a missing -o exits 64, and a delimiter of "|" is refused with 64.
    EXPECT_EQ(Run({"import", factory, files / "none.csv", "-o", output}).status, 73);
    EXPECT_EQ(Run({"import", factory, table}).status, 64);
    EXPECT_EQ(Run({"export", factory, "-o", files / "x.csv", "--delimiter", "|"}).status, 64);
}

TEST_F(CloneTool, DiffOfTwoVariantsSaysSoAndDiffers)
{
    // Factory files of the two model types must differ, exit 1, with the GI_Compare_Words note
    // about the types on standard error.
    const ToolResult variants = Run({"diff", FactoryFile(RIva446), FactoryFile(0)});
    EXPECT_EQ(variants.status, 1) << variants.err;
    EXPECT_TRUE(Contains(variants.err, language.store().Line("GI_Compare_Words", 3))) << variants.err;
}

} // namespace
