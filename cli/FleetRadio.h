#pragma once
// One radio of a fleet run: its own clone session on its own port, ticking in the tool's one
// loop beside the others, with its messages kept for its row. Whatever happens to it, the other
// radios carry on.
#include <chrono>
#include <string>

#include "base/PollingTimers.h"
#include "cli/CliOptions.h"
#include "cli/CloneSession.h"
#include "cli/FleetRow.h"
#include "cli/MessageLog.h"
#include "cli/PortChoice.h"
#include "cli/SessionTimers.h"
#include "clone/CloneWindows.h"

class FleetRadio {
public:
    // `given` is the port as the command line names it; the loop and the options must outlive
    // the radio.
    FleetRadio(PollingTimers& loop, const CliOptions& options, std::string given, const PortChoice& port,
               const std::string& programDir);
    FleetRadio(const FleetRadio&) = delete;
    FleetRadio& operator=(const FleetRadio&) = delete;

    // The document the radio starts from; a write sends it.
    DocumentImages& Document() { return session_.Session().Document(); }
    DocumentSession& Session() { return session_.Session(); }

    // A write of the document, read back afterwards when the options ask for it.
    void StartWrite();
    // A read saved as a new clone file in `folder`, named by the radio's model and serial number.
    void StartRead(const std::string& folder);

    bool Ended() const { return row_.outcome != RadioOutcome::Running; }
    // The row as far as it is known: model and serial number once the radio has answered.
    FleetRow Row();
    // The state word and the progress of the transfer running, for the terminal's line.
    std::string State();

private:
    // The manager's progress window: whether data moves.
    class Progress final : public CloneWindows {
    public:
        void SetMainWindowEnabled(bool) override {}
        void SetToolWindowEnabled(bool) override {}
        void FocusMainWindow() override {}
        void ShowProgress() override { moving = true; }
        void RepaintProgress() override {}
        void CloseProgress() override { moving = false; }
        bool moving = false;
    };
    enum class Phase { Writing, Verifying, Reading };
    static const char* PhaseWord(Phase phase);

    void Start(Phase phase, CloneSession::Command command);
    void OnEnded(FlowResult result);
    void OnWritten(FlowResult result);
    void OnVerified(FlowResult result);
    void OnRead(FlowResult result);
    void SaveRead();
    void End(RadioOutcome outcome, const std::string& note = "");

    const CliOptions& options_;
    const PortChoice port_;
    MessageLog messages_;
    SessionTimers timers_;
    Progress progress_; // outlives the manager, which closes it when destroyed
    SessionTimers::Scope building_; // the session's timers are made as the session's
    CloneSession session_;
    FleetRow row_;
    Phase phase_ = Phase::Writing;
    std::string folder_;
    std::chrono::steady_clock::time_point started_;
};
