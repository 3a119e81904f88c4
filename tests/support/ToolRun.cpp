/*
 * Starts a built program with posix_spawn, with its standard output and error each on a pipe and
 * its standard input on /dev/null or on a terminal the test names, then gathers both pipes and the
 * exit status. The constructor only starts the child. Wait drains both pipes before it reaps the
 * child, so a child that prints a lot is not left blocked on a full pipe. Wait clears the
 * descriptors and the pid, so a later call, including the destructor's, just returns the stored
 * result.
 */
#include "support/ToolRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "support/TestOverlay.h"

extern char** environ;

namespace {

// The parent's environment with the user's folders replaced.
std::vector<std::string> ChildEnvironment(const std::string& home)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Each of the three variables is dropped before its new value is added, so the child never
        // sees two entries for one name.
        if (!text.starts_with("HOME=") && !text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("XDG_DATA_HOME="))
            env.push_back(text);
    }
    env.push_back("HOME=" + home);
    env.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    env.push_back("XDG_DATA_HOME=" + home + "/.local/share");
    return env;
}

// The pointers point into the strings of `texts`, so that vector must stay alive and unchanged
// while they are used; the trailing null ends the list as the spawn call requires.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both pipes until the child closes them, so that neither can fill up and stall it.
void Drain(int outFd, int errFd, ToolResult& result)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        // On a poll error the drain stops with what was read so far.
        if (poll(fds, 2, -1) < 0)
            return;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP counts as readable so that a closed pipe is read once more; read then
            // returns 0 and the descriptor is closed, and poll ignores the negative descriptor
            // from then on.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

ToolProcess::ToolProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& home, const std::string& terminal)
{
    int out[2];
    int err[2];
    // If a pipe cannot be made, pid and descriptors stay -1, so Wait returns the default result
    // with status -1.
    if (pipe(out) != 0)
        return;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With no terminal the child reads from /dev/null and gets end of input at once; a named
    // terminal is opened for reading and writing.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, terminal.empty() ? "/dev/null" : terminal.c_str(),
                                     terminal.empty() ? O_RDONLY : O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // The read ends belong to the parent; the child keeps the write ends only as its standard
    // output and error.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);

    // argv[0] is the full path of the built program, and posix_spawn runs that path as given, with
    // no PATH search.
    std::vector<std::string> args{BuiltDataPath(program)};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = ChildEnvironment(home);
    const int spawned = posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, Pointers(args).data(),
                                    Pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write ends at once, because reading sees end of file only when no
    // write end remains open.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
    // After a failed spawn the read ends give end of file at once, since their write ends are
    // closed, and err carries the error text for the test.
    if (spawned != 0) {
        pid_ = -1;
        result_.err = std::strerror(spawned);
    }
}

ToolProcess::~ToolProcess()
{
    // Destroying the object blocks until the child ends, so the child is always reaped.
    Wait();
}

ToolResult ToolProcess::Wait()
{
    // Both descriptors are set and cleared together, so checking out_ covers both.
    if (out_ >= 0)
        Drain(out_, err_, result_);
    out_ = err_ = -1;
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        // A child ended by a signal gets status -1 and that signal's number; a normal exit gets
        // its code and signal 0.
        result_.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result_.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        pid_ = -1;
    }
    return result_;
}

void ToolProcess::Signal(int signal)
{
    // Once Wait has reaped the child the pid is -1, so no signal goes to a pid that may have been
    // reused.
    if (pid_ > 0)
        kill(pid_, signal);
}
