#pragma once
// The command line of the clone tool.
#include <optional>
#include <string>
#include <vector>

struct CliOptions {
    std::string command;                 // "ports", "info", "read", "write", "diff", "export" or "import"
    std::vector<std::string> ports;      // port numbers or device paths, in the order given
    std::string output;                  // read: the clone file to save (a fleet: the folder)
    std::string file;                    // write: the clone file to send; diff: the first file
    std::string secondFile;              // diff: the file compared with the first; import: the table read
    std::string delimiter;               // export, import: "," ";" or "tab"; empty: comma, or found by import
    std::string report;                  // a fleet: the report file, CSV or JSON
    std::optional<std::string> password; // the clone password, when given
    bool fast = false;                   // high speed
    bool yes = false;                    // answer OK to every confirmation
    bool verify = false;                 // write: read back and compare
    bool noBackup = false;               // write: keep no backup of the radio's memory
    bool json = false;                   // info, diff: print JSON
    bool help = false;                   // print the usage, nothing else
    bool version = false;                // print the version, nothing else
    bool fleet = false;                  // one session per port at once: several ports, --ports or --report
    bool check = false;                  // ports: say what stands in the way of each port
    bool add = false;                    // import: add to the banks instead of replacing every channel
};

// Parses the arguments after the program name; the problem as text when they make no command.
// A request for help or the version needs no command, and the options around it are not
// checked together.
std::optional<std::string> ParseOptions(int argc, const char* const* argv, CliOptions& options);

std::string UsageText();

// The delimiter a --delimiter value names: ",", ";" or "tab" (also "comma", "semicolon", "\t").
std::optional<char> DelimiterOf(const std::string& name);
