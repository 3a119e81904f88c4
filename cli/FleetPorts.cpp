#include "cli/FleetPorts.h"

#include <filesystem>
#include <map>

namespace {

// The device itself, whichever links and relative parts lead to it; a device that does not
// exist (yet) by its path made absolute.
std::string RealDevice(const PortChoice& port)
{
    const std::string path = ComPortPaths(&port).DevicePath(port.Number());
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    return error ? path : real.string();
}

} // namespace

std::optional<std::string> ResolveFleetPorts(const std::vector<std::string>& values, const ComPortOverrides* settings,
                                             std::vector<FleetPort>& ports)
{
    std::map<std::string, std::string> named; // real device -> the value that named it first
    for (const std::string& value : values) {
        const PortChoice choice(value, settings);
        if (!choice.IsValid())
            return "'" + value + "' is no port: a port is a number from " + std::to_string(FirstComPort) + " to " +
                   std::to_string(LastComPort) + " or a device path";
        const std::string device = RealDevice(choice);
        if (const auto [first, added] = named.emplace(device, value); !added)
            return "'" + first->second + "' and '" + value + "' both lead to " + device +
                   ": each radio needs a port of its own";
        ports.push_back({value, choice});
    }
    return std::nullopt;
}
