/*
 * Runs read or write on several radios in one polling loop. RunFleet first resolves the ports,
 * checks the read folder and the report target, and builds one FleetRadio per port. For a write it
 * opens the file once and asks its questions, all before any radio starts. Every radio is then
 * started, and the loop runs until each has ended or the fleet limit passes, with the display
 * redrawn on a timer. Each radio's row then feeds the summary, the report file and the exit
 * status.
 */
#include "cli/FleetRun.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/cmcTask.h"
#include "cli/CloneTool.h"
#include "cli/ConsoleHost.h"
#include "cli/ExitCodes.h"
#include "cli/FleetDisplay.h"
#include "cli/FleetPorts.h"
#include "cli/FleetRadio.h"
#include "cli/FleetReport.h"
#include "cli/ReadFileName.h"
#include "cli/TerminalPrompt.h"
#include "clone/ComPortSettings.h"
#include "core/FileCommands.h"
#include "core/ProgramIdentity.h"
#include "platform/AtomicFile.h"

namespace {

// The interval between redraws of the progress display, in milliseconds.
constexpr int DisplayPeriodMs = 200;
// A write and its read-back, each within the limit of one chain.
constexpr std::uint32_t FleetLimitMs = 2 * CloneSession::ChainLimitMs;

using Radios = std::vector<std::unique_ptr<FleetRadio>>;

void CopyDocument(const DocumentImages& from, DocumentImages& to)
{
    to.current.Assign(from.current);
    to.second.Assign(from.second);
    to.defaults.Assign(from.defaults);
    to.modelType = from.modelType;
}

// The file is opened once, by the first radio, and the others take its document; the questions
// of the write are asked here, since nobody can answer them while radios wait.
int PrepareWrite(const CliOptions& options, Radios& radios, CliOptions& sessionOptions)
{
    if (const int opened = OpenWriteFile(radios.front()->Session(), options.file); opened != exitcode::Ok)
        return opened;
    // The other radios take the first radio's document instead of opening the file again.
    for (size_t i = 1; i < radios.size(); ++i)
        CopyDocument(radios.front()->Document(), radios[i]->Document());
    CloneLinkSettings unused;
    ConsoleHost questions(options, unused);
    for (const char* question : WriteConfirmations(radios.front()->Document())) {
        if (!questions.Confirm(question))
            return exitcode::Cancelled;
    }
    // The questions are asked once here, and yes is then set in the options the radios were made
    // with.
    sessionOptions.yes = true;
    return exitcode::Ok;
}

// The folder of a read must exist and take new files before any radio is asked.
int CheckReadFolder(const std::string& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "rt5064n-clone: -o %s names no folder; several radios are read into a folder\n",
                     folder.c_str());
        return exitcode::Usage;
    }
    // For example, "out" gives "out/radio_unknown.icf"; a trailing slash is not doubled.
    const std::string probe = (folder.ends_with('/') ? folder : folder + "/") + ReadFileName("", "", 1);
    return ExitStatus(CheckSaveTarget(probe));
}

void Start(const CliOptions& options, Radios& radios)
{
    for (const std::unique_ptr<FleetRadio>& radio : radios) {
        if (options.command == "write")
            radio->StartWrite();
        else
            radio->StartRead(options.output);
    }
}

bool AnyRunning(const Radios& radios)
{
    return std::ranges::any_of(radios, [](const std::unique_ptr<FleetRadio>& radio) { return !radio->Ended(); });
}

void Run(PollingTimers& loop, Radios& radios)
{
    FleetDisplay display(radios, StderrIsTerminal());
    cmcTaskPtr redraw = cmcTask::Create();
    redraw->SetCallback([&display](cmcTask*) { display.Update(); });
    redraw->SetPeriod(DisplayPeriodMs);
    // The display is drawn once before the loop and once after it, so the first and final states
    // show even if no redraw tick falls in between.
    display.Update();
    // The loop stops when no radio is still running or after FleetLimitMs.
    loop.RunWhile([&radios] { return AnyRunning(radios); }, FleetLimitMs);
    display.Update();
}

int SaveReport(const std::string& path, const std::vector<FleetRow>& rows)
{
    if (ReplaceFile(path, FleetReportText(path, rows)) == FileReplace::Ok)
        return exitcode::Ok;
    std::fprintf(stderr, "rt5064n-clone: the report could not be written to %s\n", path.c_str());
    // A report that cannot be saved gives the file-access exit status.
    return exitcode::FileResultBase + icf::FileAccess;
}

} // namespace

int RunFleet(const CliOptions& options, const std::string& programDir)
{
    const ComPortSettings portSettings = LoadComPortSettings(SettingsRoot);
    std::vector<FleetPort> ports;
    if (const auto problem = ResolveFleetPorts(options.ports, &portSettings, ports)) {
        std::fprintf(stderr, "rt5064n-clone: %s\n", problem->c_str());
        return exitcode::Usage;
    }
    if (options.command == "read") {
        if (const int folder = CheckReadFolder(options.output); folder != exitcode::Ok)
            return folder;
    }
    if (!options.report.empty()) {
        if (const FlowResult target = CheckSaveTarget(options.report); !target.Ok())
            return ExitStatus(target);
    }

    // The radios are built with this copy, which PrepareWrite may change, while options stays as
    // given.
    CliOptions sessionOptions = options;
    PollingTimers loop;
    Radios radios;
    for (const FleetPort& port : ports)
        radios.push_back(std::make_unique<FleetRadio>(loop, sessionOptions, port.given, port.choice, programDir));
    if (options.command == "write") {
        if (const int prepared = PrepareWrite(options, radios, sessionOptions); prepared != exitcode::Ok)
            return prepared;
    }
    Start(options, radios);
    Run(loop, radios);

    std::vector<FleetRow> rows;
    for (const std::unique_ptr<FleetRadio>& radio : radios)
        rows.push_back(radio->Row());
    std::printf("%s\n", FleetSummary(rows, options.command == "write").c_str());
    const int reported = options.report.empty() ? exitcode::Ok : SaveReport(options.report, rows);
    // A radio that did not succeed outweighs a report that failed to save; the report's status is
    // returned only when every radio succeeded.
    if (!AllSucceeded(rows))
        return exitcode::FleetIncomplete;
    return reported;
}
