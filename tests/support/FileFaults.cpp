/*
 * Gives tests the full bytes of a file, and a forked child whose file writes stop at a size limit
 * while the test process keeps its own limit.
 */
#include "support/FileFaults.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/WholeFile.h"

std::string ReadWholeFile(const std::string& path) { return ReadFileBytes(path).value_or(std::string()); }

int RunWithFileSizeLimit(std::size_t limit, const std::function<int()>& write)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        // Ignoring SIGXFSZ makes a write past the limit return an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        _exit(write());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
