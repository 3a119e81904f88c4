#pragma once
// What a fleet run shows while it runs. On a terminal (the standard error stream) one line per
// port, redrawn in place: port, serial number once the radio has answered, state and progress,
// and at the end the result and its message. Otherwise, and when the terminal has fewer lines
// than there are ports, one line per radio on the standard output as soon as it ends.
#include <memory>
#include <string>
#include <vector>

#include "cli/FleetRadio.h"

class FleetDisplay {
public:
    // The radios must outlive the display.
    FleetDisplay(const std::vector<std::unique_ptr<FleetRadio>>& radios, bool terminal);

    // Brings the lines up to date.
    void Update();

private:
    std::string TerminalLine(FleetRadio& radio) const;
    void Redraw();
    void PrintEnded();

    const std::vector<std::unique_ptr<FleetRadio>>& radios_;
    bool terminal_;
    bool drawn_ = false;
    std::vector<bool> printed_;
    size_t portWidth_ = 0;
};
