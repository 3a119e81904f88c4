#include "cli/CloneTool.h"

#include <cstdio>
#include <map>

#include "base/MessageBox.h"
#include "cli/CloneSession.h"
#include "cli/ConsoleMessages.h"
#include "cli/ExitCodes.h"
#include "cli/InfoReport.h"
#include "clonefile/IcfResult.h"
#include "core/FileCommands.h"
#include "core/InitialFile.h"
#include "platform/ComPortList.h"

namespace {

// Differences listed after a failed read-back; the count says how many there were in all.
constexpr size_t ShownDifferences = 16;
// The model type whose defaults a run starts from; a loaded image switches to its own.
constexpr int StartModelType = 0;

// The session's progress line is ended before any message.
class SessionRun {
public:
    SessionRun(const CliOptions& options, int port, const std::string& programDir)
        : session_(timers_, options, port, programDir)
    {
        messages_.SetProgress(&session_.Progress());
    }
    ~SessionRun() { messages_.SetProgress(nullptr); }

    CloneSession& operator*() { return session_; }
    CloneSession* operator->() { return &session_; }

private:
    PollingTimers timers_;
    ConsoleMessages messages_;
    CloneSession session_;
};

void PrintDifferences(const std::vector<VerifyDifference>& differences)
{
    std::fprintf(stderr, "Verify failed: %zu written bytes differ in the radio.\n", differences.size());
    for (size_t i = 0; i < differences.size() && i < ShownDifferences; ++i) {
        const VerifyDifference& d = differences[i];
        std::fprintf(stderr, "  %04X: written %02X, read %02X\n", d.address, d.sent, d.read);
    }
}

} // namespace

int RunPorts()
{
    const ComPortPaths paths = ComPortPaths::System();
    std::map<int, std::string> names;
    for (const std::string& name : ListComPortNames())
        names[ComPortNumber(name)] = name;
    for (const std::string& number : ListComPortNumbers()) {
        const int port = ComPortNumber(number);
        const auto named = names.find(port);
        std::printf("%3d  %-24s %s\n", port, paths.DevicePath(port).c_str(),
                    named == names.end() ? "" : named->second.c_str());
    }
    return exitcode::Ok;
}

int RunInfo(const CliOptions& options, int port, const std::string& programDir)
{
    SessionRun run(options, port, programDir);
    const int result = run->Run(&CloneCommands::Info);
    if (result != clonecode::Success)
        return ExitStatus(result);
    const InfoReport report = DecodeInfo(run->Commands().InfoRecord());
    std::fputs((options.json ? InfoJson(report) : InfoText(report)).c_str(), stdout);
    return exitcode::Ok;
}

int RunRead(const CliOptions& options, int port, const std::string& programDir)
{
    SessionRun run(options, port, programDir);
    LoadModelDefaults(run->Document(), StartModelType, programDir);
    const int result = run->Run(&CloneCommands::Read);
    if (result != clonecode::Success)
        return ExitStatus(result);
    const int saved = SaveCloneFile(run->Document(), options.output);
    if (saved == SaveOverflow)
        return exitcode::Refused;
    if (saved != icf::Ok)
        return saved;
    std::printf("Read the radio into %s\n", options.output.c_str());
    return exitcode::Ok;
}

int RunWrite(const CliOptions& options, int port, const std::string& programDir)
{
    SessionRun run(options, port, programDir);
    LoadModelDefaults(run->Document(), StartModelType, programDir);
    const int opened = OpenCloneFile(run->Document(), options.file, run->Host());
    if (opened != icf::Ok)
        return opened;
    const int result = run->Run(&CloneCommands::Write);
    if (result != clonecode::Success || !options.verify)
        return ExitStatus(result);
    const int verified = run->Run(&CloneCommands::Verify);
    if (verified == clonecmd::VerifyMismatch)
        PrintDifferences(run->Commands().Differences());
    else if (verified == clonecode::Success)
        std::printf("Verified: the radio holds every byte written.\n");
    return ExitStatus(verified);
}
