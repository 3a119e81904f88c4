#pragma once
// Opening the clone line at a speed, as waits that the clone driver's tick steps through rather
// than pauses that hold the thread: an optional wait that lets the bytes sent before leave at
// the old speed, the reopening, a settling wait after which whatever came meanwhile is thrown
// away, and the echo probe when asked for.
//
// The probe: a one-wire cable returns every byte the PC sends. After a rest and a quiet window
// that throws away what still comes, four FE go out; four back within the counting window means
// echo, none back means none, a partial return is tried once more and then taken as echo.
#include <string>

#include "base/cmcTick.h"
#include "clone/ClonePort.h"

class CloneLineOpening {
public:
    enum class Outcome { Waiting, Open, NotOpened };

    // Starts an opening of port `portNumber` at `mode`, reopened after `leaveMs`.
    void Begin(int portNumber, const std::string& mode, int leaveMs, bool probe);
    // Drops an opening that has not finished.
    void Cancel() { phase_ = Phase::Idle; }
    bool Active() const { return phase_ != Phase::Idle; }
    // What is due at this tick; Waiting until the opening has ended either way.
    Outcome Step(ClonePort& port);
    // Whether the probe of the last opening found an echo.
    bool Echo() const { return echo_; }

private:
    enum class Phase { Idle, Leave, Settle, ProbeRest, ProbeQuiet, ProbeCount };

    void Enter(Phase phase, int ms);
    Outcome Reopen(ClonePort& port);
    Outcome Settled(ClonePort& port);
    void StartCounting(ClonePort& port);
    Outcome JudgeProbe();
    Outcome End(Outcome outcome);

    Phase phase_ = Phase::Idle;
    int portNumber_ = 0;
    std::string mode_;
    bool probe_ = false;
    bool echo_ = false;
    int attempt_ = 0;
    int returned_ = 0; // FE bytes back from this attempt's probe
    cmcTick wait_;
};
