#pragma once
// One run of the clone tool against a radio: the port the user named, the document session with
// the console's progress bar and questions, driven by the tool's own timer loop until each chain
// ends.
#include <string>

#include "base/PollingTimers.h"
#include "cli/CliOptions.h"
#include "cli/ConsoleHost.h"
#include "cli/ConsoleProgress.h"
#include "clone/CloneLinkSettings.h"
#include "core/DocumentSession.h"

class CloneSession {
public:
    // The port must be installed as the port overrides before the session is made.
    CloneSession(PollingTimers& timers, const CliOptions& options, int port, const std::string& programDir);

    // Runs one command chain (a member of CloneCommands) to its end and returns how it ended.
    FlowResult Run(bool (CloneCommands::*command)(CloneCommands::Done));

    DocumentSession& Session() { return session_; }
    CloneCommands& Commands() { return session_.Commands(); }
    ConsoleProgress& Progress() { return progress_; }

private:
    PollingTimers& timers_;
    CloneLinkSettings link_;
    ConsoleProgress progress_; // outlives the manager, which closes it when destroyed
    ConsoleHost host_;
    DocumentSession session_;
};
