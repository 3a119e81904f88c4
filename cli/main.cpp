// The command-line clone tool: the GUI's clone and file flows for scripts. It opens the same
// overlays from its program directory, in the user's language, and uses the user's port
// settings, but neither takes the program's single-instance lock nor writes the settings.
#include <csignal>
#include <cstdio>

#include "base/Globals.h"
#include "base/ProgramPath.h"
#include "base/ProgramVersion.h"
#include "cli/ChannelCommands.h"
#include "cli/CliOptions.h"
#include "cli/CloneTool.h"
#include "cli/ConsoleHost.h"
#include "cli/ConsoleMessages.h"
#include "cli/DiffCommand.h"
#include "cli/ExitCodes.h"
#include "cli/FleetRun.h"
#include "cli/PortChoice.h"
#include "clone/ComPortSettings.h"
#include "core/ProgramIdentity.h"
#include "core/TextStores.h"
#include "overlay/cmcGTex.h"

namespace {

int RunOnPort(const CliOptions& options, const std::string& programDir)
{
    const ComPortSettings portSettings = LoadComPortSettings(SettingsRoot);
    const PortChoice port(options.ports.front(), &portSettings);
    if (!port.IsValid()) {
        std::fprintf(stderr, "--port takes a number from %d to %d or a device path\n", FirstComPort,
                     LastComPort);
        return exitcode::Usage;
    }
    if (options.command == "info")
        return RunInfo(options, port, programDir);
    if (options.command == "read")
        return RunRead(options, port, programDir);
    return RunWrite(options, port, programDir);
}

int RunPortList(const CliOptions& options)
{
    const ComPortSettings portSettings = LoadComPortSettings(SettingsRoot);
    SetComPortOverrides(&portSettings);
    const int status = RunPorts(options.check);
    SetComPortOverrides(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // A file that outgrows the file size limit fails its write like a full disk, which the
    // clone file writer survives, instead of ending the tool half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    ConsoleMessages messages;
    CliOptions options;
    if (const auto problem = ParseOptions(argc - 1, argv + 1, options)) {
        std::fprintf(stderr, "rt5064n-clone: %s\n%s", problem->c_str(), UsageText().c_str());
        return exitcode::Usage;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return exitcode::Ok;
    }
    if (options.version) {
        std::printf("rt5064n-clone %s\n", ProgramVersion());
        return exitcode::Ok;
    }
    const std::string programDir = ProgramDirectory();
    cmcGTex lang;
    cmcGTex langIndex;
    cmcHelpGTex help;
    Globals::Install({nullptr, &lang, &langIndex, &help, nullptr, nullptr});
    OpenTextStores(langIndex, lang, help, StoredLanguage(SettingsRoot), programDir);
    // A password given on the command line is judged before the radio is even asked.
    const bool usable = !options.password || CheckClonePassword(*options.password);
    int status = exitcode::Usage;
    if (options.command == "ports")
        status = RunPortList(options);
    else if (options.command == "diff")
        status = RunDiff(options, programDir);
    else if (options.command == "export")
        status = RunExport(options, programDir);
    else if (options.command == "import")
        status = RunImport(options, programDir);
    else if (usable)
        status = options.fleet ? RunFleet(options, programDir) : RunOnPort(options, programDir);
    Globals::Install({});
    return status;
}
