#include "cli/CloneSession.h"

#include <cstdio>

#include "cli/TerminalPrompt.h"
#include "clone/CommClonePort.h"
#include "platform/ComPortPaths.h"

namespace {
// Every step of a chain has its own time limit in the driver; this only guards the loop.
constexpr std::uint32_t ChainLimitMs = 30 * 60 * 1000;
} // namespace

CloneSession::CloneSession(PollingTimers& timers, const CliOptions& options, int port,
                           const std::string& programDir)
    : timers_(timers),
      link_{port, options.fast, ""},
      progress_([this](int64_t& transferred, int64_t& total) {
                    transferred = session_.Manager().Transferred();
                    total = session_.Manager().TotalBytes();
                },
                StderrIsTerminal()),
      host_(options, link_),
      session_(MakeSystemClonePort, [this] { return link_; }, host_, programDir)
{
    session_.Manager().SetWindows(&progress_);
}

FlowResult CloneSession::Run(bool (CloneCommands::*command)(CloneCommands::Done))
{
    bool finished = false;
    FlowResult result = FlowResult::FromLink(clonecode::NoResponse);
    const bool started = (Commands().*command)([&](FlowResult ended) {
        result = ended;
        finished = true;
    });
    const FlowResult notOpened = FlowResult::FromLink(clonecode::PortNotOpened);
    if (!started)
        return notOpened;
    timers_.RunWhile([&] { return !finished; }, ChainLimitMs);
    // The overlay's message names the port by its number only.
    if (result == notOpened)
        std::fprintf(stderr, "(port %d is %s)\n", link_.port, ComPortPaths::System().DevicePath(link_.port).c_str());
    return result;
}
