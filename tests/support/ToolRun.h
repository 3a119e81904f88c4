#pragma once
// Runs a program of the build as a child process, with a private home folder and the standard
// input empty (no terminal) or a terminal the test names, and collects what it printed and its
// exit status.
#include <sys/types.h>

#include <string>
#include <vector>

struct ToolResult {
    int status = -1; // the exit status; -1 when it did not exit normally
    int signal = 0;  // the signal that ended it, if one did
    std::string out;
    std::string err;
};

class ToolProcess {
public:
    // `program` is a file name in the program directory of the build; `home` becomes HOME,
    // XDG_CONFIG_HOME and XDG_DATA_HOME of the child; `terminal`, when given, is opened as its standard input.
    ToolProcess(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& home, const std::string& terminal = "");
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    // Collects the output until the child ends, however long it takes.
    ToolResult Wait();
    // Sends the child a signal, as the terminal or another process would.
    void Signal(int signal);

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    ToolResult result_;
};

inline ToolResult RunTool(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& home)
{
    return ToolProcess(program, arguments, home).Wait();
}
