/*
 * Starts the built program with posix_spawn in an environment holding only the display and
 * per-user folder variables, and reaps it through waitpid. WaitForExit polls every 20 ms up to a
 * limit and kills the process when the limit passes, so a hung program cannot outlive its test.
 */
#include "support/ProgramProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"
#include "support/TestOverlay.h"

namespace {
constexpr auto PollPeriod = std::chrono::milliseconds(20);
}

int WaitForExit(pid_t pid, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(PollPeriod);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

ProgramProcess::ProgramProcess(const TempFolder& home)
{
    // These five variables are the whole environment, so the settings, state and runtime folders
    // all land inside the test's folder.
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + home / "config",
                                    "XDG_STATE_HOME=" + home / "state", "XDG_RUNTIME_DIR=" + home.Path(),
                                    "HOME=" + home.Path()};
    // envp points into the strings of env, which must stay alive until posix_spawn has copied
    // them.
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = BuiltDataPath("rt5064n");
    char* argv[] = {path.data(), nullptr};
    // On failure pid_ stays -1.
    if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        pid_ = -1;
}

bool ProgramProcess::Running() const
{
    return waitpid(pid_, nullptr, WNOHANG) == 0;
}

void ProgramProcess::Signal(int signal) const
{
    kill(pid_, signal);
}
