#pragma once
// One run of the clone tool against a radio: the port the user named, the clone manager with
// the console's progress bar, the document and the shared clone commands, driven by the
// tool's own timer loop until each chain ends.
#include <functional>
#include <string>

#include "base/PollingTimers.h"
#include "cli/CliOptions.h"
#include "cli/ConsoleHost.h"
#include "cli/ConsoleProgress.h"
#include "clone/CloneLinkSettings.h"
#include "clone/indCloneMan.h"
#include "core/CloneCommands.h"
#include "core/DocumentImages.h"

class CloneSession {
public:
    // The port must be installed as the port overrides before the session is made.
    CloneSession(PollingTimers& timers, const CliOptions& options, int port, const std::string& programDir);

    // Runs one command chain (a member of CloneCommands) to its end and returns its final code.
    int Run(bool (CloneCommands::*command)(CloneCommands::Done));

    DocumentImages& Document() { return document_; }
    ConsoleHost& Host() { return host_; }
    CloneCommands& Commands() { return commands_; }
    ConsoleProgress& Progress() { return progress_; }

private:
    PollingTimers& timers_;
    CloneLinkSettings link_;
    ConsoleProgress progress_; // outlives the manager, which closes it when destroyed
    indCloneMan manager_;
    DocumentImages document_;
    ConsoleHost host_;
    CloneCommands commands_;
};
