/*
 * Runs the line opening as a phase machine that Step advances on each tick without blocking. The
 * phases go Leave, then Reopen, then Settle, then a drain; without a probe the opening ends there.
 * With a probe they go on through ProbeRest, ProbeQuiet (discarding input) and ProbeCount
 * (counting returned FE bytes), and JudgeProbe then ends the opening or starts another attempt.
 * Enter sets each phase's deadline on wait_, and End sets the machine back to Idle, so Step
 * returns Open from then on until Begin is called again.
 */
#include "clone/CloneLineOpening.h"

#include "base/cmcBuff.h"
#include "clone/CloneFrame.h"

namespace {

// A cap on bytes dropped after settling, so a line that keeps delivering cannot hold one Step
// forever.
constexpr int MaxDrainBytes = 65535;
constexpr int SettleMs = 100;
constexpr int ProbeWindowMs = 100;
constexpr int ProbeBytes = 4;
constexpr int ProbeAttempts = 2;
constexpr int DiscardChunk = 256;

void Discard(ClonePort& port)
{
    uint8_t chunk[DiscardChunk];
    // Empties whatever the port holds right now, chunk by chunk.
    while (port.Read(chunk, DiscardChunk) > 0) {
    }
}

} // namespace

void CloneLineOpening::Begin(int portNumber, const std::string& mode, int leaveMs, bool probe)
{
    portNumber_ = portNumber;
    mode_ = mode;
    probe_ = probe;
    Enter(Phase::Leave, leaveMs);
}

void CloneLineOpening::Enter(Phase phase, int ms)
{
    phase_ = phase;
    wait_.Start(static_cast<std::uint32_t>(ms));
}

CloneLineOpening::Outcome CloneLineOpening::Step(ClonePort& port)
{
    switch (phase_) {
    case Phase::Idle:
        return Outcome::Open;
    case Phase::Leave:
        // Waiting out leaveMs lets bytes queued at the old speed leave before the port is closed.
        return wait_.Remaining() != 0 ? Outcome::Waiting : Reopen(port);
    case Phase::Settle:
        return wait_.Remaining() != 0 ? Outcome::Waiting : Settled(port);
    // The rest only waits; the quiet window after it discards late bytes before anything is
    // counted.
    case Phase::ProbeRest:
        if (wait_.Remaining() == 0)
            Enter(Phase::ProbeQuiet, ProbeWindowMs);
        return Outcome::Waiting;
    case Phase::ProbeQuiet:
        // Discarding goes on at every tick of the quiet window, and the probe goes out only when
        // the window has run out.
        Discard(port);
        if (wait_.Remaining() == 0)
            StartCounting(port);
        return Outcome::Waiting;
    case Phase::ProbeCount: {
        uint8_t byte;
        // Only FE bytes count. Reading stops at four, so bytes after the echo stay in the port for
        // the driver.
        while (returned_ < ProbeBytes && port.Read(&byte, 1) == 1) {
            if (byte == clonelink::Fe)
                ++returned_;
        }
        // Four FE back end the count early; otherwise the whole window is waited out.
        if (returned_ < ProbeBytes && wait_.Remaining() != 0)
            return Outcome::Waiting;
        return JudgeProbe();
    }
    }
    return Outcome::Waiting;
}

CloneLineOpening::Outcome CloneLineOpening::Reopen(ClonePort& port)
{
    // Open fails on a port that is already open, so the port is closed first.
    port.Close();
    if (!port.Open(portNumber_, mode_))
        return End(Outcome::NotOpened);
    Enter(Phase::Settle, SettleMs);
    return Outcome::Waiting;
}

// What came while the line settled is noise of the switch: at most a bounded amount is dropped.
CloneLineOpening::Outcome CloneLineOpening::Settled(ClonePort& port)
{
    uint8_t byte;
    for (int i = 0; i < MaxDrainBytes && port.Read(&byte, 1) == 1; ++i) {
    }
    if (!probe_)
        return End(Outcome::Open);
    // Each probed opening starts from no echo and its first attempt.
    echo_ = false;
    attempt_ = 0;
    Enter(Phase::ProbeRest, SettleMs);
    return Outcome::Waiting;
}

void CloneLineOpening::StartCounting(ClonePort& port)
{
    cmcBuff probe;
    probe.AppendFill(clonelink::Fe, ProbeBytes);
    port.Write(probe.Data(), probe.Length());
    returned_ = 0;
    Enter(Phase::ProbeCount, ProbeWindowMs);
}

CloneLineOpening::Outcome CloneLineOpening::JudgeProbe()
{
    // Example: 0 back means no echo and 4 back means echo; 2 back on the first attempt starts one
    // more rest and probe.
    if (returned_ == 0 || returned_ == ProbeBytes) {
        echo_ = returned_ == ProbeBytes;
        return End(Outcome::Open);
    }
    if (++attempt_ < ProbeAttempts) {
        Enter(Phase::ProbeRest, SettleMs);
        return Outcome::Waiting;
    }
    // After the second partial return the line is taken as echoing.
    echo_ = true;
    return End(Outcome::Open);
}

CloneLineOpening::Outcome CloneLineOpening::End(Outcome outcome)
{
    phase_ = Phase::Idle;
    return outcome;
}
