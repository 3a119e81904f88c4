/*
 * Wires one clone session: a path resolver for the chosen port, link settings with its number and
 * speed, a console host and a DocumentSession. The session's port factory builds a fresh comm port
 * over the system serial device each time it is called. Run turns a callback-driven command chain
 * into a blocking call by pumping the timers until the chain's done callback fires.
 */
#include "cli/CloneSession.h"

#include "clone/CommClonePort.h"
#include "core/RadioBackups.h"
#include "platform/PosixSerialDevice.h"

// The lambdas capture `this` and read `paths_` and `link_`, which are declared, and so built,
// before `session_`.
CloneSession::CloneSession(PollingTimers& timers, const CliOptions& options, const PortChoice& port,
                           const std::string& programDir, CloneWindows& windows)
    : timers_(timers),
      paths_(&port),
      link_{port.Number(), options.fast, ""},
      host_(options, link_, !options.fleet),
      session_([this] { return std::make_unique<CommClonePort>(std::make_unique<cmcComm>(MakeSystemSerialDevice(), paths_)); },
               [this] { return link_; }, host_, programDir)
{
    session_.Manager().SetWindows(&windows);
    host_.SetDocument(&session_.Document());
    // An empty backup folder is what --no-backup passes.
    session_.Commands().SetBackupFolder(options.noBackup ? std::string() : BackupFolder());
}

bool CloneSession::Start(Command command, CloneCommands::Done done)
{
    // Calls the chosen CloneCommands member on this session's commands object.
    return (Commands().*command)(std::move(done));
}

FlowResult CloneSession::Run(Command command)
{
    bool finished = false;
    // Stays NoResponse if the loop's limit runs out before the chain reports its end.
    FlowResult result = FlowResult::FromLink(clonecode::NoResponse);
    const bool started = Start(command, [&](FlowResult ended) {
        result = ended;
        finished = true;
    });
    const FlowResult notOpened = FlowResult::FromLink(clonecode::PortNotOpened);
    // A chain that never started will never call back, so the loop is skipped.
    if (!started)
        return notOpened;
    // Pumps the timers, which drive the chain, until `done` sets `finished` or ChainLimitMs
    // passes.
    timers_.RunWhile([&] { return !finished; }, ChainLimitMs);
    return result;
}
