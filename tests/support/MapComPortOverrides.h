#pragma once
// Per-port device paths from a plain map, in place of the settings store.
#include <map>
#include <string>

#include "platform/ComPortPaths.h"

class MapComPortOverrides final : public ComPortOverrides {
public:
    MapComPortOverrides() = default;
    explicit MapComPortOverrides(std::map<int, std::string> paths) : paths(std::move(paths)) {}

    std::string DevicePath(int port) const override
    {
        const auto it = paths.find(port);
        return it == paths.end() ? std::string() : it->second;
    }

    std::map<int, std::string> paths;
};
