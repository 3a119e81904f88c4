#include "cli/CliOptions.h"

#include <set>

namespace {

const std::set<std::string> Commands = {"ports", "info", "read", "write"};

// Options that take a value, and the field each fills.
std::string* ValueField(const std::string& name, CliOptions& options)
{
    if (name == "--port" || name == "-p")
        return &options.port;
    if (name == "-o" || name == "--output")
        return &options.output;
    return nullptr;
}

bool* FlagField(const std::string& name, CliOptions& options)
{
    if (name == "--fast")
        return &options.fast;
    if (name == "--yes" || name == "-y")
        return &options.yes;
    if (name == "--verify")
        return &options.verify;
    if (name == "--json")
        return &options.json;
    if (name == "--help" || name == "-h")
        return &options.help;
    return nullptr;
}

std::optional<std::string> CheckCombination(const CliOptions& o)
{
    const std::string& c = o.command;
    if (c != "ports" && o.port.empty())
        return "'" + c + "' needs --port";
    if (c == "read" && o.output.empty())
        return "'read' needs -o FILE";
    if (c == "write" && o.file.empty())
        return "'write' needs the clone file to send";
    if (c != "write" && !o.file.empty())
        return "unexpected argument '" + o.file + "'";
    if (o.verify && c != "write")
        return "--verify belongs to 'write'";
    if (o.json && c != "info")
        return "--json belongs to 'info'";
    if (!o.output.empty() && c != "read")
        return "-o belongs to 'read'";
    return std::nullopt;
}

} // namespace

std::optional<std::string> ParseOptions(int argc, const char* const* argv, CliOptions& options)
{
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (std::string* field = ValueField(arg, options)) {
            if (i + 1 >= argc)
                return arg + " needs a value";
            *field = argv[++i];
        } else if (arg == "--password") {
            if (i + 1 >= argc)
                return arg + " needs a value";
            options.password = argv[++i];
        } else if (bool* flag = FlagField(arg, options)) {
            *flag = true;
        } else if (arg.starts_with("-")) {
            return "unknown option '" + arg + "'";
        } else if (options.command.empty()) {
            if (!Commands.contains(arg))
                return "unknown command '" + arg + "'";
            options.command = arg;
        } else if (options.file.empty()) {
            options.file = arg;
        } else {
            return "unexpected argument '" + arg + "'";
        }
    }
    if (options.help)
        return std::nullopt;
    if (options.command.empty())
        return std::string("no command given");
    return CheckCombination(options);
}

std::string UsageText()
{
    return "usage: rt5064n-clone ports\n"
           "       rt5064n-clone --help\n"
           "       rt5064n-clone info  --port N|PATH [--json]\n"
           "       rt5064n-clone read  --port N|PATH -o FILE [--fast] [--password PW]\n"
           "       rt5064n-clone write --port N|PATH FILE [--verify] [--yes] [--fast] [--password PW]\n";
}
