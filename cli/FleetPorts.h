#pragma once
// The ports of a fleet run, each as the command line names it and as the port it chooses. A
// device named twice (the same path, two numbers that lead to one device, a link and its
// target) is refused before any radio is asked: two sessions would fight over one line.
#include <optional>
#include <string>
#include <vector>

#include "cli/PortChoice.h"

struct FleetPort {
    std::string given;
    PortChoice choice;
};

// The ports of `values`, with `settings` (must outlive them) giving per-port device paths; the
// problem as text when a value names no port or a device comes twice.
std::optional<std::string> ResolveFleetPorts(const std::vector<std::string>& values, const ComPortOverrides* settings,
                                             std::vector<FleetPort>& ports);
