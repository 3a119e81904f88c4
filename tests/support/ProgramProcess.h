#pragma once
// The real program started as a process of its own on the offscreen platform, with every
// per-user folder (settings, state, locks) inside a test's private folder.
#include <sys/types.h>

#include <chrono>

class TempFolder;

// Waits for the process to end, at most `limit`: its exit status, or 128 + the signal that
// ended it; -1 when it did not end (it is then killed).
int WaitForExit(pid_t pid, std::chrono::seconds limit);

class ProgramProcess {
public:
    explicit ProgramProcess(const TempFolder& home);

    int Wait(std::chrono::seconds limit) { return WaitForExit(pid_, limit); }
    bool Running() const;
    void Signal(int signal) const;
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};
