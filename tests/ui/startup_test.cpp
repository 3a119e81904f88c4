// Starts the real program on the offscreen platform with a private settings folder.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/InstanceLock.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"

extern char** environ;

namespace {

class Program {
public:
    explicit Program(const TempFolder& home)
    {
        std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + home / "config",
                                        "XDG_RUNTIME_DIR=" + home.Path(), "HOME=" + home.Path()};
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string path = BuiltDataPath("rt5064n");
        char* argv[] = {path.data(), nullptr};
        if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
            pid_ = -1;
    }

    // Waits for the exit status, at most `limit`; -1 when it did not end (it is then killed).
    int Wait(std::chrono::seconds limit)
    {
        auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        return -1;
    }

    bool Running() { return waitpid(pid_, nullptr, WNOHANG) == 0; }
    void Terminate() { kill(pid_, SIGTERM); }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(StartUp, SecondCopyLeavesAtOnceAndTheFirstWritesItsSettingsAtExit)
{
    TempFolder home;
    const std::string settingsFile = home / "config/Quib/Dravix/settings";
    Program first(home);
    ASSERT_GT(first.Pid(), 0);
    // Wait until the first copy holds the single-instance lock.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (InstanceLock(home.Path(), "Quib Dravix APP Exclusive Mutex").GetState() != InstanceLock::State::HeldElsewhere &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(first.Running());

    Program second(home);
    EXPECT_EQ(second.Wait(std::chrono::seconds(20)), 0);
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(ReadFile(settingsFile), ""); // nothing written by either yet

    first.Terminate();
    EXPECT_EQ(first.Wait(std::chrono::seconds(20)), 0);
    std::string settings = ReadFile(settingsFile);
    EXPECT_NE(settings.find("BBT=int:753951"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Width="), std::string::npos) << settings;
}
