#pragma once
// The command line of the clone tool.
#include <optional>
#include <string>

struct CliOptions {
    std::string command;                 // "ports", "info", "read" or "write"
    std::string port;                    // a port number or a device path
    std::string output;                  // read: the clone file to save
    std::string file;                    // write: the clone file to send
    std::optional<std::string> password; // the clone password, when given
    bool fast = false;                   // high speed
    bool yes = false;                    // answer OK to every confirmation
    bool verify = false;                 // write: read back and compare
    bool json = false;                   // info: print JSON
    bool help = false;                   // print the usage, nothing else
};

// Parses the arguments after the program name; the problem as text when they make no command.
// A request for help needs no command, and the options around it are not checked together.
std::optional<std::string> ParseOptions(int argc, const char* const* argv, CliOptions& options);

std::string UsageText();
