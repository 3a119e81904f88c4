#pragma once
// Runs a program of the build as a child process, with the standard input empty (no terminal)
// and a private home folder, and collects what it printed and its exit status.
#include <string>
#include <vector>

struct ToolResult {
    int status = -1; // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// `program` is a file name in the program directory of the build; `home` becomes HOME and
// XDG_CONFIG_HOME of the child. Waits for the child, however long it takes.
ToolResult RunTool(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& home);
