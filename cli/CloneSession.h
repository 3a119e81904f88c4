#pragma once
// One run of the clone tool against a radio: the port the user named, the document session with
// the console's questions, its progress shown in the windows it is given, driven by the tool's
// own timer loop until each chain ends.
#include <cstdint>
#include <string>

#include "base/PollingTimers.h"
#include "cli/CliOptions.h"
#include "cli/ConsoleHost.h"
#include "cli/PortChoice.h"
#include "clone/CloneLinkSettings.h"
#include "clone/CloneWindows.h"
#include "core/DocumentSession.h"
#include "platform/ComPortPaths.h"

class CloneSession {
public:
    using Command = bool (CloneCommands::*)(CloneCommands::Done);
    // The model type whose defaults a run starts from; a loaded image switches to its own.
    static constexpr int StartModelType = 0;
    // Every step of a chain has its own time limit in the driver; this only guards the loop.
    static constexpr std::uint32_t ChainLimitMs = 30 * 60 * 1000;

    // `port` resolves the session's port number to its device; it, the options and the windows
    // must outlive the session.
    CloneSession(PollingTimers& timers, const CliOptions& options, const PortChoice& port,
                 const std::string& programDir, CloneWindows& windows);

    // Starts one command chain (a member of CloneCommands); `done` runs when it ends. False
    // when it could not start: `done` never runs then.
    bool Start(Command command, CloneCommands::Done done);
    // Runs one command chain to its end and returns how it ended.
    FlowResult Run(Command command);

    // The device the session's port leads to.
    std::string DevicePath() const { return paths_.DevicePath(link_.port); }

    DocumentSession& Session() { return session_; }
    CloneCommands& Commands() { return session_.Commands(); }

private:
    PollingTimers& timers_;
    ComPortPaths paths_;
    CloneLinkSettings link_;
    ConsoleHost host_;
    DocumentSession session_;
};
