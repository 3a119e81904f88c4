// Unsaved changes survive the program's sudden end: the main window as the program builds it
// runs in a child process that is killed (SIGKILL) after an edit; the next run offers the
// changes once and restores them, or drops them when declined. The program itself ends at once
// on SIGTERM even while its question is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "base/MessageBox.h"
#include "core/DocumentRecovery.h"
#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/MemoryMap.h"
#include "platform/InstanceLock.h"
#include "support/ProgramProcess.h"
#include "support/TempFolder.h"
#include "support/ui/ProgramWindow.h"

namespace {

constexpr char BankPage[] = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";
constexpr int RxFrequencyCol = 2;
constexpr int FirstChannelRow = 1;
constexpr auto ChildLimit = std::chrono::seconds(120); // only keeps a broken build from hanging

// Why a child run failed, as its exit status.
enum Failure { NoFailure, NotOffered, NotRestored, NotModified, WrongName, LeftFileStays, NotKept };

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ImageOf(const ProgramWindow& program)
{
    const cmcEeprom& image = program.main->Document().current;
    return {reinterpret_cast<const char*>(image.Data()), static_cast<size_t>(image.Size())};
}

// Runs one program run in a child process (the toolkit lives only there). `run` gets the
// program window, started and connected to this run's recovery file, and the write end of a
// pipe it may report on; the child exits with what `run` returns.
pid_t StartRun(const std::string& folder, const std::string& id, int report,
               const std::function<int(ProgramWindow&, DocumentRecovery&)>& run)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    int argc = 1;
    char name[] = "recovery_test";
    char* argv[] = {name, nullptr};
    int status = 0;
    {
        QApplication app(argc, argv);
        ProgramWindow program;
        program.Start();
        DocumentRecovery recovery(folder, id);
        program.shell->ConnectRecovery(&recovery);
        status = run(program, recovery);
        if (report >= 0)
            close(report);
    }
    _exit(status);
}

class Recovery : public ::testing::Test {
protected:
    // A run edits channel 1 and, once the recovery file holds the edit, reports and waits to
    // be killed; the file it left is returned.
    std::string EditAndKill()
    {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t pid = StartRun(folder, "killed", pipeEnds[1], [&](ProgramWindow& program, DocumentRecovery& recovery) {
            close(pipeEnds[0]);
            program.shell->ShowSheet(BankPage);
            program.EditCell(RxFrequencyCol, FirstChannelRow, "247.5");
            const std::string edited = ImageOf(program);
            const bool kept = program.WaitUntil([&] {
                const auto record = DecodeRecovery(ReadWhole(recovery.Path()));
                return record && record->image == edited;
            });
            if (!kept)
                return static_cast<int>(NotKept);
            const char ready = 1;
            [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &ready, 1);
            program.WaitUntil([] { return false; });
            return static_cast<int>(NotKept);
        });
        close(pipeEnds[1]);
        pollfd ready{pipeEnds[0], POLLIN, 0};
        char byte = 0;
        const bool reported = poll(&ready, 1, static_cast<int>(ChildLimit.count() * 1000)) == 1 &&
                              read(pipeEnds[0], &byte, 1) == 1;
        close(pipeEnds[0]);
        kill(pid, SIGKILL);
        EXPECT_EQ(WaitForExit(pid, ChildLimit), 128 + SIGKILL);
        EXPECT_TRUE(reported) << "the edit never reached the recovery file";
        return folder + "/killed.recovery";
    }

    TempFolder home;
    std::string folder = home / "state/rt5064n";
};

TEST_F(Recovery, AnEditSurvivesAKillAndIsRestoredAsAModifiedDocument)
{
    const std::string left = EditAndKill();
    const auto kept = DecodeRecovery(ReadWhole(left));
    ASSERT_TRUE(kept);

    const pid_t pid = StartRun(folder, "next", -1, [&](ProgramWindow& program, DocumentRecovery&) {
        program.messages.QueueAnswer(mb::IdYes);
        program.shell->OfferRecovery();
        if (program.messages.shown.size() != 1 ||
            program.messages.shown[0].text.find("Untitled") == std::string::npos)
            return static_cast<int>(NotOffered);
        if (ImageOf(program) != kept->image)
            return static_cast<int>(NotRestored);
        if (!program.main->Modified() || !program.window->isWindowModified())
            return static_cast<int>(NotModified);
        if (program.main->DocumentName() != "Untitled")
            return static_cast<int>(WrongName);
        if (std::filesystem::exists(left))
            return static_cast<int>(LeftFileStays);
        program.shell->OfferRecovery();
        return static_cast<int>(program.messages.shown.size() == 1 ? NoFailure : NotOffered);
    });
    EXPECT_EQ(WaitForExit(pid, ChildLimit), NoFailure);
    EXPECT_FALSE(std::filesystem::exists(left));
}

TEST_F(Recovery, DecliningRemovesTheRecoveryFileAndKeepsTheNewDocument)
{
    const std::string left = EditAndKill();
    ASSERT_TRUE(std::filesystem::exists(left));

    const pid_t pid = StartRun(folder, "next", -1, [&](ProgramWindow& program, DocumentRecovery&) {
        const std::string fresh = ImageOf(program);
        program.messages.QueueAnswer(mb::IdNo);
        program.shell->OfferRecovery();
        if (program.messages.shown.size() != 1)
            return static_cast<int>(NotOffered);
        if (ImageOf(program) != fresh || program.main->Modified())
            return static_cast<int>(NotRestored);
        return static_cast<int>(std::filesystem::exists(left) ? LeftFileStays : NoFailure);
    });
    EXPECT_EQ(WaitForExit(pid, ChildLimit), NoFailure);
    EXPECT_FALSE(std::filesystem::exists(left));
}

// The real program, started over a recovery file another run left, shows its question; a
// shutdown's SIGTERM then ends it at once, and the unanswered offer stays for the next start.
TEST(RecoveryProgram, SigtermEndsTheProgramAtOnceWhileItsQuestionIsOpen)
{
    TempFolder home;
    const std::string folder = home / "state/rt5064n";
    std::filesystem::create_directories(folder);
    const RecoveryRecord record{"/nowhere/radio.icf", 1700000000, 0, std::string(MemMap::ImageSize, '\0')};
    std::ofstream(folder + "/left.recovery", std::ios::binary) << EncodeRecovery(record);

    ProgramProcess program(home);
    ASSERT_GT(program.Pid(), 0);

    // The question is up once the program holds the left file's lock.
    const auto end = std::chrono::steady_clock::now() + ChildLimit;
    while (InstanceLock(folder, "left").GetState() != InstanceLock::State::HeldElsewhere &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(ChildLimit), 0);
    EXPECT_TRUE(std::filesystem::exists(folder + "/left.recovery"));
}

} // namespace
