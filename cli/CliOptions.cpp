/*
 * Parses the clone tool's arguments into CliOptions in one pass, then checks the combination for
 * the chosen command. Each argument is tried in turn as a value option, a port option, --password,
 * a flag, an unknown dash option, the command word, then the first file. For diff and import it
 * may also be the second file. The first problem ends parsing with a message. After the pass, help
 * and version skip all checks, and several ports or a report also set fleet mode. CheckCombination
 * sends diff, export and import to their own checks before the rules for radio commands.
 */
#include "cli/CliOptions.h"

#include <set>

#include "cli/PortChoice.h"
#include "core/CsvText.h"

namespace {

// The first bare word must be one of these; anything else is an unknown command.
const std::set<std::string> Commands = {"ports", "info", "read", "write", "diff", "export", "import"};

// Options that take a value, and the field each fills.
std::string* ValueField(const std::string& name, CliOptions& options)
{
    // A null result lets ParseOptions try the next kind of argument; giving the same option twice
    // keeps the later value.
    if (name == "-o" || name == "--output")
        return &options.output;
    if (name == "--report")
        return &options.report;
    if (name == "--delimiter")
        return &options.delimiter;
    return nullptr;
}

// Null for any name that is not a flag; a flag given twice simply stays true.
bool* FlagField(const std::string& name, CliOptions& options)
{
    if (name == "--fast")
        return &options.fast;
    if (name == "--yes" || name == "-y")
        return &options.yes;
    if (name == "--verify")
        return &options.verify;
    if (name == "--no-backup")
        return &options.noBackup;
    if (name == "--json")
        return &options.json;
    if (name == "--check")
        return &options.check;
    if (name == "--add")
        return &options.add;
    if (name == "--help" || name == "-h")
        return &options.help;
    if (name == "--version")
        return &options.version;
    return nullptr;
}

// One item of --ports: a number range "33-40" becomes its numbers, anything else stays one port.
std::optional<std::string> AddPortItem(const std::string& item, std::vector<std::string>& ports)
{
    const size_t dash = item.find('-');
    // An empty item comes from two commas in a row or a comma at either end, as in "33,,34".
    if (item.empty())
        return std::string("--ports holds an empty item");
    // Anything with a slash is a device path even if it holds a dash, and an item with no dash is
    // kept as given: "35" is stored as "35" unchecked.
    if (item.find('/') != std::string::npos || dash == std::string::npos) {
        ports.push_back(item);
        return std::nullopt;
    }
    // Splits at the first dash: "33-40" becomes "33" and "40".
    const std::optional<int> first = PortNumberOf(item.substr(0, dash));
    const std::optional<int> last = PortNumberOf(item.substr(dash + 1));
    // A reversed range such as "40-33" is rejected, as is either end that PortNumberOf does not
    // accept.
    if (!first || !last || *first > *last)
        return "--ports: '" + item + "' is no range of port numbers from " + std::to_string(FirstComPort) +
               " to " + std::to_string(LastComPort);
    // "33-40" adds eight entries, "33" through "40", as text.
    for (int port = *first; port <= *last; ++port)
        ports.push_back(std::to_string(port));
    return std::nullopt;
}

// --ports takes items separated by commas.
std::optional<std::string> AddPortList(const std::string& list, std::vector<std::string>& ports)
{
    // On the last item `comma` is npos; `comma - start` then wraps to a huge count that substr
    // clamps, so the rest of the string is taken. "33-40,/dev/ttyACM0" yields "33-40" and then
    // "/dev/ttyACM0".
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        if (auto problem = AddPortItem(list.substr(start, comma - start), ports))
            return problem;
        if (comma == std::string::npos)
            return std::nullopt;
        start = comma + 1;
    }
}

std::optional<std::string> CheckFleet(const CliOptions& o)
{
    // Several ports run one session each, which only read and write support.
    if (o.command != "read" && o.command != "write")
        return "'" + o.command + "' runs on one port; several ports, --ports and --report belong to 'read' and 'write'";
    // A fleet read saves one file per radio, so -o must name a folder.
    if (o.command == "read" && o.output.empty())
        return std::string("'read' with several ports needs -o FOLDER/");
    return std::nullopt;
}

// A comparison reads two files and talks to no radio.
std::optional<std::string> CheckDiff(const CliOptions& o)
{
    if (!o.ports.empty())
        return std::string("--port does not belong to 'diff'");
    // `password` counts as given whenever it holds a value, even an empty one.
    if (o.verify || o.fast || o.yes || o.check || o.password || !o.output.empty() || !o.report.empty())
        return std::string("'diff' takes only --json besides its two files");
    return std::nullopt;
}

// Channel tables read and write files only.
std::optional<std::string> CheckChannelTable(const CliOptions& o)
{
    const bool import = o.command == "import";
    // Both file arguments are checked before -o, so a missing file is reported first.
    if (o.file.empty() || (import && o.secondFile.empty()))
        return import ? std::string("'import' needs the clone file and the channel table")
                      : std::string("'export' needs the clone file");
    if (o.output.empty())
        return "'" + o.command + "' needs -o FILE";
    // An unknown delimiter name is caught here; Delimiter in the channel commands depends on this
    // check.
    if (!o.delimiter.empty() && !DelimiterOf(o.delimiter))
        return "--delimiter takes ',', ';' or 'tab'";
    if (o.add && !import)
        return std::string("--add belongs to 'import'");
    // Every radio-side option is refused here, including --json, which only diff and info accept.
    if (!o.ports.empty() || o.verify || o.fast || o.yes || o.check || o.password || o.json || o.noBackup ||
        !o.report.empty())
        return "'" + o.command + "' takes only -o, --delimiter" + (import ? " and --add" : "") + " besides its files";
    return std::nullopt;
}

std::optional<std::string> CheckCombination(const CliOptions& o)
{
    const std::string& c = o.command;
    // diff and the table commands return from their own checks, so none of the rules below applies
    // to them.
    if (c == "diff")
        return o.secondFile.empty() ? std::optional<std::string>("'diff' needs two clone files") : CheckDiff(o);
    if (c == "export" || c == "import")
        return CheckChannelTable(o);
    // From here on the command talks to a radio, so the table-only options are refused first.
    if (!o.delimiter.empty())
        return std::string("--delimiter belongs to 'export' and 'import'");
    if (o.add)
        return std::string("--add belongs to 'import'");
    // Every command except ports needs at least one port.
    if (c != "ports" && o.ports.empty())
        return "'" + c + "' needs --port";
    // The ports command with fleet set skips both the fleet check and the single-port -o check.
    if (o.fleet && c != "ports") {
        if (auto problem = CheckFleet(o))
            return problem;
    } else if (c == "read" && o.output.empty()) {
        return "'read' needs -o FILE";
    }
    if (c == "write" && o.file.empty())
        return "'write' needs the clone file to send";
    // Only write takes a positional file; for the other radio commands it is an error.
    if (c != "write" && !o.file.empty())
        return "unexpected argument '" + o.file + "'";
    if (o.verify && c != "write")
        return "--verify belongs to 'write'";
    if (o.noBackup && c != "write")
        return "--no-backup belongs to 'write'";
    // diff returned earlier, so this message can still name it.
    if (o.json && c != "info")
        return "--json belongs to 'info' and 'diff'";
    if (o.check && c != "ports")
        return "--check belongs to 'ports'";
    // write is refused here too: a fleet write uses --report, not -o.
    if (!o.output.empty() && c != "read")
        return "-o belongs to 'read'";
    return std::nullopt;
}

} // namespace

// Also accepts a literal tab character, as a shell might pass for "\t".
std::optional<char> DelimiterOf(const std::string& name)
{
    if (name == "," || name == "comma")
        return CsvComma;
    if (name == ";" || name == "semicolon")
        return CsvSemicolon;
    if (name == "tab" || name == "\t")
        return CsvTab;
    return std::nullopt;
}

// `argv` holds only the arguments after the program name, so the loop starts at index 0.
std::optional<std::string> ParseOptions(int argc, const char* const* argv, CliOptions& options)
{
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // Value options are tested first, so their value is consumed even when it starts with a
        // dash, as in "-o -x".
        if (std::string* field = ValueField(arg, options)) {
            if (i + 1 >= argc)
                return arg + " needs a value";
            *field = argv[++i];
        } else if (arg == "--port" || arg == "-p" || arg == "--ports") {
            // Each of these options needs the next argument; when it is the last one there is
            // nothing to take.
            if (i + 1 >= argc)
                return arg + " needs a value";
            const std::string value = argv[++i];
            // --port and -p add one entry verbatim, while --ports expands its list; all entries
            // collect in `ports` in the order given.
            if (arg != "--ports")
                options.ports.push_back(value);
            else if (auto problem = AddPortList(value, options.ports))
                return problem;
            // --ports alone sets fleet mode, even when its list names a single port.
            options.fleet = options.fleet || arg == "--ports";
        } else if (arg == "--password") {
            if (i + 1 >= argc)
                return arg + " needs a value";
            // Any value is stored, including an empty string, and it then counts as a given
            // password.
            options.password = argv[++i];
        } else if (bool* flag = FlagField(arg, options)) {
            *flag = true;
        } else if (arg.starts_with("-")) {
            // A lone "-" also lands here, so stdin-style paths are rejected.
            return "unknown option '" + arg + "'";
        } else if (options.command.empty()) {
            // The first bare word is the command, checked against Commands.
            if (!Commands.contains(arg))
                return "unknown command '" + arg + "'";
            options.command = arg;
        } else if (options.file.empty()) {
            options.file = arg;
        } else if ((options.command == "diff" || options.command == "import") && options.secondFile.empty()) {
            // Only diff and import take a second file; any further bare word is unexpected.
            options.secondFile = arg;
        } else {
            return "unexpected argument '" + arg + "'";
        }
    }
    // Help and version return before the command and option checks, even when neither a command
    // nor valid combinations are present.
    if (options.help || options.version)
        return std::nullopt;
    if (options.command.empty())
        return std::string("no command given");
    // Several ports or a --report also mean fleet mode, in addition to --ports.
    options.fleet = options.fleet || options.ports.size() > 1 || !options.report.empty();
    return CheckCombination(options);
}

std::string UsageText()
{
    return "usage: rt5064n-clone ports [--check]\n"
           "       rt5064n-clone --help\n"
           "       rt5064n-clone --version\n"
           "       rt5064n-clone info  --port N|PATH [--json]\n"
           "       rt5064n-clone read  --port N|PATH -o FILE [--fast] [--password PW]\n"
           "       rt5064n-clone write --port N|PATH FILE [--verify] [--no-backup] [--yes] [--fast] [--password PW]\n"
           "  several radios at once: --port A --port B ... or --ports 33-40,/dev/ttyACM0\n"
           "       rt5064n-clone read  PORTS -o FOLDER/ [--report FILE] [--fast] [--password PW]\n"
           "       rt5064n-clone write PORTS FILE [--report FILE] [--verify] [--no-backup] [--yes] [--fast] [--password PW]\n"
           "       rt5064n-clone diff  FILE1 FILE2 [--json]\n"
           "       rt5064n-clone export FILE -o TABLE.csv [--delimiter ,|;|tab]\n"
           "       rt5064n-clone import FILE TABLE.csv -o OUT [--delimiter ,|;|tab] [--add]\n";
}
