#pragma once
// What the clone manager takes from the settings at the start of each operation.
#include <functional>
#include <string>

struct CloneLinkSettings {
    int port = 1;
    bool highSpeed = true;
    std::string password; // the clone password the user entered, 1 to 16 characters
};

using CloneLinkSettingsSource = std::function<CloneLinkSettings()>;
