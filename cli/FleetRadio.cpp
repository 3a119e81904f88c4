/*
 * Drives one radio of a fleet through a write with an optional read-back, or through a read. Each
 * session end comes back through OnEnded, which dispatches on the current phase. That either
 * chains the next phase (write, then verify) or ends the radio. End completes the row with the
 * outcome, backup, elapsed time and the messages the log collected. Row and State combine that row
 * with the information record and the manager's counters for the display.
 */
#include "cli/FleetRadio.h"

#include <algorithm>

#include "cli/ReadFileName.h"
#include "cli/VerifyTexts.h"
#include "core/FileCommands.h"
#include "core/UnreadLists.h"
#include "platform/Cp1252Codes.h"
#include "platform/NewFile.h"

namespace {

std::string Trimmed(std::string text)
{
    // For an empty or all-space text, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased; "AB  " becomes "AB".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

constexpr int PercentScale = 100;

} // namespace

const char* FleetRadio::PhaseWord(Phase phase)
{
    switch (phase) {
    case Phase::Writing: return "writing";
    case Phase::Verifying: return "verifying";
    case Phase::Reading: return "reading";
    }
    // Reached only for a phase value outside the three listed.
    return "";
}

FleetRadio::FleetRadio(PollingTimers& loop, const CliOptions& options, std::string given, const PortChoice& port,
                       const std::string& programDir)
    : options_(options),
      port_(port),
      timers_(loop, messages_),
      building_(timers_),
      session_(loop, options, port_, programDir, progress_)
{
    // building_ is declared before session_, so its scope is in force while the session is
    // constructed; it is left once the session exists.
    building_.Leave();
    row_.port = std::move(given);
    row_.device = session_.DevicePath();
}

void FleetRadio::StartWrite()
{
    Start(Phase::Writing, &CloneCommands::Write);
}

void FleetRadio::StartRead(const std::string& folder)
{
    folder_ = folder;
    Start(Phase::Reading, &CloneCommands::Read);
}

void FleetRadio::Start(Phase phase, CloneSession::Command command)
{
    // A read-back keeps the write's start time, so the row's seconds cover the write and the
    // verify together.
    if (phase != Phase::Verifying)
        started_ = std::chrono::steady_clock::now();
    phase_ = phase;
    // If the session will not start, the radio ends as failed at once, so it still gets a row and
    // the other radios carry on.
    timers_.Within([&] {
        if (!session_.Start(command, [this](FlowResult result) { OnEnded(result); }))
            End(RadioOutcome::Failed, "the clone session did not start");
    });
}

void FleetRadio::OnEnded(FlowResult result)
{
    switch (phase_) {
    case Phase::Writing: OnWritten(result); return;
    case Phase::Verifying: OnVerified(result); return;
    case Phase::Reading: OnRead(result); return;
    }
}

void FleetRadio::OnWritten(FlowResult result)
{
    // A failed write ends without a note; its reason reaches the row through the messages the log
    // collected.
    if (!result.Ok())
        End(RadioOutcome::Failed);
    else if (options_.verify)
        Start(Phase::Verifying, &CloneCommands::Verify);
    else
        End(RadioOutcome::Written);
}

void FleetRadio::OnVerified(FlowResult result)
{
    const CloneCommands& commands = session_.Commands();
    std::string note;
    // The mismatch count comes first, then any unverified range is appended after a space.
    if (result.outcome == FlowOutcome::VerifyMismatch)
        note = MismatchText(commands.Differences().size());
    if (const std::optional<AddressRange> unread = commands.Unverified())
        note += (note.empty() ? "" : " ") + UnverifiedText(*unread);
    switch (result.outcome) {
    case FlowOutcome::Done:
        // Only a clean read-back marks the row verified.
        row_.verified = true;
        End(RadioOutcome::Written, VerifiedText);
        return;
    case FlowOutcome::VerifyMismatch: End(RadioOutcome::Failed, note); return;
    case FlowOutcome::Unverified: End(RadioOutcome::NotVerified, note); return;
    // Any other read-back outcome, such as a link failure, leaves the written radio counted as not
    // verified rather than failed.
    default: End(RadioOutcome::NotVerified, ReadBackFailedText); return;
    }
}

void FleetRadio::OnRead(FlowResult result)
{
    if (!result.Ok()) {
        End(RadioOutcome::Failed);
        return;
    }
    ShowUnreadLists(session_.Commands().UnreadLists());
    SaveRead();
}

// A new file of its own: an older file of the same radio stays as it was.
void FleetRadio::SaveRead()
{
    const FleetRow known = Row();
    const std::optional<std::string> path = ReserveReadFile(folder_, known.model, known.serial);
    // No path means no new file name could be reserved for this model and serial number in the
    // folder.
    if (!path) {
        End(RadioOutcome::Failed, "no new file could be made in " + folder_);
        return;
    }
    if (!SaveCloneFile(Document(), *path).Ok()) {
        // The reserved name is given up when the save fails.
        DropReservedFile(*path);
        End(RadioOutcome::Failed);
        return;
    }
    End(RadioOutcome::Read, "Read the radio into " + *path);
}

void FleetRadio::End(RadioOutcome outcome, const std::string& note)
{
    row_.outcome = outcome;
    row_.backup = session_.Commands().LastBackup();
    // Measured from started_, which the write or read set.
    row_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const auto append = [this](const std::string& part) { row_.message += (row_.message.empty() ? "" : " ") + part; };
    // Every headline shown during the session is added to the row's message, converted to UTF-8
    // and joined by single spaces, with the note last.
    for (const std::string& headline : messages_.Headlines())
        append(Cp1252ToUtf8(headline));
    if (!note.empty())
        append(note);
}

FleetRow FleetRadio::Row()
{
    // A copy: the model and serial number filled in below never enter row_.
    FleetRow row = row_;
    const InfoRecordBytes& record = session_.Commands().InfoRecord();
    // The record stays all zeros until the radio has answered with a whole one.
    if (std::ranges::none_of(record, [](uint8_t byte) { return byte != 0; }))
        return row;
    row.model = Cp1252ToUtf8(Trimmed(InfoModelText(record.data())));
    row.serial = Trimmed(InfoSerialText(record.data()));
    return row;
}

std::string FleetRadio::State()
{
    if (Ended())
        return OutcomeWord(row_.outcome);
    const std::string word = PhaseWord(phase_);
    // Until the progress window opens, a write or read shows "identifying", while a read-back
    // already shows "verifying".
    if (!progress_.moving)
        return phase_ == Phase::Verifying ? word : "identifying";
    const indCloneMan& manager = session_.Session().Manager();
    // The total is at least 1 to avoid dividing by zero. For example, 512 of 2048 bytes gives
    // "writing 25%", capped at 100.
    const int64_t total = std::max<int64_t>(manager.TotalBytes(), 1);
    const int64_t percent = std::min<int64_t>(manager.Transferred() * PercentScale / total, PercentScale);
    return std::string(word) + " " + std::to_string(percent) + "%";
}
