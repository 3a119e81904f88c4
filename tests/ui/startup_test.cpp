// Starts the real program on the offscreen platform with a private settings folder.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/InstanceLock.h"
#include "support/ProgramProcess.h"
#include "support/TempFolder.h"

namespace {

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened yields an empty string, just as an empty file does. An expected
    // empty result therefore also covers a settings file that does not exist yet.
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
    ProgramProcess first(home);
    ASSERT_GT(first.Pid(), 0);
    // Wait until the first copy holds the single-instance lock.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The test process probes the lock using the same folder and name. HeldElsewhere means the
    // first copy owns it, and the loop gives up after 60 seconds.
    while (InstanceLock(home.Path(), "Quib Dravix APP Exclusive Mutex").GetState() != InstanceLock::State::HeldElsewhere &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(first.Running());

    ProgramProcess second(home);
    // The second copy must exit by itself with status 0 within 20 seconds, while the first copy
    // keeps the lock.
    EXPECT_EQ(second.Wait(std::chrono::seconds(20)), 0);
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(ReadFile(settingsFile), ""); // nothing written by either yet

    // Settings are expected only after this signal has ended the first copy.
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(std::chrono::seconds(20)), 0);
    std::string settings = ReadFile(settingsFile);
    EXPECT_NE(settings.find("BBT=int:753951"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Width="), std::string::npos) << settings;
}
