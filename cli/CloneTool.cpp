/*
 * Runs the radio commands of the clone tool: listing ports, reading the info record, reading into
 * a file, and writing a file with an optional read-back. Each radio command builds a SessionRun,
 * which owns the timer loop, the console messages and a progress line fed by the session's
 * transfer counters. It drives one or two command chains through CloneSession::Run and turns a
 * failure into an exit status. Reports go to standard output, problems and differences to standard
 * error, and language-store text is converted from code page 1252 to UTF-8.
 */
#include "cli/CloneTool.h"

#include <cstdio>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "cli/CloneSession.h"
#include "cli/ConsoleMessages.h"
#include "cli/ConsoleProgress.h"
#include "cli/ExitCodes.h"
#include "cli/InfoReport.h"
#include "cli/TerminalPrompt.h"
#include "cli/VerifyTexts.h"
#include "core/FileCommands.h"
#include "core/PortRowText.h"
#include "core/UnreadLists.h"
#include "overlay/AppMessage.h"
#include "platform/ComPortList.h"
#include "platform/Cp1252Codes.h"

namespace {

// Differences listed after a failed read-back; the count says how many there were in all.
constexpr size_t ShownDifferences = 16;

// The session's progress line is ended before any message.
class SessionRun {
public:
    // `progress_` is built before `session_`, but its lambda reads `session_` only when called,
    // after construction has finished.
    SessionRun(const CliOptions& options, const PortChoice& port, const std::string& programDir)
        : progress_(
              [this](int64_t& transferred, int64_t& total) {
                  transferred = session_.Session().Manager().Transferred();
                  total = session_.Session().Manager().TotalBytes();
              },
              StderrIsTerminal()),
          session_(timers_, options, port, programDir, progress_)
    {
        // Lets messages end the current progress line before they print.
        messages_.SetProgress(&progress_);
    }
    // Members are destroyed after this body, `messages_` after `progress_`, so the pointer is
    // cleared here to avoid it pointing at a destroyed object.
    ~SessionRun() { messages_.SetProgress(nullptr); }

    CloneSession& operator*() { return session_; }
    CloneSession* operator->() { return &session_; }

private:
    PollingTimers timers_;
    ConsoleMessages messages_;
    ConsoleProgress progress_; // outlives the manager, which closes it when destroyed
    CloneSession session_;
};

void PrintDifferences(const std::vector<VerifyDifference>& differences)
{
    // The count covers every difference, while the loop prints at most ShownDifferences. With 20
    // differences, the count says 20 and 16 address lines follow.
    std::fprintf(stderr, "%s\n", MismatchText(differences.size()).c_str());
    for (size_t i = 0; i < differences.size() && i < ShownDifferences; ++i) {
        const VerifyDifference& d = differences[i];
        std::fprintf(stderr, "  %04X: written %02X, read %02X\n", d.address, d.sent, d.read);
    }
}

// What the read-back showed; a failed read-back has shown its own message.
void ReportVerify(const FlowResult& verified, const CloneCommands& commands)
{
    // Only a mismatch lists differences; the unverified range below is printed whenever there is
    // one, whatever the outcome.
    if (verified.outcome == FlowOutcome::VerifyMismatch)
        PrintDifferences(commands.Differences());
    if (const std::optional<AddressRange> unread = commands.Unverified())
        std::fprintf(stderr, "%s\n", UnverifiedText(*unread).c_str());
    // Success goes to standard output. A mismatch or an unverified range has already been
    // explained above, so only other failures get the generic read-back text.
    if (verified.Ok())
        std::printf("%s\n", VerifiedText);
    else if (verified.outcome != FlowOutcome::VerifyMismatch && verified.outcome != FlowOutcome::Unverified)
        std::fprintf(stderr, "%s\n", ReadBackFailedText);
}

} // namespace

// With `check`, each port row is followed by an indented diagnosis, and then each running serial
// grabber is listed; the command ends with exitcode::Ok.
int RunPorts(bool check)
{
    for (const PortRow& row : ListComPortRows(check)) {
        std::printf("%s\n", PortRowText(row).c_str());
        if (check)
            std::printf("    %s\n", Cp1252ToUtf8(PortProblemText(row.diagnosis, Globals::Lang())).c_str());
    }
    if (check)
        for (const int grabber : RunningSerialGrabbers())
            std::printf("%s\n", Cp1252ToUtf8(SerialGrabberText(grabber, Globals::Lang())).c_str());
    return exitcode::Ok;
}

int RunInfo(const CliOptions& options, const PortChoice& port, const std::string& programDir)
{
    SessionRun run(options, port, programDir);
    if (const FlowResult result = run->Run(&CloneCommands::Info); !result.Ok())
        return ExitStatus(result);
    const InfoReport report = DecodeInfo(run->Commands().InfoRecord());
    // The info record is decoded once and printed as JSON or text according to --json.
    std::fputs(Cp1252ToUtf8(options.json ? InfoJson(report) : InfoText(report)).c_str(), stdout);
    return exitcode::Ok;
}

int RunRead(const CliOptions& options, const PortChoice& port, const std::string& programDir)
{
    // A read takes minutes at the low speed: a file that cannot be saved is found out first.
    if (const FlowResult target = CheckSaveTarget(options.output); !target.Ok())
        return ExitStatus(target);
    SessionRun run(options, port, programDir);
    // Starts from the default model's image; the read then fills the document that is saved.
    run->Session().LoadModel(CloneSession::StartModelType);
    if (const FlowResult result = run->Run(&CloneCommands::Read); !result.Ok())
        return ExitStatus(result);
    // Lists that could not be read are shown, but the file is still saved.
    ShowUnreadLists(run->Commands().UnreadLists());
    if (const FlowResult saved = SaveCloneFile(run->Session().Document(), options.output); !saved.Ok())
        return ExitStatus(saved);
    std::printf("Read the radio into %s\n", options.output.c_str());
    return exitcode::Ok;
}

// Returns an exit code rather than a FlowResult so RunWrite can pass a refusal on directly.
// Loading the start model first gives Open a document to fill, which the file may switch to its
// own type.
int OpenWriteFile(DocumentSession& session, const std::string& file)
{
    session.LoadModel(CloneSession::StartModelType);
    UnpackReport unread;
    if (const FlowResult opened = session.Open(file, &unread); !opened.Ok())
        return ExitStatus(opened);
    ShowUnreadLists(unread);
    // Nobody looks at the lists before a scripted write: default contents would replace the
    // radio's own.
    if (!unread.Complete()) {
        std::fprintf(stderr, "(not written: the tool sends no data with lists it could not read)\n");
        return exitcode::Refused;
    }
    return exitcode::Ok;
}

int RunWrite(const CliOptions& options, const PortChoice& port, const std::string& programDir)
{
    SessionRun run(options, port, programDir);
    if (const int opened = OpenWriteFile(run->Session(), options.file); opened != exitcode::Ok)
        return opened;
    const FlowResult written = run->Run(&CloneCommands::Write);
    // The backup path is printed even when the write failed, so the user still learns where the
    // radio's earlier memory went.
    if (const std::string& backup = run->Commands().LastBackup(); !backup.empty())
        std::printf("The radio's previous memory is in %s\n", backup.c_str());
    // The read-back runs only after a successful write and only with --verify; otherwise the
    // write's own status is the exit code.
    if (!written.Ok() || !options.verify)
        return ExitStatus(written);
    const FlowResult verified = run->Run(&CloneCommands::Verify);
    ReportVerify(verified, run->Commands());
    // The exit code comes from the read-back, not from the write that has already succeeded.
    return VerifyExitStatus(verified);
}
